#pragma once
// A family of menu commands: a small object in the folder of the subsystem
// that owns the commands, built with the session, the roles of the main
// window (MainWindowLinks) and the menus (as a CommandSource). It connects
// its own entries by CommandId and ToolButtonId; each command runs inside
// the error guard.

#include "CommandSource.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace vkr::ui {

class LeagueContext;
class LeagueSession;
class RosterEdits;
class RosterQueries;
class SaveGate;
class TeamSelection;
struct MainWindowLinks;

class CommandFamily : public QObject {
    Q_OBJECT
public:
    CommandFamily(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

protected:
    // Runs command when the menu item (or pop-up item) is chosen; throws
    // when the menus built no such item.
    void onAction(vkr::CommandId item, std::function<void()> command);
    // Runs command when the toolbar button is clicked (they are never disabled).
    void onToolButton(ToolButtonId button, std::function<void()> command);
    QWidget* window() const;
    // Runs a command that replaces whole league files (it opens the league
    // again on them) inside the error guard; false after a failure, which
    // has been reported. A league that could not be opened again is closed,
    // and the main window is told so that it shows no stale records.
    bool rewriteWholeFiles(const QString& what, const std::function<void()>& rewrite);

    LeagueSession& session_;
    // The roles of the main window; a family calls only those it needs.
    LeagueContext& league_;
    TeamSelection& teams_;
    SaveGate& saving_;
    RosterQueries& roster_;
    RosterEdits& rosterEdits_;
    CommandSource& menus_;

private:
    QWidget* parent_;
};

} // namespace vkr::ui
