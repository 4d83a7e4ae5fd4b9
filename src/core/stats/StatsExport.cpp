/*
 * Picks one of four export writers from two choices, teams or players and fixed or delimited, and
 * returns its count.
 */
#include "StatsExport.h"

namespace vkr {

std::string exportScratchPath(const std::string& leagueDir) { return leagueDir + "/" + ExportScratchName; }

int runStatsExport(const League& league, const ExportOptions& o)
{
    if (o.teams)
        return o.fixedWidth ? ExportTeamsFixed(league, o) : ExportTeamsDelimited(league, o);
    return o.fixedWidth ? ExportPlayersFixed(league, o) : ExportPlayersDelimited(league, o);
}

} // namespace vkr
