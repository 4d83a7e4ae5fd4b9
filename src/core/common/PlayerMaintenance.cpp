/*
 * Clears a player's league-play figures or deletes a player, writing to the league through a
 * LeagueEdit. Deletion keeps the player records without gaps by moving the last one into the hole,
 * then corrects the line slots in the teams that refer to either number. The overloads taking a
 * League open an edit of their own, while the one taking a LeagueEdit joins the caller's.
 */
#include "PlayerMaintenance.h"

#include "LeagueEdit.h"

#include <stdexcept>

namespace vkr {

void clearPlayerStats(PlayerRecord& p, bool alsoInjury)
{
    p.setGameStats(PlayerStatBlock());
    p.setGameGoalie(GoalieStatBlock());
    p.setGamePenalties(PenaltyBlock());
    if (alsoInjury)
        p.setGamesInjured(0);
    p.setLastGameGoals(0);
    p.setLastGameAssists(0);
}

PlayerRecord ClearPlayerStats(League& league, int recNo, bool alsoInjury)
{
    PlayerRecord p = league.readPlayer(recNo);
    clearPlayerStats(p, alsoInjury);
    editLeague(league, [&](LeagueEdit& edit) { edit.writePlayer(recNo, p); });
    return p;
}

namespace {

// Replaces every slot (all six of each line) holding from with to; true when
// anything changed.
bool replaceSlots(TeamRecord& team, std::int16_t from, std::int16_t to)
{
    bool changed = false;
    for (int line = 1; line <= TeamRecord::NumLines; ++line) {
        // The block is a copy, so a changed slot reaches the team only through setLines.
        LineBlock b = team.Lines(line);
        bool lineChanged = false;
        for (std::size_t off : LineBlock::SlotOffsets)
            if (b.i16(off) == from) {
                b.setI16(off, to);
                lineChanged = true;
            }
        if (lineChanged)
            team.setLines(line, b);
        changed = changed || lineChanged;
    }
    return changed;
}

} // namespace

void DeletePlayer(League& league, int recNo, int teamRecNo)
{
    editLeague(league, [&](LeagueEdit& edit) { DeletePlayer(edit, recNo, teamRecNo); });
}

void DeletePlayer(LeagueEdit& edit, int recNo, int teamRecNo)
{
    League& league = edit.league();
    if (!league.validPlayerRecNo(recNo))
        throw std::invalid_argument("There is no player record " + std::to_string(recNo) + ".");
    if (teamRecNo >= 1 && !league.validTeamRecNo(teamRecNo))
        throw std::invalid_argument("There is no team record " + std::to_string(teamRecNo) + ".");

    // Player records start at 2, so with 10 players the last is 11. Deleting 5 copies 11 over 5;
    // deleting 11 itself needs no copy.
    const int last = league.numPlayers() + 1;
    const int records[] = {1, recNo};
    edit.willWrite(league.indexFile(), records);
    edit.willWrite(league.playerFile(), records);
    if (recNo < last) {
        edit.writeIndex(recNo, league.readIndex(last));
        edit.writePlayer(recNo, league.readPlayer(last));
    }
    // Every team, not only the one shown: a slot of any team may hold the
    // deleted player or the moved one.
    for (int t = 2; t <= league.numTeams() + 1; ++t) {
        TeamRecord team = league.readTeam(t);
        bool changed = replaceSlots(team, static_cast<std::int16_t>(recNo), 0);
        // The deleted number must be cleared first: in the other order the moved player's slots,
        // just renumbered to recNo, would be cleared too. The call stands before "|| changed" so
        // that it runs even when the first pass changed something.
        if (recNo < last)
            changed = replaceSlots(team, static_cast<std::int16_t>(last), static_cast<std::int16_t>(recNo)) || changed;
        if (changed)
            edit.writeTeam(t, team);
    }
    // Lowered last, because the loop and the last record number are worked out from the old
    // counts.
    edit.setNumPlayers(league.numPlayers() - 1);
}

} // namespace vkr
