// The player window's commands that add, copy, clear and remove players,
// against the bytes of the files.

#include "../mainwindow/MainWindowFixture.h"
#include "PlayerWindowFixture.h"

#include "common/PlayerMaintenance.h"

#include <QPushButton>

#include <filesystem>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

// In both files record 1 is the header, so players start at record 2 and the last one is at
// numPlayers() + 1. Answers are queued before the command that asks for them.
class PlayerFiles : public PlayerWindowTest {};

TEST_F(PlayerFiles, NewPlayerAsksFirstThenWritesZeroRecords)
{
    open(2);
    const int before = league().numPlayers();
    type("txtRHits", "8");
    // Cancel gives up the whole command, so the unsaved hits stay in the window and no record is
    // added.
    dlg.answer(Answer::Cancel);
    trigger("mnuEditNew");
    EXPECT_EQ(league().numPlayers(), before);

    dlg.answer(Answer::No);
    trigger("mnuEditNew");
    // The new record goes behind the last one: with 14 players, records 2 to 15 are taken and the
    // new player gets 16.
    const int n = before + 2;
    EXPECT_EQ(w->editPlayerRecNo(), n);
    EXPECT_EQ(league().numPlayers(), before + 1);
    EXPECT_EQ(record(file("PLAYERV2.DAT"), n, 262), std::string(262, '\0'));
    EXPECT_EQ(record(file("PLAYER.NDX"), n, 10), std::string(10, '\0'));
    EXPECT_EQ(child("txtLName")->text(), "");
    // A record of zero bytes names no team, so no entry of the list is selected.
    EXPECT_EQ(child<QComboBox>("cmbTeam")->currentIndex(), -1);
    EXPECT_FALSE(w->playerDirty());
}

TEST_F(PlayerFiles, CloneCopiesBytesAndRaisesBothCounts)
{
    open(3);
    const std::string source = record(file("PLAYERV2.DAT"), 3, 262);
    const std::string sourceIndex = record(file("PLAYER.NDX"), 3, 10);
    const int n = league().numPlayers() + 2;
    // No keeps the league statistics in the clone, which is why its record can be compared with
    // the source byte for byte.
    dlg.answer(Answer::No);
    trigger("mnuEditClone");
    EXPECT_TRUE(dlg.last().text.contains(" has been cloned successfully.  You are now working with the clone."));
    EXPECT_EQ(dlg.last().title, "Clone Player");
    EXPECT_EQ(w->editPlayerRecNo(), n);
    EXPECT_EQ(record(file("PLAYERV2.DAT"), n, 262), source);
    EXPECT_EQ(record(file("PLAYER.NDX"), n, 10), sourceIndex);
    // The record count includes the header, so it equals the number of the last record. Both files
    // have to be raised together.
    EXPECT_EQ(league().readPlayerHeader().RecordCount(), n);
    EXPECT_EQ(league().readIndexHeader().RecordCount(), n);

    // Yes clears the clone's league statistics only.
    dlg.answer(Answer::Yes);
    // The window is now on the first clone, so this copies record n to n + 1. Record n must keep
    // its statistics.
    trigger("mnuEditClone");
    EXPECT_EQ(league().readPlayer(n + 1).GameStats(), vkr::PlayerStatBlock());
    EXPECT_EQ(league().readPlayer(n).GameStats(), league().readPlayer(3).GameStats());
}

TEST_F(PlayerFiles, DeletingMiddleAndLastPlayers)
{
    open(3);
    // Number of the last record, not the number of players.
    const int last = league().numPlayers() + 1;
    const vkr::PlayerRecord lastPlayer = league().readPlayer(last);
    dlg.answer(Answer::No);
    trigger("mnuEditDel");
    EXPECT_EQ(league().numPlayers() + 1, last);
    const QString s = child("txtLName")->text().trimmed();
    EXPECT_EQ(dlg.last().text, "You chose to DELETE " + s + ".  This will DELETE him from the disk entirely and once "
                               "deleted cannotbe retrieved. \n\nAre you SURE you want to delete " + s + "?");

    // The last player moves into the freed record, so the numbers stay without gaps. With last =
    // 15, deleting 3 puts the player of record 15 into record 3, and the window stays on 3.
    dlg.answer(Answer::Yes);
    trigger("mnuEditDel");
    EXPECT_EQ(league().numPlayers() + 1, last - 1);
    EXPECT_EQ(w->editPlayerRecNo(), 3);
    EXPECT_EQ(w->editPlayerRec().LastName(), lastPlayer.LastName());  // the former last player

    // After the first deletion this is the last record. Nobody can move into its place, so the
    // window steps back by one: from 14 to 13 when last was 15.
    w->GoToPlayer(last - 1);
    dlg.answer(Answer::Yes);
    trigger("mnuEditDel");
    EXPECT_EQ(w->editPlayerRecNo(), last - 2);
    EXPECT_EQ(league().readPlayerHeader().RecordCount(), last - 2);
}

TEST_F(PlayerFiles, DeletingTheOnlyPlayerClosesTheWindow)
{
    // Record 2 exists as long as one player is left, so deleting it repeatedly ends with a single
    // player there. This runs before the window opens, so the window loads the final state.
    while (league().numPlayers() > 1)
        vkr::DeletePlayer(league(), 2, 0);
    open(2);
    dlg.answer(Answer::Yes);
    trigger("mnuEditDel");
    EXPECT_EQ(league().numPlayers(), 0);
    EXPECT_FALSE(w->isVisible());
    // The window closes itself here, and the main window must be told exactly once to show its
    // team again.
    EXPECT_EQ(link->shownAgain, 1);
}

TEST_F(PlayerFiles, ClearVeskStatsAsksThenZeroesTheLeagueStatistics)
{
    open(2);
    dlg.answer(Answer::No);
    trigger("mnuEditClear");
    // Also makes sure the player has league statistics to begin with; otherwise the zero check
    // further down would prove nothing.
    EXPECT_NE(league().readPlayer(2).GameStats(), vkr::PlayerStatBlock());
    EXPECT_EQ(dlg.last().title, "Clear VESK Stats");

    type("txtRHits", "6");
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::Yes);  // save first
    trigger("mnuEditClear");
    const vkr::PlayerRecord p = league().readPlayer(2);
    EXPECT_EQ(p.GameStats(), vkr::PlayerStatBlock());
    // The hits typed before the command survive in the real statistics, so the pending edit was
    // saved and only the league block was zeroed.
    EXPECT_EQ(p.RealStats().Hits(), 6);
    EXPECT_EQ(child("txtLGP")->text(), "0");
}

TEST_F(PlayerFiles, FailedIndexWriteIsReportedAndNoPlayerRecordWritten)
{
    open(2);
    // Taken before the edit, to show that a failed index write leaves the player file untouched.
    const std::string players = file("PLAYERV2.DAT");
    type("txtRHits", "1");
    makeWritesFail(QString::fromStdString(league().indexFile().path()));
    dlg.answer(Answer::OK);
    EXPECT_FALSE(w->SavePlayer());
    EXPECT_TRUE(dlg.last().text.startsWith("Error saving player data.\n")) << dlg.last().text.toStdString();
    EXPECT_EQ(file("PLAYERV2.DAT"), players);
    // The edit stays marked as unsaved, so it isn't lost with the failed save.
    EXPECT_TRUE(w->playerDirty());
}

// PLAYERV2.DAT deleted or replaced by another program while the league is
// open: the save is refused with a message naming the file, and neither the
// file the league opened nor the one now at its name is written.
TEST_F(PlayerFiles, ASaveToAPlayerFileDeletedOrReplacedUnderTheProgramIsRefused)
{
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        // Each pass needs a freshly written league. The temporary directory and the dialogs are
        // members that live through both passes, so old messages and the old second name have to
        // be cleared by hand.
        TearDown();
        SetUp();
        dlg.clear();
        const std::string path = tmp.file("PLAYERV2.DAT");
        const std::string players = file("PLAYERV2.DAT"), index = file("PLAYER.NDX");
        open(3);
        // Another name for the file the league opened, to see what became of it.
        std::filesystem::remove(tmp.file("opened.bak"));
        // The hard link must be made while the name still exists. It keeps the opened file's
        // contents readable after the name is removed.
        std::filesystem::create_hard_link(path, tmp.file("opened.bak"));
        std::filesystem::remove(path);
        // The replacement holds the same bytes as the original, so comparing contents could not
        // tell the two files apart.
        if (replaced)
            writeAll(path, players);
        type("txtRHits", "7");
        dlg.answer(Answer::OK);
        trigger("mnuFileSave");
        ASSERT_EQ(dlg.messages().size(), 1);
        const QString told = dlg.messages().front();
        EXPECT_TRUE(told.startsWith("Error saving player data.")) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromStdString(path))) << told.toStdString();
        EXPECT_TRUE(told.contains("deleted or replaced by another program")) << told.toStdString();
        EXPECT_TRUE(w->playerDirty());
        EXPECT_EQ(file("opened.bak"), players);
        // A refused save must not create the deleted file anew.
        EXPECT_EQ(std::filesystem::exists(path), replaced);
        if (replaced) {
            EXPECT_EQ(file("PLAYERV2.DAT"), players);
        }
        // The index is unchanged too, so the refusal leaves no half-finished save behind.
        EXPECT_EQ(file("PLAYER.NDX"), index);
    }
}

} // namespace
} // namespace vkrtest
