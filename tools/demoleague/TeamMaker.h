#pragma once
// The teams: names, codes and divisions first, then each team's record with
// both seasons' statistics, lines and strategy.

#include "LeaguePlan.h"
#include "Prng.h"
#include "Season.h"

#include "common/TeamRecord.h"

namespace vkrdemo {

inline constexpr int DemoDivisions = 4;

// Teams spread over the four divisions in order; codes are unique.
void planTeams(Prng& rng, LeaguePlan& plan, int teams);

// Figures as the team record stores them (numbers as text; points 2 a win, 1 a tie).
vkr::TeamStatBlock statBlock(const TeamTotals& totals);

vkr::TeamRecord makeTeamRecord(Prng& rng, const LeaguePlan& plan, int team, const Season& real, const Season& league);

} // namespace vkrdemo
