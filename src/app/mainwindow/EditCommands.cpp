#include "EditCommands.h"

#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"

namespace vkr::ui {

EditCommands::EditCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::EditUndo, [this] { mnuEditUndo_Click(); });
}

void EditCommands::mnuEditUndo_Click()
{
    if (session_.leagueDirty()) {
        link_.reloadLeagueRecord();
        session_.setLeagueDirty(false);
    }
    if (session_.teamDirty()) {
        link_.showTeamAgain();
        session_.setTeamDirty(false);
    }
}

} // namespace vkr::ui
