#pragma once
// The four statistics export writers. Each writes the scratch file in the
// league directory afresh and returns the number of players or teams written
// (a header line is not counted). A failure throws ExportError after the
// scratch file has been closed and removed; the league files are only read.

#include "stats/ExportOptions.h"

#include "common/League.h"

namespace vkr {

int ExportPlayersDelimited(const League& league, const ExportOptions& options);
int ExportPlayersFixed(const League& league, const ExportOptions& options);
int ExportTeamsDelimited(const League& league, const ExportOptions& options);
int ExportTeamsFixed(const League& league, const ExportOptions& options);

// The writer the window's choices name.
int runStatsExport(const League& league, const ExportOptions& options);

} // namespace vkr
