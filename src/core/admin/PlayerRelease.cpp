#include "PlayerRelease.h"

#include "RecNoChecks.h"
#include "common/WholeFiles.h"

#include <set>
#include <stdexcept>

namespace vkr {

int releasePlayers(League& league, std::span<const int> recNos)
{
    requirePlayerRecNos(league, recNos);
    for (int n : recNos)
        setPlayerTeamCode(league, n, PlayerPoolCode);
    return static_cast<int>(recNos.size());
}

int releaseAllPlayers(League& league)
{
    std::vector<PlayerIndexRecord> index = readAllIndex(league);
    std::vector<PlayerRecord> players = readAllPlayers(league);
    for (auto& x : index)
        x.setTeamCode(PlayerPoolCode);
    for (auto& p : players)
        p.setTeamCode(PlayerPoolCode);
    replaceWholeFiles(league, {.players = &players, .index = &index});
    return league.numPlayers();
}

int createPlayerPool(League& league)
{
    std::set<std::string> codes;
    league.forEachTeam([&](int, const TeamRecord& team) { codes.insert(team.code3()); });
    std::vector<int> orphans;
    league.forEachPlayer([&](int recNo, const PlayerRecord& p) {
        const std::string code = p.TeamCode();
        if (code != PlayerPoolCode && !codes.contains(code))
            orphans.push_back(recNo);
    });
    for (int n : orphans) {
        PlayerRecord p = league.readPlayer(n);
        p.setTeamCode(PlayerPoolCode);
        league.writePlayer(n, p);
        PlayerIndexRecord x = league.readIndex(n);
        x.setTeamCode(PlayerPoolCode);
        league.writeIndex(n, x);
    }
    return static_cast<int>(orphans.size());
}

void setPlayerTeamCode(League& league, int recNo, std::string_view code)
{
    if (code.size() != 3)
        throw std::invalid_argument("a team code has three characters");
    PlayerIndexRecord x = league.readIndex(recNo);
    PlayerRecord p = league.readPlayer(recNo);
    x.setTeamCode(code);
    p.setTeamCode(code);
    league.writeIndex(recNo, x);
    league.writePlayer(recNo, p);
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
