#pragma once
// Tools > Display Fatigue Minutes by Position: the game fatigue of the players
// in the five even-strength lines, summed per position.

#include "LineSlots.h"
#include "common/League.h"
#include "common/MessageText.h"

#include <array>
#include <cstdint>
#include <functional>

namespace vkr {

// Seconds per slot C, LW, RW, LD, RD; wide enough for any sum of Integers.
using FatigueTotals = std::array<std::int64_t, NumSlots>;

// Lines 1 to 5, slots in the order C, LW, RW, LD, RD: each player is counted
// once, in the first slot met. gameFatigue gives a player's seconds.
FatigueTotals fatigueByPosition(const LineSlots& slots, const std::function<int(int recNo)>& gameFatigue);
// The same, reading the players of the open league; a slot that names no
// player record of the league adds nothing.
FatigueTotals fatigueByPosition(const LineSlots& slots, const League& league);

// The message box: one line per position ("C:", tab, blank, minutes, ":",
// two-digit seconds), a blank line and the footnote; OK and Cancel.
MessageText fatigueMessage(const FatigueTotals& totals);

} // namespace vkr
