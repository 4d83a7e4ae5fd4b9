/*
 * Writes single players and their index records to the league through editLeague, with the index
 * read and the form converted before any write starts. Saving updates a record in place and hands
 * the result back to the caller's copy; adding and cloning append after the last player and then
 * raise the count.
 */
#include "PlayerFile.h"

#include "PlayerForm.h"
#include "common/LeagueEdit.h"

namespace vkr {

std::string SavePlayer(League& league, int recNo, const Form& form, int gameFatigueSecs, PlayerRecord& editRec)
{
    PlayerIndexRecord index = league.readIndex(recNo);
    index.setPosition(form.text("txtPos"));
    if (const std::string& team = form.text("cmbTeam"); !team.empty())
        index.setTeamCode(team);

    // A copy, so that a failed index write leaves the caller's record untouched.
    PlayerRecord rec = editRec;
    const std::string failure = formToPlayer(form, gameFatigueSecs, rec);

    editLeague(league, [&](LeagueEdit& edit) {
        edit.writeIndex(recNo, index);
        editRec = rec;  // what converted, also when the player write below fails
        edit.writePlayer(recNo, rec);
    });
    return failure;
}

int AddPlayer(League& league)
{
    // Player records begin at 2: with 10 players the last is 11 and the new one 12.
    const int recNo = league.numPlayers() + 2;
    editLeague(league, [&](LeagueEdit& edit) {
        edit.writePlayer(recNo, PlayerRecord());
        edit.writeIndex(recNo, PlayerIndexRecord());
        edit.setNumPlayers(league.numPlayers() + 1);
    });
    return recNo;
}

int ClonePlayer(League& league, int sourceRecNo, const PlayerRecord& source)
{
    const PlayerIndexRecord index = league.readIndex(sourceRecNo);
    const int recNo = league.numPlayers() + 2;
    editLeague(league, [&](LeagueEdit& edit) {
        edit.writePlayer(recNo, source);
        edit.writeIndex(recNo, index);
        edit.setNumPlayers(league.numPlayers() + 1);
    });
    return recNo;
}

} // namespace vkr
