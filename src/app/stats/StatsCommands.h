#pragma once
// Tools > Stats and the toolbar's "Stat Reports": the statistics window,
// one at a time, beside the main window.

#include "common/CommandFamily.h"

#include <QPointer>

class frmStats;

namespace vkr::ui {

class StatsCommands : public CommandFamily {
    Q_OBJECT
public:
    StatsCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void ShowStatReports();

    QPointer<frmStats> window_;
};

} // namespace vkr::ui
