#pragma once
// The team leaders page: every team ranked by its league-play record, with
// its rates, the header row white on black and the team rows banded.

#include "ReportTable.h"
#include "Standings.h"

#include <string>
#include <vector>

namespace vkr {

inline constexpr std::uint32_t LightGrey = 0xE0E0E0;

// A quotient of minutes as "M:SS"; seconds of 59.5 or more carry into the
// minutes, so 60 is never shown.
std::string minutesAndSeconds(double minutes);

// teams: records 2 to NumTeams + 1 in file order. Row 0 is the header row.
ReportTable buildTeamLeaders(const std::vector<NumberedTeam>& teams);

} // namespace vkr
