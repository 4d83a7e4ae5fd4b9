/*
 * Adds, recodes, removes and zeroes teams, carrying the affected players along. The tools that
 * take record numbers or a code check them first and then do all their writing inside one
 * editLeague call, while the league-wide ones replace whole files. Team records start at 2, behind
 * the header in record 1, so the last team sits at numTeams() + 1.
 */
#include "TeamTools.h"

#include "PlayerRelease.h"
#include "PlayerStatsTools.h"
#include "RecNoChecks.h"
#include "RosterDelete.h"
#include "TeamCodeRules.h"
#include "common/FieldCodec.h"
#include "common/LeagueEdit.h"
#include "common/PlayerMaintenance.h"
#include "common/WholeFiles.h"
#include "team/TeamStatsReset.h"

#include <limits>
#include <stdexcept>

namespace vkr {

namespace {

void requireCode(const League& league, std::string_view code, int exceptTeamRecNo)
{
    // The rule's own message becomes the exception text, so the caller can show it unchanged.
    if (auto problem = teamCodeProblem(league, code, exceptTeamRecNo))
        throw std::invalid_argument(*problem);
}

} // namespace

TeamRecord newTeamRecord(std::string_view code)
{
    TeamRecord rec;
    rec.setTeamCode(encodeTeamCode4(code));
    SetDefaultTeamStrategy(rec);
    return rec;
}

int addNewTeam(League& league, std::string_view code)
{
    requireCode(league, code, 0);
    // The header counts records in a 16-bit number.
    if (league.numTeams() + 2 > std::numeric_limits<std::int16_t>::max())
        throw std::invalid_argument("The team file cannot hold another team.");
    // With 5 teams the records 2 to 6 are taken and the new team gets 7.
    const int recNo = league.numTeams() + 2;
    editLeague(league, [&](LeagueEdit& edit) {
        edit.writeTeam(recNo, newTeamRecord(code));
        edit.setNumTeams(league.numTeams() + 1);
    });
    return recNo;
}

void changeTeamCode(League& league, int teamRecNo, std::string_view code, std::span<const int> rosterRecNos)
{
    requireTeamRecNo(league, teamRecNo);
    requirePlayerRecNos(league, rosterRecNos);
    // The team's own record is left out of the search, so entering its present code again is no
    // clash.
    requireCode(league, code, teamRecNo);
    editLeague(league, [&](LeagueEdit& edit) {
        // The files are announced in the order in which they are written below.
        edit.willWrite(league.indexFile(), rosterRecNos);
        edit.willWrite(league.teamFile(), std::span<const int>(&teamRecNo, 1));
        edit.willWrite(league.playerFile(), rosterRecNos);
        for (int n : rosterRecNos) {
            // Reading the stored entry first keeps its other fields; only the code is replaced.
            PlayerIndexRecord x = league.readIndex(n);
            x.setTeamCode(code);
            edit.writeIndex(n, x);
        }
        TeamRecord team = league.readTeam(teamRecNo);
        team.setTeamCode(encodeTeamCode4(code));
        edit.writeTeam(teamRecNo, team);
        for (int n : rosterRecNos) {
            PlayerRecord p = league.readPlayer(n);
            p.setTeamCode(code);
            edit.writePlayer(n, p);
        }
    });
}

int deleteTeam(League& league, int teamRecNo, std::span<const int> rosterRecNos, bool deletePlayers)
{
    requireTeamRecNo(league, teamRecNo);
    requirePlayerRecNos(league, rosterRecNos);
    editLeague(league, [&](LeagueEdit& edit) {
        // Record 1 is the header, which changes with the count; teamRecNo receives the last team's
        // bytes.
        const int teamRecords[] = {1, teamRecNo};
        edit.willWrite(league.teamFile(), teamRecords);
        // The parameter deletePlayers hides the function of that name, hence the qualified call.
        if (deletePlayers)
            vkr::deletePlayers(edit, rosterRecNos, teamRecNo);
        else
            releasePlayers(edit, rosterRecNos);
        // This has to follow the players' removal, which can rewrite the lines of other teams, the
        // last one included; a copy taken earlier would bring back its old lines. With 5 teams,
        // deleting record 3 copies record 6 into it, while deleting record 6 just lowers the
        // count.
        const int last = league.numTeams() + 1;
        if (teamRecNo < last)
            edit.writeTeam(teamRecNo, league.readTeam(last));
        edit.setNumTeams(league.numTeams() - 1);
    });
    return static_cast<int>(rosterRecNos.size());
}

void deleteAllTeams(League& league)
{
    // The players' release and the team count are one set: a crash or a
    // failure between them would list every team with every player pooled.
    releaseAllPlayers(league, 0);
}

void zeroTeamAndPlayers(League& league, int teamRecNo, std::span<const int> rosterRecNos, bool clearLines)
{
    requireTeamRecNo(league, teamRecNo);
    requirePlayerRecNos(league, rosterRecNos);
    editLeague(league, [&](LeagueEdit& edit) {
        edit.willWrite(league.teamFile(), std::span<const int>(&teamRecNo, 1));
        clearPlayersStats(edit, rosterRecNos);
        TeamRecord team = league.readTeam(teamRecNo);
        zeroTeamStats(team, clearLines);
        edit.writeTeam(teamRecNo, team);
    });
}

void zeroAllTeamStats(League& league, bool clearLines, bool players)
{
    // Everything is read and zeroed in memory before the replacement, so a failed read leaves the
    // files as they were.
    std::vector<TeamRecord> teams = readAllTeams(league);
    for (auto& t : teams)
        zeroTeamStats(t, clearLines);
    // Declared outside the branch because the replacement below takes its address.
    std::vector<PlayerRecord> all;
    if (players) {
        all = readAllPlayers(league);
        for (auto& p : all)
            clearPlayerStats(p, true);
    }
    replaceWholeFiles(league, {.players = players ? &all : nullptr, .teams = &teams});
}

} // namespace vkr
