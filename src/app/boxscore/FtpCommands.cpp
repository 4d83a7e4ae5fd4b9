/*
 * Creates the FTP window on first use and reuses it; closing deletes it, which clears ftp_, so the
 * next command builds a new one.
 */
#include "FtpCommands.h"

#include "boxscore/frmFTP.h"

namespace vkr::ui {

FtpCommands::FtpCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::FTP, [this] {
        if (!ftp_) {
            ftp_ = new frmFTP();
            ftp_->setAttribute(Qt::WA_DeleteOnClose);
        }
        ftp_->show();
        ftp_->raise();
        ftp_->activateWindow();
    });
}

FtpCommands::~FtpCommands() { delete ftp_.data(); }

} // namespace vkr::ui
