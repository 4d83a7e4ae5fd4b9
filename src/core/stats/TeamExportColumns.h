#pragma once
// The columns of the two team export formats, one table each.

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

// situational: a won-lost-tied figure of the game-league season, written as
// a zero ("0", or " 0" in the fixed record) with the real-life statistics.
// Each value is appended to the line being built.
using TeamValue = void (*)(const TeamLine&, std::string& out);
struct TeamColumn {
    const char* header;
    TeamValue value;
    bool situational = false;
};
struct TeamField {
    std::size_t width;
    TeamValue value;
    bool situational = false;
};

// The delimited file's 50 columns.
std::span<const TeamColumn> delimitedTeamColumns();
// The 192-byte record's fields before its CR LF.
std::span<const TeamField> fixedTeamFields();
inline constexpr std::size_t FixedTeamRecordLength = 192;

} // namespace vkr
