#pragma once
// The columns of the two team export formats, one table each.

#include "stats/ExportColumns.h"
#include "stats/TeamTotals.h"

#include "common/TeamRecord.h"

#include <span>
#include <string>

namespace vkr {

// A team with the statistics block the export uses and its players' totals.
struct TeamLine {
    TeamLine(const TeamRecord& record, bool gameStats, const TeamTotals& totals);
    const TeamRecord& t;
    TeamStatBlock b;
    const TeamTotals& tot;
};

// Situational columns are written as a zero ("0", or " 0" in the fixed
// record) with the real-life statistics.
using TeamColumn = ExportColumn<TeamLine>;
using TeamExportField = ExportField<TeamLine>;

// The delimited file's 50 columns.
std::span<const TeamColumn> delimitedTeamColumns();
// The 192-byte record's fields before its CR LF.
std::span<const TeamExportField> fixedTeamFields();
inline constexpr std::size_t FixedTeamRecordLength = 192;

} // namespace vkr
