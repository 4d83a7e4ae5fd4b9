#pragma once
// What every window shares: the open league with its files, and the few
// program-wide switches the windows read and set.

namespace vkr {
class League;
}

namespace vkr::ui {

// The league the main window has open (closed when none is).
League& currentLeague();

struct SharedState {
    bool AutoSaveOn = false;       // save questions are answered Yes without being shown
    bool FunctionsLocked = false;  // the league password has not been given in this run
    int CurrentTeamRecNo = 0;      // TEAMV3.DAT record of the team shown
    int EditPlayerRecNo = 0;       // PLAYERV2.DAT record the player editor opens on
};

SharedState& shared();

} // namespace vkr::ui
