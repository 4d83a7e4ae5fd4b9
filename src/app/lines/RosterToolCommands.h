#pragma once
// The roster page's "Print Roster" button and Tools > Display Fatigue Minutes
// by Position.

#include "common/CommandFamily.h"

namespace vkr::ui {

class RosterToolCommands : public CommandFamily {
    Q_OBJECT
public:
    RosterToolCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus);

    // The roster grid, columns "Player" to "AR" as shown, under a title
    // naming the league and the team.
    void PrintRoster();
    // The game fatigue of lines 1 to 5 per position, in a message box.
    void ShowFatigueByPosition();
};

} // namespace vkr::ui
