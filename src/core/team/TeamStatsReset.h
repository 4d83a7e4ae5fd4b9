#pragma once
// Two services of the league tools: clearing a team's league-play statistics
// (and, when asked, its lines), and the strategy a new team starts with.

#include "common/TeamRecord.h"

namespace vkr {

class League;

// League-play statistics, situational records, longest streak and Last 10
// cleared; with clearLines every player and goalie slot of the nine lines
// too. The current streak, real-life and third statistics, strategy and
// reserved bytes are kept.
void zeroTeamStats(TeamRecord& rec, bool clearLines);
// The same on team record recNo of the open league, read and written whole.
void ZeroTeamStats(League& league, int recNo, bool clearLines);

// Forechecking, shifts, margins, late-period minutes and goalie-pull times
// of a new team; nothing else is touched.
void SetDefaultTeamStrategy(TeamRecord& rec);

} // namespace vkr
