#pragma once
// The profile printout's sheet from what the team pages show: the boxes'
// texts and list choices (unsaved edits included), the roster rows and the
// lines grid as shown, with the names the lists show for colours, division
// and starting goalie.

#include "lines/LinesGrid.h"
#include "lines/ProfilePrintout.h"
#include "lines/RosterBuild.h"
#include "common/LeagueRecord.h"
#include "team/TeamForm.h"

#include <vector>

namespace vkr {

// leagueName: the League Data tab's name box. team: the shown team's record
// as last read or saved.
ProfileSheet profileSheet(const TeamForm& form, const std::string& leagueName, const LeagueRecord& league,
                          const Roster& roster, const LinesGrid& lines, const std::vector<GoalieEntry>& goalies,
                          const TeamRecord& team);

} // namespace vkr
