/*
 * Turns three menu commands into one call that opens the player window. Each handler picks a
 * record number, and EditPlayer then opens nothing unless a league is open and any unsaved team
 * edits have passed the save prompt.
 */
#include "PlayerCommands.h"

#include "admin/LeagueToolTexts.h"

#include "common/LeagueSession.h"
#include "common/RosterQueries.h"
#include "common/SaveGate.h"
#include "player/ShowPlayerWindow.h"

namespace vkr::ui {

PlayerCommands::PlayerCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    // Edit > Player: the roster's current player, else the first player record.
    onAction(CommandId::EditPlyr, [this] {
        const int recNo = roster_.rosterPlayerRecNo();
        // Player records start at 2, so with no current player this falls back to the first one;
        // the two pop-up handlers below do nothing in that case.
        EditPlayer(recNo > 0 ? recNo : 2);
    });
    onAction(CommandId::PlyrEdit, [this] {
        if (const int recNo = roster_.rosterPlayerRecNo(); recNo > 0)
            EditPlayer(recNo);
    });
    onAction(CommandId::LinesEdit, [this] {
        if (const int recNo = roster_.linesPlayerRecNo(); recNo > 0)
            EditPlayer(recNo);
    });
}

void PlayerCommands::EditPlayer(int recNo)
{
    if (!session_.isOpen())
        return;
    if (session_.teamDirty()
        && !saving_.promptSaveChanges(texts::SaveBeforeEditPlayer, false))
        return;
    showPlayerWindow(session_, teams_, window(), recNo);
}

} // namespace vkr::ui
