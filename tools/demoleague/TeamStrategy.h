#pragma once
// A coach's settings for a team: forechecking, shifts, game situations,
// line-matching weights and explicit assignments.

#include "Prng.h"

#include "common/TeamRecord.h"

namespace vkrdemo {

// Shifts total 40 for the forward lines and 30 for the defence pairs, and
// every weight group totals 100 (or is left at 0), as a saved team must.
void setStrategy(Prng& rng, vkr::TeamRecord& team);

} // namespace vkrdemo
