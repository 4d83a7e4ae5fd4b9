/*
 * Turns the teams' game statistics into a ranked table of averages and percentages, one row per
 * team below a header row. Rates are computed from the stored totals, with a fixed result where
 * the divisor is zero. Rows are added in the order given and then sorted, and the alternating
 * shading comes last because it depends on a row's final position.
 */
#include "TeamLeaders.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace vkr {

namespace {

using Align = ReportCell::Align;

struct Column {
    const char* header;
    int width;
    int decimals;  // -1: a text cell
};
// Entry n describes grid column n + 1, and the column numbers used below rely on that order. The
// two minutes-per-goal columns are text because they hold values such as 3:05 or INF.
constexpr std::array<Column, 16> Columns = {{
    {"Team", 12, -1},  {"GP", 3, 0},      {"W", 3, 0},       {"L", 3, 0},       {"T", 3, 0},      {"WPCT", 8, 3},
    {"G/GM", 8, 2},    {"GA/GM", 8, 2},   {"SOG/GM", 8, 1},  {"SA/GM", 8, 1},   {"PP%", 8, 1},    {"M/PPG", 8, -1},
    {"PK%", 8, 1},     {"M/PPGA", 8, -1}, {"SHG", 8, 0},     {"PIM/GM", 8, 1},
}};
// Columns laid out with their header and format but given no value.
constexpr std::array<int, 3> EmptyColumns = {9, 10, 15};

double valueOf(const std::string& text) { return readNumber(text); }
// A team with no games or chances gets 0 instead of a division by zero.
double per(double a, double b) { return b > 0 ? a / b : 0; }

std::string shownCity(const std::string& field) { return trimBlanks(field.substr(0, field.find('\0'))); }

std::string rate(double minutes, double goals) { return goals > 0 ? minutesAndSeconds(minutes / goals) : "INF"; }

} // namespace

std::string minutesAndSeconds(double q)
{
    long long minutes = static_cast<long long>(q);
    long long seconds = static_cast<long long>(roundHalfEven((q - static_cast<double>(minutes)) * 60));
    // Rounding can reach a full minute: 2.995 gives 2 minutes and 59.7 seconds, which rounds to 60
    // and is carried over to show 3:00, not 2:60.
    if (seconds >= 60) {
        ++minutes;
        seconds -= 60;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", minutes, seconds);
    return buf;
}

ReportTable buildTeamLeaders(const std::vector<NumberedTeam>& teams)
{
    ReportTable t;
    t.gridLines = false;
    for (const Column& c : Columns)
        t.columnWidths.push_back(c.width);
    const std::size_t header = t.addRow();
    for (int col = 1; col <= static_cast<int>(Columns.size()); ++col)
        t.cell(header, col) = ReportCell::staticText(Columns[static_cast<std::size_t>(col - 1)].header,
                                                     col == 1 ? Align::Left : Align::Right);
    t.setRowColours(header, 0xFFFFFF, 0x000000, true);

    for (const NumberedTeam& team : teams) {
        const TeamStatBlock s = team.record.GameStats();
        const double gp = valueOf(s.GP()), w = valueOf(s.W()), l = valueOf(s.L()), ties = valueOf(s.T());
        const double oppPPA = valueOf(s.OppPPA()), oppPPG = valueOf(s.OppPPG());
        const std::size_t row = t.addRow();
        auto number = [&](int col, double v) {
            t.cell(row, col) = ReportCell::number(v, Columns[static_cast<std::size_t>(col - 1)].decimals);
        };
        t.cell(row, 1) = ReportCell::textCell(shownCity(team.record.City()));
        number(2, gp);
        number(3, w);
        number(4, l);
        number(5, ties);
        // Share of the possible points, with a win worth two and a tie one: 6 wins and 2 ties in
        // 10 games give 14 / 20 = 0.700.
        number(6, per(2 * w + ties, 2 * gp));
        number(7, per(valueOf(s.GF()), gp));
        number(8, per(valueOf(s.GA()), gp));
        number(11, per(valueOf(s.PPG()), valueOf(s.PPA())) * 100);
        t.cell(row, 12) = ReportCell::staticText(rate(valueOf(s.PPMin()), valueOf(s.PPG())), Align::Right);
        // The share of opposing power plays that did not score: 5 goals on 40 chances give 100 -
        // 12.5 = 87.5. With no chances faced it shows 0, not 100.
        number(13, oppPPA > 0 ? 100 - oppPPG / oppPPA * 100 : 0);
        t.cell(row, 14) = ReportCell::staticText(rate(valueOf(s.SHMin()), oppPPG), Align::Right);
        number(16, per(valueOf(s.PIM()), gp));
        for (int col : EmptyColumns) {
            ReportCell empty;
            empty.align = Align::Right;
            t.cell(row, col) = empty;
        }
    }

    // WPCT, then wins, highest first; then fewer games first.
    std::stable_sort(t.rows.begin() + 1, t.rows.end(), [](const auto& a, const auto& b) {
        // Indexes count from 0 here, so 5, 2 and 1 are the WPCT, W and GP columns. The sort starts
        // after the header row, and teams equal on all three keep their incoming order.
        if (a[5].value != b[5].value)
            return a[5].value > b[5].value;
        if (a[2].value != b[2].value)
            return a[2].value > b[2].value;
        return a[1].value < b[1].value;
    });
    // Grid rows are counted from 1 with the header first: odd rows grey, even white.
    for (std::size_t r = 1; r < t.rows.size(); ++r)
        t.setRowColours(r, 0x000000, (r + 1) % 2 == 1 ? LightGrey : 0xFFFFFF, false);
    return t;
}

} // namespace vkr
