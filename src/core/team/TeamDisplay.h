#pragma once
// What the shown team's boxes hold for a team record: every box of the Team
// Data and Strategies pages, the shift and forecheck boxes, the computed
// boxes and the list selections.

#include "TeamForm.h"
#include "common/TeamRecord.h"
#include "lines/RosterBuild.h"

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
// (the last entry being "(None)"). goalies: the starting-goalie list of the
// shown roster. The lines grid is filled by showTeamLines (lines/).
TeamDisplay teamFormFromRecord(const TeamRecord& rec, const std::vector<int>& divisionItemData,
                               const std::vector<GoalieEntry>& goalies);

} // namespace vkr
