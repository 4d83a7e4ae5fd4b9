#pragma once
// The main window's tools that change the set of teams or a team's data:
// Zero Team Stats, Change Team Code, Delete Team and New Team.

#include "common/CommandFamily.h"

namespace vkr::ui {

class TeamToolCommands : public CommandFamily {
    Q_OBJECT
public:
    TeamToolCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void zeroTeamStats(bool wholeLeague);
    void mnuEditCode_Click();
    void deleteTeam(bool deletePlayers);
    void mnuToolDelLeague_Click();
    void mnuToolNew_Click();
    // No team shown, the team lists rebuilt, the Team Data tab in front.
    void showNoTeam();
};

} // namespace vkr::ui
