#pragma once
// What the shown team's boxes hold for a team record: every box of the Team
// Data and Strategies pages, the shift and forecheck boxes, the computed
// boxes and the list selections.

#include "TeamForm.h"
#include "common/TeamRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace vkr {

struct TeamDisplay {
    TeamForm form;
    // A background index beyond the list is reduced once by the list's
    // length; showing the team then writes the reduced number back into the
    // record's BackColor field. This is that field's new content, when it
    // changes.
    std::optional<std::string> backColorRewrite;
};

// divisionItemData: the division list's entries' ItemData in list order
// (the last entry being "(None)"). goalieItemData: the starting-goalie
// list's entries' record numbers.
TeamDisplay teamFormFromRecord(const TeamRecord& rec, const std::vector<int>& divisionItemData,
                               const std::vector<int>& goalieItemData);

// The record's line lineSlots in grid order (C, LW, RW, LD, RD).
LineSlotTable lineSlotsFromRecord(const TeamRecord& rec);

} // namespace vkr
