#include "StatsCommands.h"

#include "frmStats.h"

namespace vkr::ui {

StatsCommands::StatsCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::Stats, [this] { ShowStatReports(); });
    onToolButton(ToolButtonId::StatReports, [this] { ShowStatReports(); });
}

// Shown without an owner; a second showing only brings it to the front.
void StatsCommands::ShowStatReports()
{
    if (!window_)
        window_ = new frmStats(session_, league_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vkr::ui
