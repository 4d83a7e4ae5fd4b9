#pragma once
// Team profiles: the shown team exported to a 731-byte file and profile files
// imported back into the teams with the same codes.

#include "common/League.h"
#include "common/TeamProfileRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace vkr {

// The open dialog's type list.
inline constexpr const char* ProfileFileTypes =
    "VKR Profile (*.vsk)|*.vsk|Legacy VKR Profile (*.prf)|*.prf|All files (*.*)|*.*";
inline constexpr const char* ProfileExtension = "vsk";

// The export record: the code (as the team list shows it) and the league's
// name, the team record's profile fields, and up to the first 40 roster rows
// (record numbers in grid order) with each player's stored Inactive value;
// entries after the roster stay 0. Throws when a player record cannot be read.
TeamProfileRecord buildTeamProfile(const League& league, const TeamRecord& team, const std::string& codeText,
                                   const std::string& leagueNameField, const std::vector<int>& rosterRecNos);

// Writes the record through a temporary file renamed over path, so a failed
// export leaves any old file whole. Throws FileError.
void writeTeamProfile(const std::string& path, const TeamProfileRecord& profile);

// Reads a profile file and checks it against the open league before anything
// is written: exactly 731 bytes, every roster entry up to the first 0 a player
// record of this league (Inactive bytes are copied as they are). Throws
// std::runtime_error with the description the user is shown.
TeamProfileRecord readTeamProfile(const std::string& path, const League& league);

// Writes the profile into a team record: City, Nickname and HomeIce cleaned
// (NULs made blanks, trimmed, then a NUL and blanks), RinkLength and the two
// colours rewritten as numbers, lines and strategy copied; every other field
// of the team keeps its bytes.
void applyTeamProfile(const TeamProfileRecord& profile, TeamRecord& team);

enum ProfileImportCode : int {
    ProfileImported = 0,
    ProfileUnreadable = 2001,
    ProfileDeclined = 2002,
    ProfileTeamMissing = 2003,
};

struct ProfileImportResult {
    int code = ProfileImported;
    int teamRecNo = 0;        // the team that received the profile (code 0)
    std::string errText;      // why the file was refused (code 2001)
    std::string profileCode;  // the profile's three-character code
};

// Asked when the league names differ: the open league's name and the
// profile's, each up to its first NUL. True imports anyway.
using LeagueNameQuestion = std::function<bool(const std::string& leagueName, const std::string& profileLeagueName)>;

// Imports one profile file into the team whose code it carries: the checked
// file, the league-name question, the team looked up, then the players'
// Inactive values and the team record written. Nothing is written unless the
// result is ProfileImported. A write that fails puts back the players already
// written and throws FileError. leagueNameField is the open league's name field.
ProfileImportResult ImportTeamProfile(League& league, const std::string& path, const std::string& leagueNameField,
                                      const LeagueNameQuestion& importAnyway);

// The text of a fixed-length field up to its first NUL; the whole field when
// it holds none.
std::string upToFirstNul(std::string_view field);

} // namespace vkr
