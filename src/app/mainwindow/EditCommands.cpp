/*
 * Undoes unsaved edits by loading the league record and the shown team again, each only if marked
 * changed.
 */
#include "EditCommands.h"

#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/TeamSelection.h"

namespace vkr::ui {

EditCommands::EditCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::EditUndo, [this] { mnuEditUndo_Click(); });
}

void EditCommands::mnuEditUndo_Click()
{
    if (session_.leagueDirty()) {
        league_.reloadLeagueRecord();
        // Cleared after the reload, because refilling the boxes runs their change handlers.
        session_.setLeagueDirty(false);
    }
    if (session_.teamDirty()) {
        teams_.showTeamAgain();
        session_.setTeamDirty(false);
    }
}

} // namespace vkr::ui
