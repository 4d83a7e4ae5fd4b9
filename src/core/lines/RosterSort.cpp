/*
 * Orders roster rows by up to three keys and keeps the key history that title clicks build. A
 * click only updates RosterSortState; the rows move when SortRosters is run with its keys.
 */
#include "RosterSort.h"

#include <algorithm>

namespace vkr {

int compareTextNoCase(std::string_view a, std::string_view b)
{
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = lower(static_cast<unsigned char>(a[i]));
        const int y = lower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {

// Order of two rows on one key, empty cells last whatever the direction.
int compareKey(const RosterRow& a, const RosterRow& b, int col, int order)
{
    const bool ex = a.isEmpty(col), ey = b.isEmpty(col);
    // Two empty cells count as equal, so the next key decides. This returns before the direction
    // is applied, which keeps empty cells last in descending order too.
    if (ex || ey)
        return ex == ey ? 0 : (ex ? 1 : -1);
    int c;
    if (RosterRow::isTextColumn(col))
        c = compareTextNoCase(a.textOf(col), b.textOf(col));
    else
        c = a.values[col] < b.values[col] ? -1 : (a.values[col] > b.values[col] ? 1 : 0);
    return order == SortDescending ? -c : c;
}

int flip(int order) { return order == SortAscending ? SortDescending : SortAscending; }

} // namespace

void SortRosters(Roster& roster, const std::array<int, 3>& keys, const std::array<int, 3>& orders)
{
    std::stable_sort(roster.rows.begin(), roster.rows.end(), [&](const RosterRow& a, const RosterRow& b) {
        for (int k = 0; k < 3; ++k) {
            if (keys[k] < 1 || keys[k] > RosterLastCol || orders[k] == SortNone)
                continue;
            if (int c = compareKey(a, b, keys[k], orders[k]))
                return c < 0;
        }
        return false;
    });
    // Stripes follow the grid row number, so they are set again once the rows have moved.
    for (int r = RosterFirstPlayerRow; r <= roster.lastRow(); ++r) {
        RosterRow& row = roster.row(r);
        const bool injured = row.value(ColGamesInjured) > 0;
        row.boxBack = row.back = injured ? colours::InjuredRed : stripeColour(r);
    }
}

bool RosterSortState::titleClick(int row, int col)
{
    if (row != RosterTitleRow || col <= ColActive || col > RosterLastCol)
        return false;
    if (col == keys[0]) {
        orders[0] = flip(orders[0]);
        return true;
    }
    // Older keys move down one place with their direction flipped, last key first so none is
    // overwritten. From Player ascending, a click on column 6 gives keys {6, 2, 0} with 6 and 2
    // both descending; key 0 is skipped by the sort.
    keys[2] = keys[1];
    orders[2] = flip(orders[1]);
    keys[1] = keys[0];
    orders[1] = flip(orders[0]);
    keys[0] = col;
    orders[0] = col == ColPlayer ? SortAscending : SortDescending;
    return true;
}

} // namespace vkr
