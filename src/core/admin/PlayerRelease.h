#pragma once
// Moving players to the player pool, and the other tools that write a
// player's team code. Every code change goes to the index record and the
// player record alike; line slots are left as they are.

#include "common/League.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

class LeagueEdit;

// Gives each listed player the pool's code, index record first. Every number
// is checked before anything is written. Returns how many were released.
// All of them go or, when a write fails, none.
int releasePlayers(League& league, std::span<const int> recNos);
// The same as part of a larger change (numbers checked by the caller).
void releasePlayers(LeagueEdit& edit, std::span<const int> recNos);
// The same for every player of the league, the player and index files
// replaced whole; with teamsLeft, TEAMV3.DAT's team count goes to it in the
// same set (Delete All Teams). Returns NumPlayers.
int releaseAllPlayers(League& league, std::optional<int> teamsLeft = std::nullopt);

// Create Player Pool: every player whose code is neither the pool's nor, as a
// whole, the code of one of the league's teams goes to the pool (player
// record first). Returns how many did; a failed write puts back the others.
int createPlayerPool(League& league);

// Writes a three-character code into player recNo's index and player records
// (both or, when a write fails, neither).
void setPlayerTeamCode(League& league, int recNo, std::string_view code);
void setPlayerTeamCode(LeagueEdit& edit, int recNo, std::string_view code);

struct PlayerCode {
    int recNo = 0;
    std::string code;  // the three characters as stored
    friend bool operator==(const PlayerCode&, const PlayerCode&) = default;
};
// The players whose team code holds "_", in record order: the ones the hidden
// code-fixing button asks about.
std::vector<PlayerCode> playersWithUnderscoreCodes(const League& league);

} // namespace vkr
