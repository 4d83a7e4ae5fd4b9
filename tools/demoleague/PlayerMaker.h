#pragma once
// The players: rosters planned by position and skill, then each player's
// record with names, positions, ratings and both seasons' statistics.

#include "LeaguePlan.h"
#include "Prng.h"
#include "Season.h"

#include "common/PlayerRecord.h"

namespace vkrdemo {

// Players per team are laid out so that the first twenty are a dressed
// lineup (two goalies, twelve forwards, six defencemen); the rest sit out.
// Roster players come first, team by team, then the pool.
void planPlayers(Prng& rng, LeaguePlan& plan, int playersPerTeam, int poolPlayers);

vkr::PlayerRecord makePlayerRecord(Prng& rng, const LeaguePlan& plan, int index, const Season& real,
                                   const Season& league);

// The index record mirrors the player's team code, position and the two raw
// fields that go with them.
vkr::PlayerIndexRecord indexRecordFor(const vkr::PlayerRecord& player);

} // namespace vkrdemo
