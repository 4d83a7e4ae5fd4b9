#pragma once
// File > Sort Teams and File > Sort Players: the warning, the save question,
// the rewrite of the files in the chosen order, and the team lists or the
// shown team made to match the new record numbers.

#include "common/CommandFamily.h"
#include "mainwindow/FileSortOrder.h"

#include <functional>

namespace vkr::ui {

class SortCommands : public CommandFamily {
    Q_OBJECT
public:
    SortCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void sortPlayers(PlayerSort kind);
    void sortTeams(TeamSort kind);
    // The warning and the save question; false when the user stopped.
    bool mayGoOn(bool players);
    // Runs the rewrite; returns the count sorted, or -1 after a failure
    // (already reported; a league that could not be opened again is closed).
    int rewrite(bool players, const std::function<int()>& sort);
};

} // namespace vkr::ui
