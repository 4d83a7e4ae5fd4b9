#pragma once
// Sorting the roster rows by up to three columns, and the title-click state
// that picks those columns.

#include "Roster.h"

#include <array>
#include <string_view>

namespace vkr {

enum SortOrder : int { SortNone = 0, SortAscending = 1, SortDescending = 2 };

// Compares texts with ASCII letters folded to one case.
int compareTextNoCase(std::string_view a, std::string_view b);

// Stable sort of every player row by keys[0], then keys[1], then keys[2].
// Numbers compare by value, texts without regard to case; empty cells go
// last in either direction. A key of column 0 or with no order is no key.
// Afterwards every row gets its stripe and injured players their red.
void SortRosters(Roster& roster, const std::array<int, 3>& keys, const std::array<int, 3>& orders);

// The keys of the title-click sort; they outlive the shown team.
struct RosterSortState {
    std::array<int, 3> keys{};    // columns; 0 until the first title click
    std::array<int, 3> orders{};  // SortOrder values

    // A click on grid cell (row, col). Only a title above column 1 sorts: the
    // keys move as the click asks and true is returned; then the caller runs
    // SortRosters with the keys and marks unassigned players again.
    bool titleClick(int row, int col);
};

} // namespace vkr
