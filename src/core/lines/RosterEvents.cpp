/*
 * Carries out the roster's mouse commands on the Active box. The double click and the pop-up item
 * both end in setRosterActive, which alone changes the row and then refreshes the yellow marks.
 */
#include "RosterEvents.h"

#include "RosterMarks.h"
#include "common/TextRoutines.h"

namespace vkr {

bool setRosterActive(Roster& roster, int row, bool active, const LineSlots& lineSlots)
{
    // The row test must come first, since row() throws outside the player rows. An unchanged box
    // returns false, so the team does not count as changed.
    if (!roster.isPlayerRow(row) || roster.row(row).active == active)
        return false;
    RosterRow& r = roster.row(row);
    r.setActive(active);
    MarkUnassignedPlayers(roster, lineSlots);
    return true;
}

bool rosterDoubleClick(Roster& roster, int row, int col, const LineSlots& lineSlots)
{
    if (col < ColPlayer || !roster.isPlayerRow(row))
        return false;
    return setRosterActive(roster, row, !roster.row(row).active, lineSlots);
}

bool ToggleRosterPlayerActive(Roster& roster, int row, const LineSlots& lineSlots)
{
    if (!roster.isPlayerRow(row) || isBlankText(roster.row(row).name))
        return false;
    return setRosterActive(roster, row, !roster.row(row).active, lineSlots);
}

std::string activeMenuCaption(const Roster& roster, int row)
{
    return roster.isPlayerRow(row) && roster.row(row).active ? "Set In&active" : "Set &Active";
}

bool rosterCellTakesPlayerCommand(const Roster& roster, int row, int col)
{
    return col >= ColPlayer && col <= RosterLastCol && roster.isPlayerRow(row);
}

} // namespace vkr
