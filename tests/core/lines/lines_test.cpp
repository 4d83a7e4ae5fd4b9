/*
 * Pins how a player's number travels through the lines table: from a team record into LineSlots
 * and the grid, from a drag through decideDrop and placeInLines, and out again to the record. A
 * slot holds a record number, with 0 for empty, and the grid keeps the text it shows beside it.
 * decideDrop returns a decision, and placeInLines then carries it out and recolours the roster.
 */
#include "FixtureLeague.h"
#include "lines/LineDrops.h"
#include "lines/RosterBuild.h"
#include "lines/RosterMarks.h"
#include "lines/RosterSort.h"

#include <gtest/gtest.h>

#include <map>

using namespace vkr;
using vkrtest::makePlayer;

TEST(LineSlots, GridSlotsMapToTheStorageOrder)
{
    TeamRecord team;
    LineBlock b = team.Lines(6);
    // Six different numbers, so that two slots swapped in the mapping would show. The grid counts
    // C, LW, RW, LD, RD as slots 1 to 5, hence 11, 14, 15, 12, 13 below.
    b.setC(11);
    b.setLD(12);
    b.setRD(13);
    b.setLW(14);
    b.setRW(15);
    b.setG(99);
    team.setLines(6, b);
    const LineSlots s = LineSlots::fromTeam(team);
    EXPECT_EQ((std::array<int, 5>{s.at(6, 1), s.at(6, 2), s.at(6, 3), s.at(6, 4), s.at(6, 5)}),
              (std::array<int, 5>{11, 14, 15, 12, 13}));

    LineSlots changed = s;
    changed.set(6, 2, 40);  // LW
    changed.set(1, 4, 41);  // LD of line 1
    // writeTo fills in a team that already holds data: the goalie 99, who has no grid slot, must
    // come through untouched.
    TeamRecord written = team;
    changed.writeTo(written);
    EXPECT_EQ(written.Lines(6).LW(), 40);
    EXPECT_EQ(written.Lines(6).G(), 99);
    EXPECT_EQ(written.Lines(1).LD(), 41);
    EXPECT_EQ(LineSlots::fromTeam(written), changed);

    // Cells outside the table read 0 and take nothing.
    changed.set(10, 1, 5);
    changed.set(1, 0, 5);
    EXPECT_EQ(changed.at(10, 1), 0);
    EXPECT_FALSE(changed.contains(5));
}

namespace {

// The roster of team ABC: rows carry record numbers 2 (Tessmor, C/LW),
// 3 (Wing, inactive LW) and 4 (Dee, LD with a blank LW rank).
struct LinesFixture : ::testing::Test {
    Roster roster;
    LinesGrid grid;
    std::map<int, PlayerRecord> file;
    PlayerReader read = [this](int recNo) -> std::optional<PlayerRecord> {
        auto it = file.find(recNo);
        return it == file.end() ? std::nullopt : std::optional<PlayerRecord>(it->second);
    };

    void SetUp() override
    {
        // The rank text has one character per position in the order C, LW, RW, LD, RD, G; a blank
        // means he has no rank there.
        PlayerRecord wing = makePlayer("Wing", "LW", " 1    ");
        wing.setInactive(1);
        file = {{2, makePlayer("J. Tessmor", "C", "12    ")}, {3, wing}, {4, makePlayer("Dee", "LD", "   12 ")},
                {5, makePlayer("Elsewhere", "C", "1     ", "XYZ")}};
        for (int n : {2, 3, 4})
            roster.rows.push_back(makeRosterRow(n, file[n]));
        // With no keys the order stays 2, 3, 4, but sorting also paints the row backgrounds that
        // marking later covers and gives back.
        SortRosters(roster, {}, {});
    }
    int rowOf(int recNo) const { return roster.findRecNo(recNo); }
};

} // namespace

TEST_F(LinesFixture, CellTextsFromTheRoster)
{
    TeamRecord team;
    LineBlock b = team.Lines(1);
    b.setC(2);
    b.setLW(5);       // a player of another team
    b.setRW(30000);   // no player record at all
    // RD is not set and stays 0, the empty slot, while -7 is a filled slot with an impossible
    // number. The texts differ, yet slotPlayer gives no player for either.
    b.setLD(-7);
    team.setLines(1, b);
    showTeamLines(grid, team, roster);
    EXPECT_EQ(grid.text(1, 1), "Tessmor, J.");
    EXPECT_EQ(grid.text(1, 2), NonRosterText);
    EXPECT_EQ(grid.text(1, 3), NonRosterText);
    EXPECT_EQ(grid.text(1, 4), NonRosterText);
    EXPECT_EQ(grid.text(1, 5), "");
    // The unknown number stays in the slot although the cell shows a substitute text, so writing
    // the slots back would not lose it.
    EXPECT_EQ(grid.lineSlots.at(1, 3), 30000);
    EXPECT_EQ(slotPlayer(grid, 1, 1), 2);
    EXPECT_EQ(slotPlayer(grid, 1, 4), std::nullopt);
    EXPECT_EQ(slotPlayer(grid, 1, 5), std::nullopt);
}

TEST_F(LinesFixture, DropsFromTheRosterAndFromOtherCells)
{
    grid.setCell(1, 1, 2, "Tessmor, J.");
    grid.setCell(1, 3, 30000, NonRosterText);
    const PointedCell line2LW{{2, 2}, false};
    const PointedCell pp1C{{6, 1}, false};
    const std::string inactive =
        "You cannot add an inactive player to an active line.  Please activate the player first.";
    const std::string notHis = "Dee does not normally play LW.  Click [OK] to position him here anyway.";

    struct Case {
        const char* name;
        // Read in order: whether the drag began in the lines table, the cell it began in, the
        // roster row it began in, the target, and whether errors are ignored. The first flag
        // decides which source counts.
        DropRequest rq;
        DropOutcome outcome;
        std::string message;
        MessageButtons buttons;
        LinePlacement placement;
    };
    // Tessmor has a 2 at LW, so he is placed without a question. Dee has a blank there, so the
    // outcome is Confirm with the placement already filled in, ready for use if the user accepts.
    const Case cases[] = {
        {"roster player who plays there", {false, {}, rowOf(2), line2LW, false}, DropOutcome::Place, "",
         MessageButtons::OK, {{2, 2}, 2, "Tessmor, J."}},
        {"inactive player", {false, {}, rowOf(3), line2LW, false}, DropOutcome::Refused, inactive,
         MessageButtons::OK, {}},
        {"inactive player, errors ignored", {false, {}, rowOf(3), line2LW, true}, DropOutcome::Place, "",
         MessageButtons::OK, {{2, 2}, 3, "Wing"}},
        {"blank rank at the slot", {false, {}, rowOf(4), line2LW, false}, DropOutcome::Confirm, notHis,
         MessageButtons::OKCancel, {{2, 2}, 4, "Dee"}},
        {"title cell", {false, {}, rowOf(2), {{1, 3}, true}, false}, DropOutcome::Nothing, "", MessageButtons::OK,
         {}},
        {"title row dragged", {false, {}, 1, line2LW, false}, DropOutcome::Nothing, "", MessageButtons::OK, {}},
        {"cell copied", {true, {1, 1}, 0, pp1C, false}, DropOutcome::Place, "", MessageButtons::OK,
         {{6, 1}, 2, "Tessmor, J."}},
        {"cell onto itself", {true, {1, 1}, 0, {{1, 1}, false}, false}, DropOutcome::Nothing, "",
         MessageButtons::OK, {}},
        {"empty cell", {true, {1, 2}, 0, pp1C, false}, DropOutcome::Nothing, "", MessageButtons::OK, {}},
        {"no player record", {true, {1, 3}, 0, pp1C, false}, DropOutcome::Nothing, "", MessageButtons::OK, {}},
    };
    for (const Case& c : cases) {
        const DropDecision d = decideDrop(c.rq, grid, roster, read);
        EXPECT_EQ(d.outcome, c.outcome) << c.name;
        EXPECT_EQ(d.message.text, c.message) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(d.message.icon, MessageIcon::Information) << c.name;
            EXPECT_EQ(d.message.buttons, c.buttons) << c.name;
        }
        if (c.outcome == DropOutcome::Place || c.outcome == DropOutcome::Confirm) {
            EXPECT_EQ(d.placement.cell, c.placement.cell) << c.name;
            EXPECT_EQ(d.placement.recNo, c.placement.recNo) << c.name;
            EXPECT_EQ(d.placement.name, c.placement.name) << c.name;
        }
    }
}

TEST_F(LinesFixture, PlacingAndClearingChangeTheTeamAndTheMarks)
{
    MarkUnassignedPlayers(roster, grid.lineSlots);
    const int tessmor = rowOf(2);
    EXPECT_EQ(roster.cellBack(tessmor, 2), colours::Yellow);

    const DropDecision d = decideDrop({false, {}, tessmor, {{1, 1}, false}, false}, grid, roster, read);
    ASSERT_EQ(d.outcome, DropOutcome::Place);
    EXPECT_TRUE(placeInLines(grid, roster, d.placement));
    EXPECT_EQ(grid.lineSlots.at(1, 1), 2);
    EXPECT_EQ(grid.text(1, 1), "Tessmor, J.");
    EXPECT_NE(roster.cellBack(tessmor, 2), colours::Yellow);

    // Copied into PP 1, then cleared from Line 1: still in a slot, not yellow.
    const DropDecision copy = decideDrop({true, {1, 1}, 0, {{6, 1}, false}, false}, grid, roster, read);
    EXPECT_TRUE(placeInLines(grid, roster, copy.placement));
    EXPECT_EQ(grid.lineSlots.at(6, 1), 2);
    EXPECT_EQ(grid.lineSlots.at(1, 1), 2);
    EXPECT_TRUE(ClearLinesCell(grid, 1, 1, roster));
    EXPECT_EQ(grid.lineSlots.at(1, 1), 0);
    EXPECT_EQ(grid.text(1, 1), "");
    EXPECT_NE(roster.cellBack(tessmor, 2), colours::Yellow);
    // His last slot is emptied here, so the yellow returns; ClearLinesCell marks the roster again
    // itself.
    EXPECT_TRUE(ClearLinesCell(grid, 6, 1, roster));
    EXPECT_EQ(roster.cellBack(tessmor, 2), colours::Yellow);
    EXPECT_FALSE(ClearLinesCell(grid, 10, 1, roster));
}

TEST(LinesGeometry, PointerToCell)
{
    // Twips: title row 240 high, rows 250; title column 540 wide, columns 1422; lines 15.
    const LinesGeometry g{240, 250, 540, 1422, 15};
    const struct {
        double x, y;
        int line, slot;
        bool title;
    } cases[] = {
        {560, 275, 1, 1, false},     // first cell
        {2000, 560, 2, 2, false},    // Line 2, LW
        {560, 5000, 9, 1, false},    // below SH 2: line 9
        {9000, 275, 1, 5, false},    // right of RD: slot 5
        {2000, 200, 1, 2, true},     // on the title row
        {100, 800, 3, 1, true},      // on the title column
    };
    for (auto c : cases) {
        const PointedCell p = lineCellAt(c.x, c.y, g);
        EXPECT_EQ(p.cell, (LineCell{c.line, c.slot})) << c.x << "," << c.y;
        EXPECT_EQ(p.onTitle, c.title) << c.x << "," << c.y;
    }
}

TEST_F(LinesFixture, DragStartsOnFilledCellsUnlessShiftAlone)
{
    grid.setCell(1, 1, 2, "Tessmor, J.");
    EXPECT_TRUE(linesDragStarts(grid, {1, 1}, false));
    EXPECT_FALSE(linesDragStarts(grid, {1, 1}, true));
    EXPECT_FALSE(linesDragStarts(grid, {1, 2}, false));
}
