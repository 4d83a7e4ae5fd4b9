#pragma once
// The order every box score lists penalties in: calls made at the same
// moment (period and time) by side byte, and within a side by player slot,
// so repeated calls against one player stand next to each other and can be
// added into one entry. Calls at one moment that the record keeps apart
// stay apart. The builders put a copy of the events in order, never the
// caller's game.

#include "boxscore/GameRecord.h"

#include <array>
#include <span>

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

// The events in use of a game, copied out of it, in the listing order: what
// a build lists without changing the game it was given.
class CollatedPenalties {
public:
    explicit CollatedPenalties(const GameRecord& game);
    int count() const { return count_; }
    // Event n, from 1, as GameRecord::Penalties numbers them.
    const PenaltyEventBlock& at(int n) const { return events_[static_cast<std::size_t>(n - 1)]; }

private:
    std::array<PenaltyEventBlock, GameRecord::MaxEvents> events_;
    int count_ = 0;
};

} // namespace vkr
