#pragma once
// The order every box score lists penalties in: calls made at the same
// moment (period and time) by side byte, and within a side by player slot,
// so repeated calls against one player stand next to each other and can be
// added into one entry. Calls at one moment that the record keeps apart
// stay apart. The work is done in the caller's copy of the game.

#include "boxscore/GameRecord.h"

namespace vkr {

// Sort keys of SortPenalties.
inline constexpr int SortBySide = 1;   // Team, as an unsigned byte
inline constexpr int SortByPlayer = 3; // Player, as a signed 16-bit slot

// Stable ascending sort (a two-way bubble sort, swapping only on a strictly
// greater key) of penalty events first..last, positions from 1. Any other
// mode, or a range outside the events in use, leaves them as they are.
void SortPenalties(GameRecord& game, int mode, int first, int last);

// Puts the events in use in the listing order (see above); the chronology of
// the record is kept otherwise.
void CollatePenalties(GameRecord& game);

} // namespace vkr
