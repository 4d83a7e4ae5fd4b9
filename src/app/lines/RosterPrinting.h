#pragma once
// "Print Roster" on the Roster / Lines page: the roster grid, columns
// "Player" to "AR" as shown, under a title naming the league and the team.

#include <string>

class QWidget;

namespace vkr::ui {

class LeagueSession;
class RosterGridView;

// Prints the shown team's roster grid; nothing while no team is shown.
// Messages and the printer dialog go over parent.
void PrintRoster(QWidget* parent, LeagueSession& session, const std::string& leagueName, const RosterGridView& grid);

} // namespace vkr::ui
