#pragma once
// Zeroing league-play statistics of many players, and marking one player as
// maxed out.

#include "common/League.h"

#include <span>

namespace vkr {

class LeagueEdit;

// ClearPlayerStats, games injured included, on each listed player; every
// number is checked before anything is written. Returns the count. All are
// cleared or, when a write fails, none.
int clearPlayersStats(League& league, std::span<const int> recNos);
// The same as part of a larger change (numbers checked by the caller).
void clearPlayersStats(LeagueEdit& edit, std::span<const int> recNos);
// The same on every player of the league, in one read, the player file
// replaced whole.
int clearAllPlayerStats(League& league);

// The player has used up his games: inactive mark 3 and 255 games injured.
void markAsMaxed(League& league, int recNo);

} // namespace vkr
