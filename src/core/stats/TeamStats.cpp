/*
 * Builds a single table holding a block of player rows and a block of goalie rows for one team,
 * each under its own header row. buildTeamStats filters players by trimmed team code, appends
 * their rows, then passes each block's grid range to sortRows, which orders and bands it.
 * SkaterSort keeps click state as keys and orders in the form sortRows takes. Grid rows and
 * columns count from 1 but the arrays behind them from 0, hence the subtractions of one.
 */
#include "TeamStats.h"

#include "TeamLeaders.h"
#include "common/League.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>

namespace vkr {

namespace {

using Align = ReportCell::Align;

struct StatsColumn {
    const char* header;
    int width;
    int decimals;  // -1: a text cell
};
// The order is tied to skaterRow, where column c takes values[c - 3] because columns 1 and 2 are
// text. It is also tied to the column numbers used as sort keys, so moving an entry means changing
// all of them.
constexpr std::array<StatsColumn, 25> SkaterColumns = {{
    {"Player", 12, -1}, {"POS", 4, -1}, {"GP", 4, 0},   {"G", 4, 0},    {"A", 4, 0},    {"PTS", 4, 0},
    {"PIM", 4, 0},      {"+/-", 4, 0},  {"PPG", 4, 0},  {"SHG", 4, 0},  {"GWG", 4, 0},  {"GTG", 4, 0},
    {"SHT", 4, 0},      {"SHT%", 5, 1}, {"FO", 4, 0},   {"FO%", 5, 1},  {"PAS", 4, 0},  {"PAS%", 5, 1},
    {"COR", 4, 0},      {"COR%", 5, 1}, {"FGT", 4, 0},  {"FGT%", 5, 1}, {"HIT", 4, 0},  {"BS", 4, 0},
    {"MP/G", 5, 1},
}};
// The simple layout is the first 14 columns, ending with SHT%; a column inserted before that point
// would push SHT% out.
constexpr int SimpleColumns = 14;
// The widths stay 0 because buildTeamStats takes the grid's widths from SkaterColumns alone.
constexpr std::array<StatsColumn, 12> GoalieColumns = {{
    {"Goalie", 0, -1}, {"GP", 0, 0}, {"MP", 0, 0}, {"GA", 0, 0},  {"W", 0, 0},  {"L", 0, 0},
    {"T", 0, 0},       {"GAA", 0, 2}, {"ENG", 0, 0}, {"SHT", 0, 0}, {"SA", 0, 0}, {"SV%", 0, 3},
}};

// A whole below 1 gives 0 instead of a division by zero; 3 goals on 12 shots give 25.
double pct(double part, double whole) { return whole >= 1 ? 100 * part / whole : 0; }


template <std::size_t N>
void headerRow(ReportTable& t, std::size_t row, const std::array<StatsColumn, N>& cols, int count)
{
    // The array size tells the two tables apart: the skater table has two left-aligned text
    // columns, the goalie table one. Two tables of equal size would break this test.
    for (int c = 1; c <= count; ++c)
        t.cell(row, c) = ReportCell::staticText(cols[static_cast<std::size_t>(c - 1)].header,
                                                c >= (N == SkaterColumns.size() ? 3 : 2) ? Align::Right : Align::Left);
    t.setRowColours(row, 0xFFFFFF, 0x000000, true);
}

void skaterRow(ReportTable& t, std::size_t row, const PlayerRecord& p, int count)
{
    const PlayerStatBlock s = p.GameStats();
    // Sums are kept wide, so no count wraps.
    const long long fo = static_cast<long long>(s.FOW()) + s.FOL();
    const long long pas = static_cast<long long>(s.PassCmp()) + s.PassInc();
    const long long cor = static_cast<long long>(s.CornersWon()) + s.CornersLost();
    const long long fgt = static_cast<long long>(s.FightsWon()) + s.FightsLost() + s.FightsDrawn();
    // The first value belongs to column 3. A drawn fight counts as half a win: 2 won, 1 lost and 1
    // drawn give 2.5 of 4, or 62.5.
    const double values[] = {
        double(s.GP()), double(s.Goals()), double(s.Assists()), double(s.Points()), double(s.PIM()),
        double(s.PlusMinus()), double(s.PPG()), double(s.SHG()), double(s.GWG()), double(s.GTG()), double(s.SOG()),
        pct(s.Goals(), s.SOG()), double(fo), pct(s.FOW(), double(fo)), double(pas), pct(s.PassCmp(), double(pas)),
        double(cor), pct(s.CornersWon(), double(cor)), double(fgt),
        pct(s.FightsWon() + 0.5 * s.FightsDrawn(), double(fgt)), double(s.Hits()), double(s.BlockedShots()),
        s.GP() ? double(s.Mins()) / s.GP() : 0,
    };
    t.cell(row, 1) = ReportCell::textCell(FormatPlayerName(p.LastName(), 1));
    // Cutting at the first NUL keeps bytes behind it out of the cell; without a NUL, find returns
    // npos and the whole field is kept.
    t.cell(row, 2) = ReportCell::textCell(TrimNull(p.Position().substr(0, p.Position().find('\0'))));
    for (int c = 3; c <= count; ++c)
        t.cell(row, c) = ReportCell::number(values[c - 3], SkaterColumns[static_cast<std::size_t>(c - 1)].decimals);
}

void goalieRow(ReportTable& t, std::size_t row, const PlayerRecord& p)
{
    const PlayerStatBlock s = p.GameStats();
    const GoalieStatBlock g = p.GameGoalie();
    const double values[] = {double(s.GP()), double(s.Mins()), double(g.GoalsAgainst()), double(g.W()),
                             double(g.L()), double(g.T()), readNumber(g.GAAvg()), double(g.EN()), double(g.ShO()),
                             double(g.Saves()), readNumber(g.SvPct())};
    t.cell(row, 1) = ReportCell::textCell(FormatPlayerName(p.LastName(), 1));
    for (int c = 2; c <= 12; ++c)
        t.cell(row, c) = ReportCell::number(values[c - 2], GoalieColumns[static_cast<std::size_t>(c - 1)].decimals);
}

// Compares two cells of one column: numbers by value, texts by their text.
int compareCells(const ReportCell& a, const ReportCell& b)
{
    // Comparing by value puts 9 before 10, which a text comparison would reverse.
    if (a.kind == ReportCell::Kind::Number && b.kind == ReportCell::Kind::Number)
        return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
    return a.text.compare(b.text);
}

// SortNone turns into ascending, which does no harm while its key is 0, since sortRows skips such
// keys.
SortOrder turned(SortOrder o) { return o == SortAscending ? SortDescending : SortAscending; }

} // namespace

void SkaterSort::headerClicked(int col)
{
    if (col == keys[0]) {
        orders[0] = turned(orders[0]);
        return;
    }
    // The shift starts at the last slot so that no key is overwritten before it is copied. With
    // keys 6, 4, 3 ordered descending, descending, ascending, a click on 5 gives 5, 6, 4 ordered
    // descending, ascending, ascending.
    keys[2] = keys[1];
    orders[2] = turned(orders[1]);
    keys[1] = keys[0];
    orders[1] = turned(orders[0]);
    keys[0] = col;
    orders[0] = col == 1 || col == 2 ? SortAscending : SortDescending;
}

void sortRows(ReportTable& table, int first, int last, const std::array<int, 3>& keys,
              const std::array<SortOrder, 3>& orders)
{
    // A team without players gives the range 2..1, which ends here.
    if (first < 1 || last > static_cast<int>(table.rows.size()) || last < first)
        return;
    const int columns = table.columnCount();
    // Rows equal on all keys keep their previous order, because the sort is stable.
    std::stable_sort(table.rows.begin() + first - 1, table.rows.begin() + last, [&](const auto& a, const auto& b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] < 1 || keys[k] > columns || orders[k] == SortNone)
                continue;  // no key
            const std::size_t c = static_cast<std::size_t>(keys[k] - 1);
            const int cmp = compareCells(a[c], b[c]);
            if (cmp != 0)
                return orders[k] == SortAscending ? cmp < 0 : cmp > 0;
        }
        return false;
    });
    // Colours are set after sorting because they belong to the grid position, not to the player:
    // row 2 is white, row 3 grey.
    for (int r = first; r <= last; ++r)
        table.setRowColours(static_cast<std::size_t>(r - 1), 0x000000, r % 2 == 1 ? LightGrey : 0xFFFFFF, false);
}

std::vector<PlayerRecord> teamPlayers(const League& league, const std::string& code)
{
    std::vector<PlayerRecord> out;
    league.forEachPlayer([&](int, const PlayerRecord& p) {
        if (trimBlanks(p.TeamCode()) == code)
            out.push_back(p);
    });
    return out;
}

TeamStatsBuild buildTeamStats(const std::vector<PlayerRecord>& players, const std::string& code, bool detailed)
{
    TeamStatsBuild b;
    ReportTable& t = b.table;
    t.gridLines = false;
    const int count = detailed ? static_cast<int>(SkaterColumns.size()) : SimpleColumns;
    for (int c = 0; c < count; ++c)
        t.columnWidths.push_back(SkaterColumns[static_cast<std::size_t>(c)].width);

    headerRow(t, t.addRow(), SkaterColumns, count);
    // Only the player's code is trimmed, so the code passed in must already be without surrounding
    // blanks.
    auto onTeam = [&](const PlayerRecord& p) { return trimBlanks(p.TeamCode()) == code; };
    for (const PlayerRecord& p : players)
        if (onTeam(p))
            skaterRow(t, t.addRow(), p, count);
    // Taken before the blank rows and the goalie block are added, so rows 2 to lastSkaterRow hold
    // players only.
    b.lastSkaterRow = static_cast<int>(t.rows.size());
    // Points first, then goals; on a tie in both, fewer games played ranks higher.
    sortRows(t, 2, b.lastSkaterRow, {6, 4, 3}, {SortDescending, SortDescending, SortAscending});

    t.addRow();
    t.addRow();
    headerRow(t, t.addRow(), GoalieColumns, static_cast<int>(GoalieColumns.size()));
    // With 20 players the second header is grid row 24 and the first goalie row 25.
    const int firstGoalie = static_cast<int>(t.rows.size()) + 1;
    for (const PlayerRecord& p : players)
        if (onTeam(p) && RemoveNulls(p.Position()) == "G")
            goalieRow(t, t.addRow(), p);
    // Lowest GAA first, then most minutes, then name.
    sortRows(t, firstGoalie, static_cast<int>(t.rows.size()), {8, 3, 1},
             {SortAscending, SortDescending, SortAscending});
    return b;
}

} // namespace vkr
