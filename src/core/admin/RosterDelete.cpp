#include "RosterDelete.h"

#include "RecNoChecks.h"
#include "common/LeagueEdit.h"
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
    editLeague(league, [&](LeagueEdit& edit) { deletePlayers(edit, recNos, teamRecNo); });
    return static_cast<int>(recNos.size());
}

void deletePlayers(LeagueEdit& edit, std::span<const int> recNos, int teamRecNo)
{
    std::vector<int> order(recNos.begin(), recNos.end());
    std::sort(order.begin(), order.end(), std::greater<>());
    for (int n : order)
        DeletePlayer(edit, n, teamRecNo);
}

} // namespace vkr
