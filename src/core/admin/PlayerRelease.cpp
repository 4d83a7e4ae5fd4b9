/*
 * Moves players to the pool and changes their team codes. A player's code is stored in both the
 * index file and the player file, so each change writes both. Changes to chosen players run inside
 * a LeagueEdit, while releasing everyone replaces the two files whole.
 */
#include "PlayerRelease.h"

#include "RecNoChecks.h"
#include "common/LeagueEdit.h"
#include "common/WholeFiles.h"

#include <set>
#include <stdexcept>

namespace vkr {

int releasePlayers(League& league, std::span<const int> recNos)
{
    // Record numbers are checked before the edit begins, so a bad one stops the release before any
    // write.
    requirePlayerRecNos(league, recNos);
    editLeague(league, [&](LeagueEdit& edit) { releasePlayers(edit, recNos); });
    return static_cast<int>(recNos.size());
}

void releasePlayers(LeagueEdit& edit, std::span<const int> recNos)
{
    // The records of both files are announced to the edit before the loop writes the first of
    // them.
    edit.willWrite(edit.league().indexFile(), recNos);
    edit.willWrite(edit.league().playerFile(), recNos);
    for (int n : recNos)
        setPlayerTeamCode(edit, n, PlayerPoolCode);
}

int releaseAllPlayers(League& league, std::optional<int> teamsLeft)
{
    std::vector<PlayerIndexRecord> index = readAllIndex(league);
    std::vector<PlayerRecord> players = readAllPlayers(league);
    for (auto& x : index)
        x.setTeamCode(PlayerPoolCode);
    for (auto& p : players)
        p.setTeamCode(PlayerPoolCode);
    // The team count goes into the same replace as the two files. The number returned covers every
    // player, including those already in the pool.
    replaceWholeFiles(league, {.players = &players, .index = &index, .numTeams = teamsLeft});
    return league.numPlayers();
}

int createPlayerPool(League& league)
{
    std::set<std::string> codes;
    league.forEachTeam([&](int, const TeamRecord& team) { codes.insert(team.code3()); });
    std::vector<int> orphans;
    league.forEachPlayer([&](int recNo, const PlayerRecord& p) {
        const std::string code = p.TeamCode();
        // Pool players are passed over, as their code need not belong to a team. With teams BOS
        // and NYR, a player coded XYZ is collected and one coded BOS stays.
        if (code != PlayerPoolCode && !codes.contains(code))
            orphans.push_back(recNo);
    });
    editLeague(league, [&](LeagueEdit& edit) { releasePlayers(edit, orphans); });
    return static_cast<int>(orphans.size());
}

void setPlayerTeamCode(League& league, int recNo, std::string_view code)
{
    editLeague(league, [&](LeagueEdit& edit) { setPlayerTeamCode(edit, recNo, code); });
}

void setPlayerTeamCode(LeagueEdit& edit, int recNo, std::string_view code)
{
    // The length is checked before anything is read or written, so a refused code leaves both
    // records as they were.
    if (code.size() != 3)
        throw std::invalid_argument("a team code has three characters");
    League& league = edit.league();
    // Whole records are read and written back, so the fields other than the code keep their
    // values.
    PlayerIndexRecord x = league.readIndex(recNo);
    PlayerRecord p = league.readPlayer(recNo);
    x.setTeamCode(code);
    p.setTeamCode(code);
    edit.writeIndex(recNo, x);
    edit.writePlayer(recNo, p);
}

std::vector<PlayerCode> playersWithUnderscoreCodes(const League& league)
{
    std::vector<PlayerCode> found;
    league.forEachPlayer([&](int recNo, const PlayerRecord& p) {
        const std::string code = p.TeamCode();
        if (code.find('_') != std::string::npos)
            found.push_back({recNo, code});
    });
    return found;
}

} // namespace vkr
