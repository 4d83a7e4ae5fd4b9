// The two player writers: delimited lines and 180-byte records.

#include "stats/StatsExport.h"

#include "stats/PlayerExportColumns.h"
#include "stats/ScratchFile.h"

#include "stats/ExportText.h"

namespace vkr {

namespace {

void appendHeader(std::string& line, std::span<const PlayerColumn> columns, char sep)
{
    for (const PlayerColumn& c : columns) {
        if (!line.empty())
            line += sep;
        line += c.header;
    }
}

} // namespace

int ExportPlayersDelimited(const League& league, const ExportOptions& o)
{
    const PlayerSelection selected(o);
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        std::string line;
        if (o.headers) {
            appendHeader(line, delimitedPlayerColumns(), o.separator);
            if (o.tSwitch)
                appendHeader(line, delimitedPlayerRatingColumns(), o.separator);
            line += "\r\n";
            file.append(line);
        }
        int count = 0;
        league.forEachPlayer([&](int, const PlayerRecord& p) {
            if (!selected(p))
                return;
            const PlayerLine pl(p, o.gameStats, o.separator);
            line.clear();
            for (const PlayerColumn& c : delimitedPlayerColumns())
                (c.value(pl, line), line += o.separator);
            if (o.tSwitch)
                for (const PlayerColumn& c : delimitedPlayerRatingColumns())
                    (c.value(pl, line), line += o.separator);
            line += "\r\n";
            file.append(line);
            ++count;
        });
        return count;
    });
}

int ExportPlayersFixed(const League& league, const ExportOptions& o)
{
    const PlayerSelection selected(o);
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        std::string record;
        int count = 0;
        league.forEachPlayer([&](int, const PlayerRecord& p) {
            if (!selected(p))
                return;
            const PlayerLine pl(p, o.gameStats, o.separator);
            record.clear();
            for (const PlayerField& f : fixedPlayerFields()) {
                const std::size_t start = record.size();
                f.value(pl, record);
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
