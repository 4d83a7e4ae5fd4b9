/*
 * Checks the order SortRosters gives a roster and the keys that title clicks choose for it.
 * RosterSortState holds up to three columns with an order for each; a click changes them, and the
 * caller then passes both arrays to SortRosters. Rows that tie on the keys keep their earlier
 * order, so the result also depends on how the roster stood before.
 */
#include "FixtureLeague.h"
#include "lines/RosterSort.h"
#include "lines/RosterBuild.h"

#include <gtest/gtest.h>

using namespace vkr;
using vkrtest::makePlayer;

namespace {

struct PlayerRow {
    const char* name;
    const char* pos;
    int goals, points;
    bool active;
};

// Rows in the order given, record numbers 2, 3, ... so the order is visible.
Roster rosterOf(const std::vector<PlayerRow>& rows)
{
    Roster r;
    int recNo = 2;
    for (const PlayerRow& s : rows) {
        PlayerRecord p = makePlayer(s.name, s.pos, "1     ");
        auto st = p.RealStats();
        st.setGoals(static_cast<std::uint8_t>(s.goals));
        st.setPoints(static_cast<std::int16_t>(s.points));
        p.setRealStats(st);
        p.setInactive(s.active ? 0 : 1);
        r.rows.push_back(makeRosterRow(recNo++, p));
    }
    return r;
}

std::vector<int> order(const Roster& r)
{
    std::vector<int> v;
    for (const RosterRow& row : r.rows)
        v.push_back(row.recNo());
    return v;
}

// The two Ames rows differ in the Active box alone, and adams is in lower case to show that names
// compare without regard to case.
const std::vector<PlayerRow> Players = {
    {"Dahl", "LW", 10, 30, true},  // 2
    {"adams", "C", 20, 30, true},  // 3
    {"Cole", "LW", 10, 50, false}, // 4
    {"Baker", "C", 10, 30, true},  // 5
    {"Ames", "LW", 20, 40, true},  // 6
    {"Ames", "LW", 20, 40, false}, // 7
};

} // namespace

TEST(RosterSort, OneTwoAndThreeKeysKeepEqualRowsInOrder)
{
    struct Case {
        std::array<int, 3> keys, orders;
        std::vector<int> expected;
    };
    // In the second case Dahl, adams and Baker share 30 points, and their names put them as 3, 5,
    // 2; the 40s follow as 6, 7 and Cole's 50 comes last. In the third, descending on the Active
    // box puts active players first, so 6 precedes 7 and 2 precedes 4.
    const Case cases[] = {
        // Goals descending: the 20s, then the 10s, each in their old order.
        {{ColGoals, 0, 0}, {SortDescending, SortAscending, SortAscending}, {3, 6, 7, 2, 4, 5}},
        // Points ascending, then name ascending (case folded); the two Ames stay in order.
        {{ColPoints, ColPlayer, 0}, {SortAscending, SortAscending, SortAscending}, {3, 5, 2, 6, 7, 4}},
        // Position, goals descending, Active box descending.
        {{ColPos, ColGoals, ColActive}, {SortAscending, SortDescending, SortDescending}, {3, 5, 6, 7, 2, 4}},
        // A key without an order counts for nothing.
        {{ColPoints, ColGoals, 0}, {SortDescending, SortNone, SortNone}, {4, 6, 7, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        Roster r = rosterOf(Players);
        SortRosters(r, c.keys, c.orders);
        EXPECT_EQ(order(r), c.expected) << c.keys[0] << "/" << c.keys[1] << "/" << c.keys[2];
    }
}

TEST(RosterSort, LargeRosterKeepsEqualRowsInOrder)
{
    // Common std::sort implementations finish short ranges with an insertion sort, which keeps
    // ties in order, so a handful of rows could hide an unstable sort. Sixty rows give six
    // combinations of goals and position, ten rows each.
    std::vector<PlayerRow> many;
    for (int i = 0; i < 60; ++i)
        many.push_back({"Same", i % 2 ? "C" : "LW", i % 3, 10, true});
    Roster r = rosterOf(many);
    SortRosters(r, {ColGoals, ColPos, 0}, {SortDescending, SortAscending, 0});
    for (std::size_t i = 1; i < r.rows.size(); ++i) {
        const RosterRow& a = r.rows[i - 1];
        const RosterRow& b = r.rows[i];
        const double ga = a.value(ColGoals), gb = b.value(ColGoals);
        if (ga == gb && a.position == b.position)
            EXPECT_LT(a.recNo(), b.recNo()) << i;
        else
            EXPECT_TRUE(ga > gb || (ga == gb && a.position < b.position)) << i;
    }
}

TEST(RosterSort, EmptyCellsGoLastInBothDirections)
{
    Roster r;
    r.rows.push_back(makeRosterRow(2, makePlayer("None", "C", "      ")));
    r.rows.push_back(makeRosterRow(3, makePlayer("Wing", "LW", " 1    ")));
    r.rows.push_back(makeRosterRow(4, makePlayer("Ctr", "C", "1     ")));
    // Both players have rank 1, yet Ctr sorts before Wing: the column's value follows the position
    // slot, lower for C than for LW, and not the rank digit.
    SortRosters(r, {ColPosRank, 0, 0}, {SortAscending, 0, 0});
    EXPECT_EQ(order(r), (std::vector<int>{4, 3, 2}));
    SortRosters(r, {ColPosRank, 0, 0}, {SortDescending, 0, 0});
    EXPECT_EQ(order(r), (std::vector<int>{3, 4, 2}));
}

TEST(RosterSort, TitleClicksMoveTheKeys)
{
    struct Case {
        std::vector<int> clicks;
        std::array<int, 3> keys, orders;
    };
    // Order 2 is descending and 1 ascending. A second click on the first key turns its order
    // round; a click on another column moves the older keys back. Their orders do not travel with
    // them: Points stands at 1 after two clicks and at 2 once Player is in front.
    const Case cases[] = {
        {{ColPoints}, {ColPoints, 0, 0}, {2, 1, 1}},
        {{ColPoints, ColPoints}, {ColPoints, 0, 0}, {1, 1, 1}},
        {{ColPoints, ColPoints, ColPlayer}, {ColPlayer, ColPoints, 0}, {1, 2, 2}},
        {{ColPlayer, ColPlayer}, {ColPlayer, 0, 0}, {2, 1, 1}},
        {{ColGoals, ColPoints, ColPIM}, {ColPIM, ColPoints, ColGoals}, {2, 1, 2}},
    };
    for (const Case& c : cases) {
        RosterSortState s;
        for (int col : c.clicks)
            EXPECT_TRUE(s.titleClick(RosterTitleRow, col));
        EXPECT_EQ(s.keys, c.keys);
        EXPECT_EQ(s.orders, c.orders);
    }
    // Clicks on the Active title or on a player row are refused and leave the keys as they were.
    RosterSortState s;
    EXPECT_FALSE(s.titleClick(RosterTitleRow, ColActive));
    EXPECT_FALSE(s.titleClick(2, ColPoints));
    EXPECT_EQ(s.keys, (std::array<int, 3>{}));
}

TEST(RosterSort, FirstPointsClickShowsHighestFirstThenLowest)
{
    Roster r = rosterOf(Players);
    RosterSortState s;
    s.titleClick(RosterTitleRow, ColPoints);
    SortRosters(r, s.keys, s.orders);
    EXPECT_EQ(r.rows.front().value(ColPoints), 50);
    s.titleClick(RosterTitleRow, ColPoints);
    SortRosters(r, s.keys, s.orders);
    EXPECT_EQ(r.rows.front().value(ColPoints), 30);
}
