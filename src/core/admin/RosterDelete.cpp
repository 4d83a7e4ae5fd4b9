#include "RosterDelete.h"

#include "RecNoChecks.h"
#include "common/PlayerMaintenance.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vkr {

int deletePlayers(League& league, std::span<const int> recNos, int teamRecNo)
{
    requirePlayerRecNos(league, recNos);
    if (teamRecNo >= 1)
        requireTeamRecNo(league, teamRecNo);
    std::vector<int> order(recNos.begin(), recNos.end());
    std::sort(order.begin(), order.end(), std::greater<>());
    for (int n : order)
        DeletePlayer(league, n, teamRecNo);
    return static_cast<int>(order.size());
}

} // namespace vkr
