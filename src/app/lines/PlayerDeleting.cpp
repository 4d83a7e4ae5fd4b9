/*
 * Deletes one player in fixed steps: find the row, ask, settle unsaved team edits, delete, show
 * the team again. A No or a refused save leaves before the league is touched.
 */
#include "PlayerDeleting.h"

#include "admin/LeagueToolTexts.h"
#include "admin/RosterDelete.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/LeagueSession.h"
#include "common/RosterQueries.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"

#include <QCoreApplication>

namespace vkr::ui {

void ConfirmDeletePlayer(LeagueSession& session, QWidget* parent, RosterQueries& roster, SaveGate& saving,
                         TeamSelection& teams)
{
    const int row = roster.currentPlayerRow();
    if (row == 0 || !session.isOpen())
        return;
    const Roster shown = roster.roster();
    const RosterRow& player = shown.row(row);
    // Taken before either question, so the player deleted is the one the message named.
    const int recNo = player.recNo();
    if (showMessage(parent, texts::confirmDeletePlayer(player.name)) != Answer::Yes)
        return;
    if (session.teamDirty() && !saving.promptSaveChanges(texts::SaveBeforeTeamDataLost, false))
        return;
    // Starts after both questions and lasts until the function returns, so it covers the reload as
    // well as the deletion.
    WaitCursor wait;
    const int deleted[] = {recNo};
    guarded(parent, "Unable to delete the player.",
            [&] { deletePlayers(session.league(), deleted, teams.selectedTeamRecNo()); });
    // Shown again whatever happened: record numbers may have moved.
    teams.showTeamAgain();
}

} // namespace vkr::ui
