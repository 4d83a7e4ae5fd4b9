#pragma once
// What the roster grid's mouse events do. Each function that changes the
// roster returns true when the shown team has changed (TeamDirty); the
// window then shows UpdateRosterCounts and the rows' colours again.

#include "LineSlots.h"
#include "Roster.h"

#include <string>

namespace vkr {

// The Active box of a player row was set to active by a click on it.
bool setRosterActive(Roster& roster, int row, bool active, const LineSlots& lineSlots);
// A double click on a cell from column 2 and row 2 on flips that row's box.
bool rosterDoubleClick(Roster& roster, int row, int col, const LineSlots& lineSlots);
// The pop-up's active item: flips the box of the row when it names a player.
bool ToggleRosterPlayerActive(Roster& roster, int row, const LineSlots& lineSlots);
// Caption of the pop-up's active item for the row's box.
std::string activeMenuCaption(const Roster& roster, int row);

// A press or right click on cell (row, col) starts a drag or opens the
// pop-up only on a player's cells from column 2 on.
bool rosterCellTakesPlayerCommand(const Roster& roster, int row, int col);

} // namespace vkr
