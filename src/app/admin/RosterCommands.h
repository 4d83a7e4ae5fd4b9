#pragma once
// Tools > Manage Rosters and the toolbar's Roster Mgmt: the roster manager.

#include "common/CommandFamily.h"

namespace vkr::ui {

class RosterCommands : public CommandFamily {
    Q_OBJECT
public:
    RosterCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

    // Offers to save the shown team's edits, then shows the roster manager
    // until it closes.
    void ShowRosterManager();
};

} // namespace vkr::ui
