#pragma once
// The orders the File > Sort commands put the player and team files in.
// Each sort is stable over a list of keys: entries equal in every key keep
// their file order.

#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vkr {

enum class PlayerSort {
    AlphaLeague,  // name
    AlphaTeam,    // team code, skaters before goalies, name
    PosLeague,    // position group, name
    PosTeam,      // team code, position group, name
    StatsReal,    // team code, skaters before goalies, real-life statistic, name
    StatsGame,    // the same with the league-play statistic
};

enum class TeamSort {
    City,          // the whole stored city
    DivisionCity,  // division, then city
};

struct PlayerSortKey {
    int recNo = 0;
    std::string sortName;  // "Surname, I." with a leading "@" kept, blank-padded to 15
    std::string teamCode;  // the three characters and a NUL; four NULs in the pool
    std::uint8_t group = 0;
    float stat = 0;        // goalies: goals-against average; skaters: -(points + goals / 1000)
};

// The key of player recNo for a sort kind.
PlayerSortKey playerSortKey(int recNo, const PlayerRecord& player, PlayerSort kind);

// The old record numbers in their new order: entry i becomes record i + 2.
// players[i] is record i + 2.
std::vector<int> playerSortOrder(const std::vector<PlayerRecord>& players, PlayerSort kind);
std::vector<int> teamSortOrder(const std::vector<TeamRecord>& teams, TeamSort kind);

} // namespace vkr
