#pragma once
// Sorting the team file, or the player file with its index, as a whole-file
// rewrite. Player record numbers are what the teams' line slots hold, so a
// player sort renumbers every slot of every team from one old-to-new map.
// The new files replace the old ones crash-safely (FileSetReplace.h) and the
// league is opened again on the new files. Only the counted records move:
// each file's header, records past the count and a cut-off record at its end
// stay byte for byte.

#include "FileSortOrder.h"
#include "common/FileSetReplace.h"
#include "common/League.h"

#include <vector>

namespace vkr {

// Sorts PLAYERV2.DAT and PLAYER.NDX and renumbers the slots in TEAMV3.DAT.
// Returns the number of players sorted; with none, nothing is written.
// Failures throw: a ReplaceError that did not commit leaves the old files
// (the league is open on them again); one that committed has been finished
// by opening the league again, so the sort returns normally.
int sortPlayerFiles(League& league, PlayerSort kind, ReplaceSteps& steps = systemReplaceSteps());

// Sorts TEAMV3.DAT. Returns the number of teams; with none, nothing is
// written.
int sortTeamFile(League& league, TeamSort kind, ReplaceSteps& steps = systemReplaceSteps());

// Every player slot of every team that names a player record moves to that
// player's new number; oldToNew[old] is the new number (index 2 .. count + 1).
// Slots naming no player record (0 and stray values) stay.
void renumberLineSlots(std::vector<TeamRecord>& teams, const std::vector<int>& oldToNew);

} // namespace vkr
