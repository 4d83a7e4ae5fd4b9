#pragma once
// Dropping a player on the lines grid, from the roster or from another cell,
// decided without touching anything; placeInLines then applies an accepted
// drop. A drop from another cell copies: the source keeps its player.

#include "LinesGrid.h"
#include "Roster.h"
#include "common/MessageText.h"
#include "common/PlayerReader.h"

#include <optional>
#include <string>

namespace vkr {

// The cell under a point of the lines grid. Every row is taken to be as high
// as row 1 and every column as wide as column 1; a point below the last line
// or right of the last slot lands on them. Lengths in any one unit; gridLine
// is the width of a grid line in that unit.
struct LinesGeometry {
    double titleRowHeight, rowHeight, titleColWidth, colWidth, gridLine;
};
struct PointedCell {
    LineCell cell;
    bool onTitle = false;  // above the first line or left of the first slot
};
PointedCell lineCellAt(double x, double y, const LinesGeometry& g);

struct DropRequest {
    bool fromLines = false;  // dragged from a lines cell, otherwise from a roster row
    LineCell source;         // the dragged lines cell
    int rosterRow = 0;       // the dragged roster grid row
    PointedCell target;
    bool ignoreErrors = false;  // the Ignore Errors option
};

struct LinePlacement {
    LineCell cell;
    int recNo = 0;
    std::string name;
};

enum class DropOutcome {
    Nothing,  // nothing changes and nothing is shown
    Refused,  // show message (OK); nothing changes
    Confirm,  // ask message (OK / Cancel); on OK placeInLines(placement)
    Place,    // placeInLines(placement)
};

struct DropDecision {
    DropOutcome outcome = DropOutcome::Nothing;
    MessageText message;
    LinePlacement placement;
};

DropDecision decideDrop(const DropRequest& request, const LinesGrid& grid, const Roster& roster,
                        const PlayerReader& read);

// Writes the player into the cell, marks the roster again and returns true:
// the team has changed. A player already in the cell is replaced.
bool placeInLines(LinesGrid& grid, Roster& roster, const LinePlacement& placement);

// A press on a lines cell starts a drag when the cell holds a player, unless
// Shift alone is held.
bool linesDragStarts(const LinesGrid& grid, LineCell pressed, bool shiftAlone);

} // namespace vkr
