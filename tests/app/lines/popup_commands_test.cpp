// The roster and lines pop-up commands act on the grid's current row or cell,
// write what they say at once, and leave the team unchanged-marked.

#include "../mainwindow/TeamWindowFixture.h"

#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"

namespace vkrtest {
namespace {

using vkr::ui::Answer;

// Triggers the roster and lines menu items by name in a main window showing one team, then checks
// the outcome in up to three places: the record read back from the league, the page's roster and
// line slots, and the session's dirty flag. The tests call showFirstTeam first, set the current
// row or cell and only then trigger, because the commands take their player from that position.
// Replies are queued in dlg before the trigger that opens the question.
class PopupCommands : public TeamWindowTest {
protected:
    // The dirty flag has to be clear here, since tests read it afterwards to learn whether a
    // command set it.
    void showFirstTeam()
    {
        startOn(makeTeamLeague("Lg"));
        w->teamEditor()->cmbCode()->setCurrentIndex(0);
        ASSERT_FALSE(session->teamDirty());
    }
    vkr::ui::RosterLinesPage& page() const { return *w->teamEditor()->rosterPage(); }
    // Makes roster row `row` current; returns its player's record number.
    int pickRow(int row) const
    {
        page().rosterGrid()->setCurrentGridRow(row);
        return page().roster().row(row).recNo();
    }
    vkr::PlayerRecord player(int recNo) const { return session->league().readPlayer(recNo); }
    std::string files() const
    {
        const std::string dir = w->leagueDirectory().toStdString();
        return readAll(dir + "/TEAMV3.DAT") + readAll(dir + "/PLAYERV2.DAT") + readAll(dir + "/PLAYER.NDX");
    }
};

TEST_F(PopupCommands, ReleaseWritesThePoolCodeAndTakesTheRowOutButNotTheLines)
{
    showFirstTeam();
    // A player who stands in a line slot.
    int row = 2;
    // Player rows count from 2, below the title row; the search ends only because the team's lines
    // hold at least one player of this roster.
    while (!page().lineSlots().contains(page().roster().row(row).recNo()))
        ++row;
    const int rows = static_cast<int>(page().roster().rows.size());
    const int recNo = pickRow(row);

    trigger("mnuPlyrRelease");

    EXPECT_EQ(player(recNo).TeamCode(), vkr::PlayerPoolCode);
    EXPECT_EQ(session->league().readIndex(recNo).TeamCode(), vkr::PlayerPoolCode);
    EXPECT_EQ(static_cast<int>(page().roster().rows.size()), rows - 1);
    // findRecNo answers 0 for a player without a row, while the line slot goes on holding the
    // record number.
    EXPECT_EQ(page().roster().findRecNo(recNo), 0);
    EXPECT_TRUE(page().lineSlots().contains(recNo));
    EXPECT_FALSE(session->teamDirty());
    EXPECT_TRUE(dlg.asked().empty());
}

TEST_F(PopupCommands, MarkAsMaxedUnticksTheRowSoATeamSaveKeepsTheMark)
{
    showFirstTeam();
    int row = 2;
    // An inactive player would already be unticked, and the check after the command would prove
    // nothing.
    while (!page().roster().row(row).active)
        ++row;
    const int recNo = pickRow(row);

    trigger("mnuMaxed");

    EXPECT_EQ(player(recNo).Inactive(), 3);
    EXPECT_EQ(player(recNo).GamesInjured(), 255);
    EXPECT_FALSE(page().roster().row(page().roster().findRecNo(recNo)).active);
    EXPECT_FALSE(session->teamDirty());

    // Another edit, then File > Save: the player stays inactive.
    vkr::MainOptions o = session->options();
    o.ignoreWarnings = o.ignoreErrors = true;  // the small roster breaks the dress rules
    session->setOptions(o);
    // The city edit marks the team as changed, so the save has something to write.
    editCity("Elsewhere");
    trigger("mnuFileSave");
    EXPECT_NE(player(recNo).Inactive(), 0);
}

TEST_F(PopupCommands, ZeroStatsAsksAndOnlyYesClears)
{
    showFirstTeam();
    const int recNo = pickRow(2);
    const vkr::PlayerRecord before = player(recNo);
    // Empty stats at the start would let the check after Yes pass without anything being cleared.
    ASSERT_NE(before.GameStats(), vkr::PlayerStatBlock());

    dlg.answer(Answer::No);
    trigger("mnuPlyrZero");
    EXPECT_EQ(player(recNo), before);
    EXPECT_EQ(dlg.last().title, "Zero VESK Stats");
    EXPECT_TRUE(dlg.last().text.startsWith("Are you SURE you want to zero out the VESK stats for "));

    dlg.answer(Answer::Yes);
    trigger("mnuPlyrZero");
    EXPECT_EQ(player(recNo).GameStats(), vkr::PlayerStatBlock());
    EXPECT_EQ(player(recNo).RealStats(), before.RealStats());
}

TEST_F(PopupCommands, DeleteAsksThenDeletesAndShowsTheTeamAgain)
{
    showFirstTeam();
    const int players = session->league().numPlayers();
    const int rows = static_cast<int>(page().roster().rows.size());
    const int recNo = pickRow(3);
    const std::string who = player(recNo).LastName();

    dlg.answer(Answer::No);
    trigger("mnuPlyrDelete");
    EXPECT_EQ(session->league().numPlayers(), players);

    dlg.answer(Answer::Yes);
    trigger("mnuPlyrDelete");
    EXPECT_TRUE(dlg.last().text.startsWith("You chose to DELETE "));
    EXPECT_EQ(session->league().numPlayers(), players - 1);
    EXPECT_EQ(static_cast<int>(page().roster().rows.size()), rows - 1);
    // Searched by name, as recNo could belong to another player once a record is gone; this needs
    // a last name nobody else in the league has.
    session->league().forEachPlayer(
        [&](int, const vkr::PlayerRecord& p) { EXPECT_NE(p.LastName(), who); });
}

TEST_F(PopupCommands, LinesCommandsActOnTheCurrentCell)
{
    showFirstTeam();
    page().SelectLinesCell(1, 1);
    const int recNo = page().currentLinesRecNo();
    ASSERT_NE(recNo, 0);

    dlg.answer(Answer::OK);
    trigger("mnuLinesStats");
    EXPECT_TRUE(dlg.last().text.startsWith("Position(s):"));

    trigger("mnuLinesClear");
    EXPECT_EQ(page().lineSlots().at(1, 1), 0);
    // Clearing a cell edits the shown team, so unlike the roster commands it sets the dirty flag.
    EXPECT_TRUE(session->teamDirty());
}

TEST_F(PopupCommands, WithoutACurrentRowNothingHappens)
{
    showFirstTeam();
    // Row 0 lies above the first player row, 2, and so stands for no current player.
    page().rosterGrid()->setCurrentGridRow(0);
    const std::string before = files();
    for (const char* item : {"mnuPlyrStats", "mnuMaxed", "mnuPlyrZero", "mnuPlyrRelease",
                             "mnuPlyrDelete", "mnuToolPDel"})
        trigger(item);
    EXPECT_TRUE(dlg.asked().empty());
    EXPECT_EQ(files(), before);
}

} // namespace
} // namespace vkrtest
