// The two player writers: delimited lines and 180-byte records.

#include "stats/StatsExport.h"

#include "stats/PlayerExportColumns.h"
#include "stats/ScratchFile.h"

namespace vkr {

namespace {

// Each selected player in file order, as put by appendLine; returns the count.
template <class AppendLine>
int writePlayers(const League& league, const ExportOptions& o, ScratchFile& file, AppendLine&& appendLine)
{
    // The scope and team code are worked out once here, before the loop, and then tested against
    // each record.
    const PlayerSelection selected(o);
    int count = 0;
    league.forEachPlayer([&](int, const PlayerRecord& p) {
        // A player outside the selection adds neither a line nor a count, so the returned number
        // is that of the records written, without the header line.
        if (!selected(p))
            return;
        // The PlayerLine is a temporary that lives until appendLine returns; appendLine must not
        // keep a reference to it.
        file.appendBuilt([&](std::string& out) { appendLine(out, PlayerLine(p, o.gameStats, o.separator)); });
        ++count;
    });
    return count;
}

} // namespace

int ExportPlayersDelimited(const League& league, const ExportOptions& o)
{
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        if (o.headers) {
            std::string header;
            appendHeaderNames(header, delimitedPlayerColumns(), o.separator);
            // The rating names follow the standard names, just as the rating values follow the
            // standard values in each line below. Both tests of tSwitch must stay alike, or names
            // and values no longer line up.
            if (o.tSwitch)
                appendHeaderNames(header, delimitedPlayerRatingColumns(), o.separator);
            file.append(header + "\r\n");
        }
        return writePlayers(league, o, file, [&](std::string& line, const PlayerLine& pl) {
            appendValues(line, delimitedPlayerColumns(), pl, o.separator, true);
            if (o.tSwitch)
                appendValues(line, delimitedPlayerRatingColumns(), pl, o.separator, true);
            line += "\r\n";
        });
    });
}

int ExportPlayersFixed(const League& league, const ExportOptions& o)
{
    return writeScratchFile(exportScratchPath(league.directory()), [&](ScratchFile& file) {
        return writePlayers(league, o, file, [&](std::string& record, const PlayerLine& pl) {
            // The layout comes from the field table alone: the headers, separator and tSwitch
            // options add nothing to the fixed record.
            appendRecord(record, fixedPlayerFields(), pl);
        });
    });
}

} // namespace vkr
