#pragma once
// Finding a league's files in its directory. The game names them in capitals,
// but a copied league may use other letter cases, so names are matched
// without regard to case; two names that differ only in case are an error.

#include <array>
#include <string>
#include <vector>

namespace vkr {

namespace leaguefile {
inline constexpr const char* League = "LEAGUE.DAT";
inline constexpr const char* Teams = "TEAMV3.DAT";
inline constexpr const char* Players = "PLAYERV2.DAT";
inline constexpr const char* Index = "PLAYER.NDX";
inline constexpr const char* Schedule = "SCHEDULE.DAT";
// The game file's rebuild is written beside it under this name.
inline constexpr const char* GameRebuildTemp = "GAMEFIL~.TMP";
} // namespace leaguefile

// The game's and this program's data files of a league, as the game names them.
inline constexpr std::array<const char*, 12> LeagueDataFiles = {
    "LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "GAMEFILE.DAT", "RECORD.DAT",   "SCHEDULE.DAT",
    "SAVGAME.DAT", "PLAYER.ID", "TEAM.ID",      "LEAGUE.ID",    "PLAYER.NDX", "VKRTRANS.TXT"};

// The record book's three blocks while its editor is open, one file each
// beside RECORD.DAT.
inline constexpr std::array<const char*, 3> RecordBookSplitFiles = {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT"};

struct FoundFile {
    enum class Status { Found, Missing, Ambiguous };
    Status status = Status::Missing;
    std::string path;                  // the file's path when found, else dir + "/" + name
    std::vector<std::string> matches;  // the clashing names when ambiguous
};

FoundFile findLeagueFile(const std::string& dir, const std::string& name);

// The four files the league needs (SCHEDULE.DAT is not required) all exist.
// Names that clash in letter case count as present: opening reports them.
bool LeagueFilesExist(const std::string& dir);

} // namespace vkr
