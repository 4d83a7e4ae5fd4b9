#pragma once
// Building the shown team's roster rows and goalie list from the player file.

#include "Roster.h"
#include "common/League.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// One roster row for player recNo, in file order and not yet coloured.
RosterRow makeRosterRow(int recNo, const PlayerRecord& player);

// An entry of the starting-goalie list: the name as the roster shows it and
// the player's record number.
struct GoalieEntry {
    std::string name;
    int recNo = 0;
    friend bool operator==(const GoalieEntry&, const GoalieEntry&) = default;
};

struct TeamRoster {
    Roster roster;                     // sorted by primary slot, name, Active box
    std::vector<GoalieEntry> goalies;  // in name order
};

// Every player whose three-character team code equals code exactly (a code
// of any other length, or holding a NUL, matches nobody), read in one pass
// over the player file. The rows come sorted and striped as the grid first
// shows them.
TeamRoster buildTeamRoster(const League& league, std::string_view code);

// The goalie list's entry for a record number (the starting goalie); -1 when
// none carries it.
int goalieIndex(const std::vector<GoalieEntry>& goalies, int recNo);

} // namespace vkr
