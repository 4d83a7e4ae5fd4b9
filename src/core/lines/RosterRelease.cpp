#include "RosterRelease.h"

#include "RosterColumns.h"
#include "RosterMarks.h"
#include "RosterSort.h"

namespace vkr {

bool removeReleasedRow(Roster& roster, int row, const LineSlots& lineSlots)
{
    if (!roster.isPlayerRow(row))
        return false;
    roster.rows.erase(roster.rows.begin() + (row - RosterFirstPlayerRow));
    // Every remaining row takes part in the sort, whatever the row count
    // remembered from the last display.
    SortRosters(roster, {ColPIM, ColPlayer, ColActive}, {SortAscending, SortAscending, SortAscending});
    MarkUnassignedPlayers(roster, lineSlots);
    return true;
}

} // namespace vkr
