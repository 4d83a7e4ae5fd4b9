// The pop-up's Release takes the row out and sorts the rest by penalty
// minutes, then name, then the Active box.

#include "FixtureLeague.h"
#include "lines/RosterBuild.h"
#include "lines/RosterColumns.h"
#include "lines/RosterRelease.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

Roster roster()
{
    Roster r;
    const struct {
        const char* name;
        int pim;
    } players[] = {{"Cole", 10}, {"Able", 30}, {"Baker", 10}, {"Dunn", 5}};
    int recNo = 2;
    for (const auto& p : players) {
        RosterRow row = makeRosterRow(recNo++, vkrtest::makePlayer(p.name, "C", "1     "));
        row.setValue(ColPIM, p.pim);
        r.rows.push_back(row);
    }
    return r;
}

std::vector<int> recNos(const Roster& r)
{
    std::vector<int> out;
    for (const auto& row : r.rows)
        out.push_back(row.recNo());
    return out;
}

} // namespace

TEST(RosterRelease, RowLeavesAndTheRestSortByPenaltiesThenName)
{
    struct Case {
        int row;
        bool removed;
        std::vector<int> after;
    };
    const Case cases[] = {
        {3, true, {5, 4, 2}},     // Able leaves: Dunn 5, Baker 10, Cole 10
        {5, true, {4, 2, 3}},     // Dunn, the last row, leaves: Able's 30 sorts last
        {1, false, {2, 3, 4, 5}}, // the title row is no player
        {6, false, {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        Roster r = roster();
        LineSlots slots{};
        EXPECT_EQ(removeReleasedRow(r, c.row, slots), c.removed) << c.row;
        EXPECT_EQ(recNos(r), c.after) << c.row;
    }
}
