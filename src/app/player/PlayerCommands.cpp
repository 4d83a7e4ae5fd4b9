#include "PlayerCommands.h"

#include "admin/LeagueToolTexts.h"

#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"
#include "player/ShowPlayerWindow.h"

namespace vkr::ui {

PlayerCommands::PlayerCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    // Edit > Player: the roster's current player, else the first player record.
    onAction(CommandId::EditPlyr, [this] {
        const int recNo = link_.rosterPlayerRecNo();
        EditPlayer(recNo > 0 ? recNo : 2);
    });
    onAction(CommandId::PlyrEdit, [this] {
        if (const int recNo = link_.rosterPlayerRecNo(); recNo > 0)
            EditPlayer(recNo);
    });
    onAction(CommandId::LinesEdit, [this] {
        if (const int recNo = link_.linesPlayerRecNo(); recNo > 0)
            EditPlayer(recNo);
    });
}

void PlayerCommands::EditPlayer(int recNo)
{
    if (!session_.isOpen())
        return;
    if (session_.teamDirty()
        && !link_.promptSaveChanges(texts::SaveBeforeEditPlayer, false))
        return;
    showPlayerWindow(session_, link_, link_.window(), recNo);
}

} // namespace vkr::ui
