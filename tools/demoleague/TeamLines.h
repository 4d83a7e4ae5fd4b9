#pragma once
// A team's nine lines filled from its dressed players.

#include "LeaguePlan.h"
#include "Prng.h"

#include "common/TeamRecord.h"

namespace vkrdemo {

// Lines 1-5 take the players of each position from the best down (a short
// roster repeats them), the power plays the best, the short-handed units a
// centre, one wing and a defence pair; the starting goalie stands in every
// line. Positions nobody on the team plays stay empty (0).
void setLines(Prng& rng, vkr::TeamRecord& record, const LeaguePlan& plan, int team);

} // namespace vkrdemo
