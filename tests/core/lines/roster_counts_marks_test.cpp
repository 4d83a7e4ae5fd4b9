/*
 * Follows a roster's Active boxes through the head counts, the yellow marks and the commands that
 * switch a player. UpdateRosterCounts adds up the rows by position and turns a group red once it
 * has too many active players. Marking needs the line slots as well as the roster, so the
 * switching calls take both and mark the rows again. Sorting repaints the plain row colours, so
 * marking has to come after it.
 */
#include "FixtureLeague.h"
#include "lines/RosterBuild.h"
#include "lines/RosterCounts.h"
#include "lines/RosterEvents.h"
#include "lines/RosterMarks.h"
#include "lines/RosterSort.h"

#include <gtest/gtest.h>

using namespace vkr;
using vkrtest::makePlayer;

namespace {

// n players of a position, record numbers counting on from next.
void add(Roster& r, int n, const char* pos, bool active, int& next)
{
    // Skaters get their rank at C even when added as LW or RD, so the counts can only come out
    // right by the position text.
    const std::string ranks = std::string(pos) == "G" ? "     1" : "1     ";
    for (int i = 0; i < n; ++i) {
        PlayerRecord p = makePlayer("P" + std::to_string(next), pos, ranks);
        p.setInactive(active ? 0 : 1);
        // next belongs to the caller, so several calls give one roster running record numbers
        // without repeats.
        r.rows.push_back(makeRosterRow(next++, p));
    }
}

struct Group {
    int act, ina;
    bool red;
};
void expectGroup(const GroupCount& g, Group e, const char* what)
{
    EXPECT_EQ(g.active, e.act) << what;
    EXPECT_EQ(g.inactive, e.ina) << what;
    EXPECT_EQ(g.colour, e.red ? colours::Red : colours::Black) << what;
}

} // namespace

TEST(RosterCounts, GroupsAgainstTheDressLimits)
{
    struct Case {
        const char* name;
        int c, lw, ld, rd, g, inactiveC, other;
        Group f, d, gl, tot;
    };
    // Twelve forwards, six defencemen and two goalies stay black; one more turns that group red.
    // The total is judged by itself: 21 is red, while 13 stays black beside red forwards. A plain
    // D belongs to no group and is missing from the total too, so six and one give 6.
    const Case cases[] = {
        {"empty", 0, 0, 0, 0, 0, 0, 0, {0, 0, false}, {0, 0, false}, {0, 0, false}, {0, 0, false}},
        {"12F 6D 3G", 6, 6, 3, 3, 3, 0, 0, {12, 0, false}, {6, 0, false}, {3, 0, true}, {21, 0, true}},
        {"13F", 7, 6, 0, 0, 0, 2, 0, {13, 2, true}, {0, 0, false}, {0, 0, false}, {13, 2, false}},
        {"7D", 0, 0, 4, 3, 2, 0, 0, {0, 0, false}, {7, 0, true}, {2, 0, false}, {9, 0, false}},
        {"6D and a D", 0, 0, 3, 3, 0, 0, 1, {0, 0, false}, {6, 0, false}, {0, 0, false}, {6, 0, false}},
    };
    for (const Case& c : cases) {
        Roster r;
        int next = 2;
        add(r, c.c, "C", true, next);
        add(r, c.lw, "LW", true, next);
        add(r, c.ld, "LD", true, next);
        add(r, c.rd, "RD", true, next);
        add(r, c.g, "G", true, next);
        add(r, c.inactiveC, "C", false, next);
        add(r, c.other, "D", true, next);
        const RosterCounts k = UpdateRosterCounts(r);
        expectGroup(k.forwards, c.f, c.name);
        expectGroup(k.defence, c.d, c.name);
        expectGroup(k.goalies, c.gl, c.name);
        expectGroup(k.total, c.tot, c.name);
    }
}

TEST(RosterCounts, CaptionsAndClearingOneBoxTurnsBlack)
{
    Roster r;
    int next = 2;
    add(r, 13, "C", true, next);
    add(r, 1, "C", false, next);
    RosterCounts k = UpdateRosterCounts(r);
    EXPECT_EQ(k.forwards.captions(), (std::array<std::string, 3>{" 13", " 1", " 14"}));
    EXPECT_EQ(k.forwards.colour, colours::Red);
    LineSlots none;
    // Row 2 is the first player, below the title row. Counts already taken do not follow the
    // change, so they are taken again.
    EXPECT_TRUE(setRosterActive(r, 2, false, none));
    k = UpdateRosterCounts(r);
    EXPECT_EQ(k.forwards.captions(), (std::array<std::string, 3>{" 12", " 2", " 14"}));
    EXPECT_EQ(k.forwards.colour, colours::Black);
}

TEST(RosterMarks, YellowForActiveSkatersInNoSlot)
{
    Roster r;
    PlayerRecord injured = makePlayer("Hurt", "C", "1     ");
    injured.setGamesInjured(4);
    PlayerRecord benched = makePlayer("Bench", "LW", " 1    ");
    benched.setInactive(1);
    r.rows.push_back(makeRosterRow(2, makePlayer("Ctr", "C", "1     ")));
    r.rows.push_back(makeRosterRow(3, makePlayer("Goalie", "G", "     1")));
    r.rows.push_back(makeRosterRow(4, injured));
    r.rows.push_back(makeRosterRow(5, benched));
    r.rows.push_back(makeRosterRow(6, makePlayer("Placed", "RW", "  1   ")));
    SortRosters(r, {}, {});
    LineSlots lineSlots;
    // Record 6 is an RW standing in the RD slot: being in some slot is enough, whether or not it
    // suits him.
    lineSlots.set(9, 5, 6);
    MarkUnassignedPlayers(r, lineSlots);

    EXPECT_EQ(r.cellBack(2, 1), colours::White);  // the box keeps its stripe
    EXPECT_EQ(r.cellBack(2, 2), colours::Yellow);
    EXPECT_EQ(r.cellBack(2, 30), colours::Yellow);
    EXPECT_EQ(r.cellBack(3, 2), colours::LightGrey);  // goalie
    EXPECT_EQ(r.cellBack(4, 1), colours::InjuredRed);
    EXPECT_EQ(r.cellBack(4, 2), colours::Yellow);
    EXPECT_EQ(r.cellBack(5, 2), colours::LightGrey);  // inactive
    EXPECT_EQ(r.cellBack(6, 2), colours::White);       // in SH 2

    // Placed, the injured player shows his stripe until the next sort.
    lineSlots.set(1, 1, 4);
    MarkUnassignedPlayers(r, lineSlots);
    EXPECT_EQ(r.cellBack(4, 1), colours::White);
    EXPECT_EQ(r.cellBack(4, 2), colours::White);
    // SortRosters is not given the slots, so it can paint injuries and stripes but no yellow.
    SortRosters(r, {}, {});
    EXPECT_EQ(r.cellBack(4, 2), colours::InjuredRed);

    // Clearing a yellow player's box gives the stripe back.
    EXPECT_TRUE(rosterDoubleClick(r, 2, ColPlayer, lineSlots));
    EXPECT_FALSE(r.row(2).active);
    EXPECT_EQ(r.cellBack(2, 2), colours::White);
    EXPECT_EQ(activeMenuCaption(r, 2), "Set &Active");
    // He is active again and still in no slot, so the yellow comes back without a separate marking
    // call.
    EXPECT_TRUE(ToggleRosterPlayerActive(r, 2, lineSlots));
    EXPECT_EQ(r.cellBack(2, 2), colours::Yellow);
    // The caption names what the command would do next, not the present state.
    EXPECT_EQ(activeMenuCaption(r, 2), "Set In&active");
}

TEST(RosterEvents, OnlyPlayerCellsFromColumnTwoTakeCommands)
{
    Roster r;
    r.rows.push_back(makeRosterRow(2, makePlayer("Ctr", "C", "1     ")));
    LineSlots lineSlots;
    const struct {
        int row, col;
        bool takes;
    } cases[] = {{2, 2, true}, {2, 30, true}, {2, 1, false}, {1, 2, false}, {3, 2, false}};
    // Row 3 is past the single player and column 1 is the Active box. The two accepted double
    // clicks switch him off and on again, so the second one meets an inactive player.
    for (auto c : cases) {
        EXPECT_EQ(rosterCellTakesPlayerCommand(r, c.row, c.col), c.takes) << c.row << "," << c.col;
        EXPECT_EQ(rosterDoubleClick(r, c.row, c.col, lineSlots), c.takes) << c.row << "," << c.col;
    }
}
