#include "BackupCommands.h"

#include "admin/frmBackup.h"
#include "common/ErrorGuard.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/SaveGate.h"
#include "common/League.h"

#include <QFile>

namespace vkr::ui {

BackupCommands::BackupCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::Backup, [this] { RunBackupUtility(); });
    onToolButton(ToolButtonId::Backup, [this] { RunBackupUtility(); });
}

BackupCommands::~BackupCommands() { delete backup_; }

void BackupCommands::RunBackupUtility()
{
    // Unsaved edits are offered for saving before the files are closed.
    if (!saving_.offerToSave(true))
        return;
    // The window starts in the league directory box's path, also when that
    // league failed to open (read before closing, which may empty it).
    const QString dir = league_.leagueDirectoryBox();
    // The zip's save dialog goes on refusing the league's files while it is closed.
    const std::string closedFolder =
        session_.isOpen() ? session_.league().directory() : std::string(QFile::encodeName(dir).constData());
    league_.closeLeague();
    // Whatever happens in the window, the league is opened again after it.
    guarded(window(), QStringLiteral("The backup window could not be shown."),
            [&] { showBackupWindow(dir, closedFolder); });
    league_.reopenLeague();
}

// The backup window, modal, while the league's files are closed.
void BackupCommands::showBackupWindow(const QString& leagueDir, const std::string& closedLeagueFolder)
{
    if (!backup_)
        backup_ = new frmBackup(leagueDir, window());
    backup_->setClosedLeagueFolder(closedLeagueFolder);
    backup_->exec();
    if (backup_ && backup_->unloaded())
        delete backup_;
}

} // namespace vkr::ui
