#pragma once
// What the team exports add up over each team's players: shots, faceoffs,
// corners, passes, shorthanded goals and goaltending. Summed wide, so that
// no total wraps, in one pass over the player file for all teams.

#include "common/League.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace vkr {

struct TeamTotals {
    long long shg = 0, sog = 0, fow = 0, fol = 0, cornersWon = 0, cornersLost = 0;
    long long passCmp = 0, passInc = 0, oppSog = 0, en = 0, sho = 0;
};

class TeamTotalsTable {
public:
    // Every player counts for the team whose code his first three characters
    // carry (exact bytes), whatever his position or flags; pool players (three
    // NULs) count for none.
    TeamTotalsTable(const League& league, bool gameStats);
    // The totals of the team whose code begins with these three characters.
    const TeamTotals& of(std::string_view teamCode) const;

private:
    static std::uint32_t key(std::string_view code);
    std::unordered_map<std::uint32_t, TeamTotals> totals_;
    TeamTotals none_;
};

} // namespace vkr
