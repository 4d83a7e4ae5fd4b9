#pragma once
// The roles of the main window a command family is built with, and the
// parent of its windows and messages. Each window takes only the roles it
// uses; nothing outside the main window includes frmVKRComm.h.

#include "LeagueContext.h"
#include "RosterEdits.h"
#include "RosterQueries.h"
#include "SaveGate.h"
#include "TeamSelection.h"

class QWidget;

namespace vkr::ui {

struct MainWindowLinks {
    LeagueContext& league;
    TeamSelection& teams;
    SaveGate& saving;
    RosterQueries& roster;
    RosterEdits& rosterEdits;
    // The parent of the family's windows and messages.
    QWidget* parent = nullptr;
};

} // namespace vkr::ui
