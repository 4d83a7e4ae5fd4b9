// The two team writers: delimited lines and 192-byte records. The player
// file is read once and summed per team, not once for every team.

#include "stats/StatsExport.h"

#include "stats/ExportText.h"
#include "stats/ScratchFile.h"
#include "stats/TeamExportColumns.h"

namespace vkr {

int ExportTeamsDelimited(const League& league, const ExportOptions& o)
{
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        std::string line;
        if (o.headers) {
            for (const TeamColumn& c : delimitedTeamColumns()) {
                if (!line.empty())
                    line += o.separator;
                line += c.header;
            }
            line += "\r\n";
            file.append(line);
        }
        const TeamTotalsTable totals(league, o.gameStats);
        int count = 0;
        league.forEachTeam([&](int, const TeamRecord& t) {
            const TeamLine tl(t, o.gameStats, totals.of(t.TeamCode()));
            line.clear();
            bool first = true;
            for (const TeamColumn& c : delimitedTeamColumns()) {
                if (!first)
                    line += o.separator;
                first = false;
                if (c.situational && !o.gameStats)
                    line += '0';
                else
                    c.value(tl, line);
            }
            line += "\r\n";
            file.append(line);
            ++count;
        });
        return count;
    });
}

int ExportTeamsFixed(const League& league, const ExportOptions& o)
{
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        const TeamTotalsTable totals(league, o.gameStats);
        std::string record;
        int count = 0;
        league.forEachTeam([&](int, const TeamRecord& t) {
            const TeamLine tl(t, o.gameStats, totals.of(t.TeamCode()));
            record.clear();
            for (const TeamField& f : fixedTeamFields()) {
                const std::size_t start = record.size();
                if (f.situational && !o.gameStats)
                    record += " 0";
                else
                    f.value(tl, record);
                fitField(record, start, f.width);
            }
            record += "\r\n";
            file.append(record);
            ++count;
        });
        return count;
    });
}

} // namespace vkr
