#pragma once
// The roster after the pop-up's Release: the player's row leaves the grid,
// the rest are sorted again by penalty minutes, name and Active box, and the
// unassigned players marked again. His line slots stay as they are.

#include "LineSlots.h"
#include "Roster.h"

namespace vkr {

// Removes player row `row` (2 .. the last row; anything else changes
// nothing). Returns true when a row was removed.
bool removeReleasedRow(Roster& roster, int row, const LineSlots& lineSlots);

} // namespace vkr
