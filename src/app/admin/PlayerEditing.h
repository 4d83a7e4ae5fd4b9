#pragma once
// Opening the player window on one player and deleting the roster grid's
// current player: the two player commands that the Tools and Edit menus and
// both grids' pop-up menus share.

class QWidget;

namespace vkr::ui {

class LeagueSession;
class MainWindowLink;

// The save question while the shown team has unsaved edits, then the player
// window on player recNo. Until the player window exists the command ends
// after the question, with the session's player record set.
void EditPlayer(LeagueSession& session, MainWindowLink& link, int recNo);

// Deletes the player of the roster grid's current row after asking, offers to
// save the team's edits first, and shows the team again. Nothing without a
// current player row.
void ConfirmDeletePlayer(LeagueSession& session, MainWindowLink& link);

} // namespace vkr::ui
