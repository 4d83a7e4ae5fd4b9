#pragma once
// File > Backup Utility and the toolbar's "Backup League": the league's
// edits offered for saving, its files closed while the backup window works,
// and the most recent league opened again.

#include "common/CommandFamily.h"

#include <QPointer>
#include <string>

class frmBackup;

namespace vkr::ui {

class BackupCommands : public CommandFamily {
    Q_OBJECT
public:
    BackupCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);
    ~BackupCommands() override;

private:
    void RunBackupUtility();
    void showBackupWindow(const QString& leagueDir, const std::string& closedLeagueFolder);

    // Kept while only hidden (Exit), so that the next showing finds its
    // lists and log as they were; gone once closed with its close box.
    QPointer<frmBackup> backup_;
};

} // namespace vkr::ui
