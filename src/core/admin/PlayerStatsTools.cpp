/*
 * Resets league-play statistics and marks players, all through whole PlayerRecords that are read,
 * changed in memory and written back. Listed players are rewritten one at a time inside a
 * LeagueEdit; the whole league is cleared in memory and then replaces the player file in one go.
 */
#include "PlayerStatsTools.h"

#include "RecNoChecks.h"
#include "common/LeagueEdit.h"
#include "common/PlayerMaintenance.h"
#include "common/WholeFiles.h"

namespace vkr {

int clearPlayersStats(League& league, std::span<const int> recNos)
{
    requirePlayerRecNos(league, recNos);
    editLeague(league, [&](LeagueEdit& edit) { clearPlayersStats(edit, recNos); });
    return static_cast<int>(recNos.size());
}

void clearPlayersStats(LeagueEdit& edit, std::span<const int> recNos)
{
    edit.willWrite(edit.league().playerFile(), recNos);
    for (int n : recNos) {
        PlayerRecord p = edit.league().readPlayer(n);
        clearPlayerStats(p, true);
        edit.writePlayer(n, p);
    }
}

int clearAllPlayerStats(League& league)
{
    std::vector<PlayerRecord> players = readAllPlayers(league);
    for (auto& p : players)
        clearPlayerStats(p, true);
    replaceWholeFiles(league, {.players = &players});
    return league.numPlayers();
}

void markAsMaxed(League& league, int recNo)
{
    // The check takes a span, so the single number travels as an array of one.
    const int one[] = {recNo};
    requirePlayerRecNos(league, one);
    // Read and changed before the edit opens, so a failed read starts no edit.
    PlayerRecord p = league.readPlayer(recNo);
    p.setInactive(3);
    p.setGamesInjured(255);
    editLeague(league, [&](LeagueEdit& edit) { edit.writePlayer(recNo, p); });
}

} // namespace vkr
