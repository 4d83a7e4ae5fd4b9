#pragma once
// Opening the player window on one player, shared by the main window's
// commands and the roster manager.

class QWidget;

namespace vkr::ui {

class LeagueSession;
class TeamSelection;

// Shows player recNo in the player window until it closes, with the
// hourglass while it loads. Nothing is shown when he cannot be read.
void showPlayerWindow(LeagueSession& session, TeamSelection& teams, QWidget* parent, int recNo);

} // namespace vkr::ui
