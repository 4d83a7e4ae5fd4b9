/*
 * Lays out a fixed 12-row table from the Blocks list: titles in row 0, headings in row 1, the rest
 * left unfilled.
 */
#include "LeagueLeaders.h"

namespace vkr {

namespace {

using Align = ReportCell::Align;

// Only the first count headings are used; the title spans the same number of columns.
struct Block {
    int first;
    const char* title;
    std::array<const char*, 6> headings;
    int count;
};
// Columns count from 1: the blocks take 1 to 6, 8 to 11 and 13 to 16, and the narrow columns 7 and
// 12 separate them.
constexpr Block Blocks[] = {
    {1, "Points", {"Player", "Team", "GP", "G", "A", "PTS"}, 6},
    {8, "Goals", {"Player", "Team", "GP", "G", "", ""}, 4},
    {13, "Assists", {"Player", "Team", "GP", "A", "", ""}, 4},
};

} // namespace

ReportTable leagueLeadersLayout()
{
    ReportTable t;
    t.columnWidths = {15, 5, 4, 4, 4, 5, 1, 15, 4, 4, 5, 1, 15, 4, 4, 5};
    for (int r = 0; r < 12; ++r)
        t.addRow();
    for (const Block& b : Blocks) {
        ReportCell title = ReportCell::staticText(b.title, Align::Centre, true);
        title.span = b.count;
        title.pointSize = 14;
        t.cell(0, b.first) = title;
        for (int i = 0; i < b.count; ++i)
            t.cell(1, b.first + i) = ReportCell::staticText(
                b.headings[static_cast<std::size_t>(i)], i == 0 ? Align::Left : i == 1 ? Align::Centre : Align::Right,
                true);
    }
    return t;
}

} // namespace vkr
