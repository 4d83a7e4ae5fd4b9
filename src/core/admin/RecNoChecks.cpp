/*
 * Guards that throw before a league tool starts writing: player numbers are tested for existence
 * and then for repeats, a team number for existence alone.
 */
#include "RecNoChecks.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkr {

void requirePlayerRecNos(const League& league, std::span<const int> recNos)
{
    for (int n : recNos)
        if (!league.validPlayerRecNo(n))
            throw std::invalid_argument("There is no player record " + std::to_string(n) + ".");
    // Sorting a copy brings equal numbers together and keeps the caller's order: 7, 3, 7 becomes
    // 3, 7, 7 and is refused. An empty list passes.
    std::vector<int> sorted(recNos.begin(), recNos.end());
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw std::invalid_argument("A player record is named twice.");
}

void requireTeamRecNo(const League& league, int recNo)
{
    if (!league.validTeamRecNo(recNo))
        throw std::invalid_argument("There is no team record " + std::to_string(recNo) + ".");
}

} // namespace vkr
