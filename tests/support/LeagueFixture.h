#pragma once
// A small league built record by record, for tests that need exact bytes:
// chosen teams, players and line slots, written as the game's four files.
// Records are filled with seeded random bytes first, so a field written to
// the wrong place or a record moved wrongly shows up in a byte comparison.

#include "common/HeaderRecords.h"
#include "common/LeagueRecord.h"
#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vkrtest {

// A record of seeded random bytes.
template <class R>
R randomRecord(std::uint32_t seed)
{
    std::mt19937 gen(seed);
    R r;
    for (auto& b : r.bytes())
        b = static_cast<std::uint8_t>(gen());
    return r;
}

class LeagueFixture {
public:
    // Headers with random reserved bytes, no password, no teams or players.
    LeagueFixture();

    // A team of random bytes with the given code and every line slot empty;
    // returns its record number (2, 3, ...).
    int addTeam(const std::string& code);
    // A player of random bytes with the given team code (3 bytes, "" = the
    // pool) and position, and his index record; returns his record number.
    int addPlayer(const std::string& teamCode, const std::string& position);
    // Puts a player record number into one slot (a LineBlock offset) of a line.
    void setSlot(int teamRecNo, int line, std::size_t slotOffset, int playerRecNo);
    // The starting goalie: the G slot of all nine lines.
    void setGoalie(int teamRecNo, int playerRecNo);

    vkr::TeamRecord& team(int recNo) { return teams.at(static_cast<std::size_t>(recNo - 2)); }
    vkr::PlayerRecord& player(int recNo) { return players.at(static_cast<std::size_t>(recNo - 2)); }
    vkr::PlayerIndexRecord& indexRecord(int recNo) { return index.at(static_cast<std::size_t>(recNo - 2)); }

    // The whole file contents: the header, then every data record held. The
    // header counts are as held (addTeam and addPlayer keep them current).
    std::string leagueBytes() const;
    std::string teamBytes() const;
    std::string playerBytes() const;
    std::string indexBytes() const;
    // Writes LEAGUE.DAT, TEAMV3.DAT, PLAYERV2.DAT, PLAYER.NDX and, when asked,
    // an empty SCHEDULE.DAT into dir.
    void write(const std::string& dir, bool withSchedule = true) const;
    // Empty when LEAGUE.DAT, TEAMV3.DAT, PLAYERV2.DAT and PLAYER.NDX in dir
    // hold exactly these records; otherwise each file that differs and where.
    std::string differenceOnDisk(const std::string& dir) const;

    vkr::LeagueRecord league;
    vkr::TeamFileHeader teamHeader;
    std::vector<vkr::TeamRecord> teams;
    vkr::PlayerFileHeader playerHeader;
    std::vector<vkr::PlayerRecord> players;
    vkr::PlayerIndexHeader indexHeader;
    std::vector<vkr::PlayerIndexRecord> index;

private:
    std::uint32_t seed_ = 100;
};

// Empty when the two byte strings are equal; otherwise where they first
// differ (file contents are too long to print whole).
std::string byteDifference(const std::string& actual, const std::string& expected);

// Every file of a directory with its bytes and modification time, to show
// that an operation wrote nothing.
struct DirSnapshot {
    std::map<std::string, std::string> bytes;
    std::map<std::string, std::filesystem::file_time_type> mtime;
    friend bool operator==(const DirSnapshot&, const DirSnapshot&) = default;
};
DirSnapshot snapshot(const std::string& dir);

} // namespace vkrtest
