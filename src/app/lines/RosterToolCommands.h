#pragma once
// Tools > Display Fatigue Minutes by Position.

#include "common/CommandFamily.h"

namespace vkr::ui {

class RosterToolCommands : public CommandFamily {
    Q_OBJECT
public:
    RosterToolCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

    // The game fatigue of lines 1 to 5 per position, in a message box.
    void ShowFatigueByPosition();
};

} // namespace vkr::ui
