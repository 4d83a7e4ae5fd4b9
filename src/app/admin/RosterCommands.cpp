/*
 * Opens the roster manager from the menu or the toolbar, once a league is open and the shown
 * team's unsaved edits are settled.
 */
#include "RosterCommands.h"

#include "admin/frmTrade.h"
#include "common/LeagueSession.h"
#include "common/SaveGate.h"
#include "common/WaitCursor.h"

namespace vkr::ui {

RosterCommands::RosterCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::ToolRoster, [this] { ShowRosterManager(); });
    onToolButton(ToolButtonId::RosterManager, [this] { ShowRosterManager(); });
}

void RosterCommands::ShowRosterManager()
{
    if (!session_.isOpen())
        return;
    if (session_.teamDirty()
        && !saving_.promptSaveChanges("If you do not save your changes first, any changes to team data will be lost.  "
                                    "Save changes now?",
                                    true))
        return;
    WaitCursor wait;
    frmTrade roster(session_, league_, teams_, window());
    // Loading happens under the wait cursor, which is restored before exec, since exec returns
    // only when the window closes.
    roster.Form_Load();
    wait.restore();
    roster.exec();
}

} // namespace vkr::ui
