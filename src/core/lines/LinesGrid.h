#pragma once
// The lines grid: the slots and the text each cell shows. A cell keeps the
// roster name it was given when written; sorting the roster later does not
// rewrite it.

#include "LineSlots.h"
#include "Roster.h"

#include <array>
#include <optional>
#include <string>

namespace vkr {

// Shown for a slot whose player is on no roster row.
inline const std::string NonRosterText = "**NON-ROSTER**";

struct LineCell {
    int line = 0;
    int slot = 0;
    friend bool operator==(const LineCell&, const LineCell&) = default;
};

class LinesGrid {
public:
    LineSlots lineSlots;

    // Empty text outside the table.
    const std::string& text(int line, int slot) const;
    void setCell(int line, int slot, std::int16_t recNo, std::string text);
    // Every slot 0 and every cell empty.
    void clear();

private:
    std::array<std::array<std::string, NumSlots>, NumLines> text_;
};

// The text of a slot holding recNo: empty for 0, the name of the last roster
// row carrying recNo, otherwise NonRosterText (also for numbers that are no
// player record at all).
std::string lineCellText(int recNo, const Roster& roster);

// Fills the grid from the team's lines for the roster as now shown. The
// caller marks unassigned players afterwards.
void showTeamLines(LinesGrid& grid, const TeamRecord& team, const Roster& roster);

// The "." key and the pop-up's Clear Cell: empties the cell and its slot and
// marks the roster again. Returns true (the team has changed) for any cell of
// the table.
bool ClearLinesCell(LinesGrid& grid, int line, int slot, Roster& roster);
inline constexpr char ClearCellKey = '.';

// The player a slot holds (for the double click's summary, the pop-up and the
// start of a drag): nothing for an empty slot.
std::optional<int> slotPlayer(const LinesGrid& grid, int line, int slot);

} // namespace vkr
