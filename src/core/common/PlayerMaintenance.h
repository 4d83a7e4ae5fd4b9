#pragma once
// Changes to player records that keep the league's files consistent: clearing
// a player's league-play statistics and deleting a player.

#include "League.h"

namespace vkr {

class LeagueEdit;

// The clearing below on a record in memory.
void clearPlayerStats(PlayerRecord& p, bool alsoInjury);
// Zeroes the league-play statistics, goaltending and penalties of player
// record recNo and the last game's goals and assists; with alsoInjury also
// the games injured. Returns the record as written.
PlayerRecord ClearPlayerStats(League& league, int recNo, bool alsoInjury);

// Removes player recNo: the last player record and its index record move into
// the hole, the deleted player's line slots are cleared and the moved
// player's slots renumbered in every team, and both header counts drop by
// one. teamRecNo names the team the caller shows (below 1: none); it must be
// a team record or 0. Invalid numbers throw std::invalid_argument before
// anything is written. A failed write puts back everything written before it.
void DeletePlayer(League& league, int recNo, int teamRecNo);
// The same as part of a larger change.
void DeletePlayer(LeagueEdit& edit, int recNo, int teamRecNo);

} // namespace vkr
