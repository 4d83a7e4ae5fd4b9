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
    // Deleting from the highest record down, each deleted record takes the
    // last one's bytes: the records written are the deleted ones, the
    // headers and any team whose lines name a player.
    League& league = edit.league();
    std::vector<int> records = order;
    records.push_back(1);
    edit.willWrite(league.indexFile(), records);
    edit.willWrite(league.playerFile(), records);
    edit.willWrite(league.teamFile(), 2, league.numTeams());
    for (int n : order)
        DeletePlayer(edit, n, teamRecNo);
}

} // namespace vkr
