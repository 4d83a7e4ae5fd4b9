#pragma once
// The yellow mark of an active skater who stands in no line slot.

#include "LineSlots.h"
#include "Roster.h"

namespace vkr {

// Marks every active skater in none of the 45 slots yellow over columns
// 2..30 and gives a marked row that no longer qualifies its stripe back
// (which covers an injured row's red until the next sort). Goalies (primary
// slot 6) are never marked.
void MarkUnassignedPlayers(Roster& roster, const LineSlots& lineSlots);

} // namespace vkr
