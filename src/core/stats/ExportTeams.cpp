// The two team writers: delimited lines and 192-byte records. The player
// file is read once and summed per team, not once for every team.

#include "stats/StatsExport.h"

#include "stats/ScratchFile.h"
#include "stats/TeamExportColumns.h"

namespace vkr {

namespace {

// Every team in file order, as put by appendLine; returns the count.
template <class AppendLine>
int writeTeams(const League& league, const ExportOptions& o, ScratchFile& file, AppendLine&& appendLine)
{
    const TeamTotalsTable totals(league, o.gameStats);
    int count = 0;
    league.forEachTeam([&](int, const TeamRecord& t) {
        file.appendBuilt([&](std::string& out) { appendLine(out, TeamLine(t, o.gameStats, totals.of(t.TeamCode()))); });
        ++count;
    });
    return count;
}

} // namespace

int ExportTeamsDelimited(const League& league, const ExportOptions& o)
{
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        if (o.headers) {
            std::string header;
            appendHeaderNames(header, delimitedTeamColumns(), o.separator);
            file.append(header + "\r\n");
        }
        return writeTeams(league, o, file, [&](std::string& line, const TeamLine& tl) {
            appendValues(line, delimitedTeamColumns(), tl, o.separator, false, o.gameStats ? nullptr : "0");
            line += "\r\n";
        });
    });
}

int ExportTeamsFixed(const League& league, const ExportOptions& o)
{
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        return writeTeams(league, o, file, [&](std::string& record, const TeamLine& tl) {
            appendRecord(record, fixedTeamFields(), tl, o.gameStats ? nullptr : " 0");
        });
    });
}

} // namespace vkr
