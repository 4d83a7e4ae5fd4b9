#pragma once
// Deleting the roster grid's current player: the command the Tools menu and
// the roster's pop-up menu share.

class QWidget;

namespace vkr::ui {

class LeagueSession;
class RosterQueries;
class SaveGate;
class TeamSelection;

// Deletes the player of the roster grid's current row after asking, offers to
// save the team's edits first, and shows the team again. Nothing without a
// current player row.
void ConfirmDeletePlayer(LeagueSession& session, QWidget* parent, RosterQueries& roster, SaveGate& saving,
                         TeamSelection& teams);

} // namespace vkr::ui
