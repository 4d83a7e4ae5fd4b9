#pragma once
// The counts panel beside the roster: active, inactive and all players per
// position group, with the active counts turning red at the dress limits.

#include "Roster.h"

#include <array>
#include <string>

namespace vkr {

struct GroupCount {
    int active = 0;
    int inactive = 0;
    int total() const { return active + inactive; }
    // Captions of the ACT, INA and TOT labels: the number after one blank.
    std::array<std::string, 3> captions() const;
    // Colour of the ACT label and of the row title.
    WinColour colour = colours::Black;
};

struct RosterCounts {
    GroupCount forwards, defence, goalies, total;
};

// The dress limits: active forwards, defence, goalies and players at which
// the group's ACT count turns red.
inline constexpr int ForwardLimit = 13, DefenceLimit = 7, GoalieLimit = 3, TotalLimit = 21;

// Counts by the "Pos" column (C, LW, RW / LD, RD / G, exact); other positions
// are counted nowhere, not even in the total.
RosterCounts UpdateRosterCounts(const Roster& roster);

} // namespace vkr
