#include "UsageCommands.h"

#include "admin/frmUsage.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"
#include "common/WaitCursor.h"

namespace vkr::ui {

UsageCommands::UsageCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::ToolUsage, [this] { mnuToolUsage_Click(); });
}

void UsageCommands::mnuToolUsage_Click()
{
    if (!session_.isOpen() || link_.selectedTeamRecNo() == 0)
        return;
    // The hourglass lasts while the window loads and figures the report.
    WaitCursor wait;
    frmUsage usage(session_, link_, window());
    wait.restore();
    usage.exec();
}

} // namespace vkr::ui
