#pragma once
// Tools > FTP: the FTP connection test, shown beside the main window; asking
// again brings the same window forward.

#include "common/CommandFamily.h"

#include <QPointer>

class frmFTP;

namespace vkr::ui {

class FtpCommands : public CommandFamily {
    Q_OBJECT
public:
    FtpCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);
    ~FtpCommands() override;

private:
    QPointer<frmFTP> ftp_;
};

} // namespace vkr::ui
