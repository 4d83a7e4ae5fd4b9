/*
 * Compares each row's Active box and record number with the line slots.
 */
#include "RosterMarks.h"

namespace vkr {

void MarkUnassignedPlayers(Roster& roster, const LineSlots& lineSlots)
{
    for (int r = RosterFirstPlayerRow; r <= roster.lastRow(); ++r) {
        RosterRow& row = roster.row(r);
        const bool marked = row.back == colours::Yellow;
        if (row.active && row.value(ColPosRank) == 6)
            continue;
        if (row.active && !lineSlots.contains(row.recNo())) {
            row.back = colours::Yellow;
        } else if (marked) {
            // Only rows that were yellow are reset, so other rows keep an injured player's red.
            row.boxBack = row.back = stripeColour(r);
        }
    }
}

} // namespace vkr
