#include "PlayerFile.h"

#include "PlayerForm.h"

namespace vkr {

std::string SavePlayer(League& league, int recNo, const Form& form, int gameFatigueSecs, PlayerRecord& editRec)
{
    const PlayerIndexRecord oldIndex = league.readIndex(recNo);
    PlayerIndexRecord index = oldIndex;
    index.setPosition(form.text("txtPos"));
    if (const std::string& team = form.text("cmbTeam"); !team.empty())
        index.setTeamCode(team);

    PlayerRecord rec = editRec;
    const std::string failure = formToPlayer(form, gameFatigueSecs, rec);

    league.writeIndex(recNo, index);
    editRec = rec;  // what converted, also when the player write below fails
    try {
        league.writePlayer(recNo, rec);
    } catch (...) {
        try {
            league.writeIndex(recNo, oldIndex);
        } catch (...) {
            // The player write's own failure is the one to report.
        }
        throw;
    }
    return failure;
}

int AddPlayer(League& league)
{
    const int recNo = league.numPlayers() + 2;
    league.writePlayer(recNo, PlayerRecord());
    league.writeIndex(recNo, PlayerIndexRecord());
    league.setNumPlayers(league.numPlayers() + 1);
    return recNo;
}

int ClonePlayer(League& league, int sourceRecNo, const PlayerRecord& source)
{
    const PlayerIndexRecord index = league.readIndex(sourceRecNo);
    const int recNo = league.numPlayers() + 2;
    league.writePlayer(recNo, source);
    league.writeIndex(recNo, index);
    league.setNumPlayers(league.numPlayers() + 1);
    return recNo;
}

} // namespace vkr
