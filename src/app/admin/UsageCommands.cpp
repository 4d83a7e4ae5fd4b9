/*
 * Opens the usage report of the selected team as a modal window, and does nothing without an open
 * league and a selected team.
 */
#include "UsageCommands.h"

#include "admin/frmUsage.h"
#include "common/LeagueSession.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"

namespace vkr::ui {

UsageCommands::UsageCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::ToolUsage, [this] { mnuToolUsage_Click(); });
}

void UsageCommands::mnuToolUsage_Click()
{
    if (!session_.isOpen() || teams_.selectedTeamRecNo() == 0)
        return;
    // The hourglass lasts while the window loads and figures the report.
    WaitCursor wait;
    frmUsage usage(session_, league_, teams_, roster_, window());
    // exec() returns only when the window closes, so the hourglass must end before it.
    wait.restore();
    usage.exec();
}

} // namespace vkr::ui
