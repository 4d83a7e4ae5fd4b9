#pragma once
// Record numbers handed to a league tool are checked before it writes
// anything, so that a stale or foreign number changes nothing.

#include "common/League.h"

#include <span>

namespace vkr {

// Throws std::invalid_argument unless every number is a player record of the
// league and none comes twice.
void requirePlayerRecNos(const League& league, std::span<const int> recNos);
// Throws std::invalid_argument unless recNo is a team record of the league.
void requireTeamRecNo(const League& league, int recNo);

} // namespace vkr
