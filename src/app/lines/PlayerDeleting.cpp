#include "PlayerDeleting.h"

#include "admin/LeagueToolTexts.h"
#include "admin/RosterDelete.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"
#include "common/WaitCursor.h"
#include "lines/RosterLinesPage.h"

#include <QCoreApplication>

namespace vkr::ui {

void ConfirmDeletePlayer(LeagueSession& session, MainWindowLink& link)
{
    RosterLinesPage& page = link.rosterLinesPage();
    const int row = page.currentPlayerRow();
    if (row == 0 || !session.isOpen())
        return;
    const RosterRow& player = page.roster().row(row);
    const int recNo = player.recNo();
    if (showMessage(link.window(), texts::confirmDeletePlayer(player.name)) != Answer::Yes)
        return;
    if (session.teamDirty() && !link.promptSaveChanges(texts::SaveBeforeTeamDataLost, false))
        return;
    WaitCursor wait;
    const int deleted[] = {recNo};
    guarded(link.window(), "Unable to delete the player.",
            [&] { deletePlayers(session.league(), deleted, link.selectedTeamRecNo()); });
    // Shown again whatever happened: record numbers may have moved.
    link.showTeamAgain();
}

} // namespace vkr::ui
