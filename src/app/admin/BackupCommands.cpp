#include "BackupCommands.h"

#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"

namespace vkr::ui {

BackupCommands::BackupCommands(LeagueSession& session, MainWindowLink& link, MainMenus& menus)
    : CommandFamily(session, link, menus)
{
    onAction("mnuBackup", [this] { RunBackupUtility(); });
    onToolButton(3, [this] { RunBackupUtility(); });
}

void BackupCommands::RunBackupUtility()
{
    // Unsaved edits are offered for saving before the files are closed.
    if (!link_.offerToSave(true))
        return;
    link_.closeLeague();
    showBackupWindow();
    link_.reopenLeague();
}

// The backup window, modal, while the league's files are closed.
void BackupCommands::showBackupWindow() {}

} // namespace vkr::ui
