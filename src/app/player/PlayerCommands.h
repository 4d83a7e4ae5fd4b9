#pragma once
// Opening the player window: Edit > Player and the Edit items of the roster
// and lines pop-up menus.

#include "common/CommandFamily.h"

namespace vkr::ui {

class PlayerCommands : public CommandFamily {
    Q_OBJECT
public:
    PlayerCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

    // Offers to save the shown team's edits, then shows player recNo in the
    // player window until it closes.
    void EditPlayer(int recNo);
};

} // namespace vkr::ui
