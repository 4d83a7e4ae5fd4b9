/*
 * Hands the record number to the player window through the session, loads the window and runs it
 * modally only when loading succeeded.
 */
#include "ShowPlayerWindow.h"

#include "common/LeagueSession.h"
#include "common/WaitCursor.h"
#include "player/frmPlayer.h"

#include <QCoreApplication>

namespace vkr::ui {

void showPlayerWindow(LeagueSession& session, TeamSelection& teams, QWidget* parent, int recNo)
{
    WaitCursor wait;
    QCoreApplication::processEvents();
    // Form_Load reads the number from the session, so it is set first.
    session.setEditPlayerRecNo(recNo);
    frmPlayer window(session, teams, parent);
    if (!window.Form_Load())
        return;
    wait.restore();
    window.exec();
}

} // namespace vkr::ui
