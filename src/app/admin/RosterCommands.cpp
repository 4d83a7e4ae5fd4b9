#include "RosterCommands.h"

#include "admin/frmTrade.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"
#include "common/WaitCursor.h"

namespace vkr::ui {

RosterCommands::RosterCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus)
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
        && !link_.promptSaveChanges("If you do not save your changes first, any changes to team data will be lost.  "
                                    "Save changes now?",
                                    true))
        return;
    WaitCursor wait;
    frmTrade roster(session_, link_, window());
    roster.Form_Load();
    wait.restore();
    roster.exec();
}

} // namespace vkr::ui
