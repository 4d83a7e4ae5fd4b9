#pragma once
// File > Backup Utility and the toolbar's "Backup League": the league's
// edits offered for saving, its files closed while the backup window works,
// and the most recent league opened again.

#include "common/CommandFamily.h"

namespace vkr::ui {

class BackupCommands : public CommandFamily {
    Q_OBJECT
public:
    BackupCommands(LeagueSession& session, MainWindowLink& link, MainMenus& menus);

private:
    void RunBackupUtility();
    void showBackupWindow();
};

} // namespace vkr::ui
