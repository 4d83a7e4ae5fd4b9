// The roster manager on generated leagues: opening and closing against the
// main window, the three moves with their exact file bytes and log entries,
// the roster-size messages, deletions, the player window, recording, a
// draft and a printed transaction file.
#include "../mainwindow/MainWindowFixture.h"
#include "common/LeagueEdit.h"
#include "ModalWindow.h"
#include "RecordingPrintJobs.h"

#include "admin/PlayerRelease.h"
#include "admin/RosterListView.h"
#include "admin/RosterMoves.h"
#include "admin/TransactionEntries.h"
#include "admin/frmTrade.h"
#include "admin/frmTrans.h"
#include "common/Cp1252.h"
#include "common/PlayerReader.h"
#include "common/PlayerSummary.h"
#include "player/frmPlayer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

using vkr::ui::Answer;
using vkr::ui::RosterListView;

namespace vkrtest {
namespace {

// Most tests open the roster manager without a modal loop and call its handlers directly, then
// compare lists, files and log. The small league has four teams of six players and two in the
// pool, which the counts in the tests build on.
class RosterManager : public MainWindowTest {
protected:
    void start(Rosters rosters = Rosters::Small, const std::function<void(vkr::League&)>& edit = {})
    {
        dir = makeTeamLeague("Lg", rosters, edit);
        startOn(dir);
        w->teamEditor()->cmbCode()->setCurrentIndex(0);
    }
    std::unique_ptr<frmTrade> open()
    {
        // Loads and shows the window without a modal loop, so the test keeps control and can work
        // on it step by step. Tests that go through the menu use onModal instead.
        auto t = std::make_unique<frmTrade>(*session, *w, *w->teamEditor(), w.get());
        t->Form_Load();
        t->show();
        return t;
    }
    static void select(frmTrade& t, int side, std::initializer_list<int> rows)
    {
        // Rows are added to what is already selected, so two calls on one side add up. The range
        // check is fatal because a missing row would give a null item.
        for (int r : rows) {
            ASSERT_LT(r, t.list(side)->count());
            t.list(side)->item(r)->setSelected(true);
        }
    }
    static QPushButton* button(frmTrade& t, const char* name) { return t.findChild<QPushButton*>(name); }
    static std::string name(vkr::League& lg, int recNo) { return vkr::transactionName(lg.readPlayer(recNo)); }
    std::string file(const char* name) const { return readAll(dir.toStdString() + "/" + name); }
    std::string log() const { return file("VKRTRANS.TXT"); }
    bool logExists() const { return QFile::exists(dir + "/VKRTRANS.TXT"); }
    // The files as they were with the players' code bytes set to code.
    static void expectCode(std::string& players, std::string& index, int recNo, const std::string& code)
    {
        // Record numbers start at 1, so record 3 begins after two whole records. Its code is the
        // three bytes at offset 208 in the player file but the first three in the index.
        players.replace(static_cast<std::size_t>(recNo - 1) * vkr::PlayerRecord::Size + 208, 3, code);
        index.replace(static_cast<std::size_t>(recNo - 1) * vkr::PlayerIndexRecord::Size, 3, code);
    }
    // Where two files' bytes first differ; -1 when they are equal.
    static long firstDifference(const std::string& a, const std::string& b)
    {
        if (a == b)
            return -1;
        // The form with both ends copes with files of different lengths: for "ab" and "abc" it
        // stops at 2, where the shorter one ends.
        const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        return static_cast<long>(m.first - a.begin());
    }
    QString code(int index) const { return w->teamEditor()->cmbCode()->itemText(index); }

    QString dir;
};

TEST_F(RosterManager, OpensFromTheMenuOnTheShownTeamAndThePool)
{
    start();
    // A team other than the first is shown, so a window that simply opened on index 0 would fail
    // the check of side 1.
    w->teamEditor()->cmbCode()->setCurrentIndex(2);
    // The checks sit in a callback that runs only if the window opens. Without this flag the test
    // would pass when the menu command did nothing.
    bool shown = false;
    onModal<frmTrade>([&](frmTrade& t) {
        shown = true;
        EXPECT_EQ(t.windowTitle(), "VKRComm - Roster Manager");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(t.selector(1)->count(), 4);
        // Side 2 offers the four teams and the pool as a fifth entry at index 4, with 0 in place
        // of a team's record number. Side 1 has no pool entry.
        EXPECT_EQ(t.selector(2)->count(), 5);
        EXPECT_EQ(t.selector(2)->itemText(4), "pool");
        EXPECT_EQ(t.selector(2)->itemData(4).toInt(), 0);
        EXPECT_EQ(t.selector(1)->currentIndex(), 2);
        EXPECT_EQ(t.findChild<QLabel*>("lblTeam_2")->text(), "Available Player Pool");
        EXPECT_EQ(t.list(1)->recNos().size(), 6u);
        EXPECT_EQ(t.list(2)->count(), 2);
        for (const char* b : {"cmdTrade", "cmdAcquire", "cmdRelease", "cmdStopRecord"})
            EXPECT_FALSE(button(t, b)->isEnabled()) << b;
        EXPECT_TRUE(button(t, "cmdRecord")->isEnabled());
        // Rows in alphabetical order without regard to case.
        for (int r = 1; r < t.list(1)->count(); ++r)
            EXPECT_LE(QString::compare(t.list(1)->item(r - 1)->text(), t.list(1)->item(r)->text(), Qt::CaseInsensitive),
                      0);
    });
    trigger("mnuToolRoster");
    EXPECT_TRUE(shown);
}

TEST_F(RosterManager, ToolbarAsksToSaveTheShownTeamFirst)
{
    start();
    session->setTeamDirty(true);
    dlg.answer(Answer::Cancel);
    w->menus()->toolButton(vkr::ui::ToolButtonId::RosterManager)->trigger();  // Cancel: no window
    EXPECT_TRUE(dlg.last().text.startsWith("If you do not save your changes first, any changes to team data"));
    EXPECT_TRUE(session->teamDirty());

    bool shown = false;
    // Registered only now, because the cancelled attempt above must not open a window at all.
    onModal<frmTrade>([&](frmTrade&) { shown = true; });
    dlg.answer(Answer::No);  // the edits are dropped and the window opens
    w->menus()->toolButton(vkr::ui::ToolButtonId::RosterManager)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(session->teamDirty());
}

TEST_F(RosterManager, ListClicksMenusAndPopUp)
{
    start();
    auto t = open();
    RosterListView* lst = t->list(1);
    // The list is made tall enough to leave empty space below its six rows, which the right-click
    // on no row needs.
    lst->resize(600, 300);
    const QRect row1 = lst->visualItemRect(lst->item(1));
    // A click toggles a row and shows it in the status strip.
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, row1.center());
    EXPECT_TRUE(lst->item(1)->isSelected());
    EXPECT_EQ(t->findChild<QLineEdit*>("txtCurrent")->text(), lst->item(1)->text());
    EXPECT_TRUE(t->findChild<QPushButton*>("cmdRelease")->isEnabled());
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, row1.center());
    EXPECT_FALSE(lst->item(1)->isSelected());
    EXPECT_FALSE(t->findChild<QPushButton*>("cmdRelease")->isEnabled());

    // Select All and Unselect All act on the active side.
    t->lstTeam_GotFocus(2);
    t->action("mnuEditSelAll")->trigger();
    EXPECT_EQ(t->list(2)->selectedCount(), 2);
    EXPECT_TRUE(t->findChild<QPushButton*>("cmdAcquire")->isEnabled());
    t->action("mnuEditUnselect")->trigger();
    EXPECT_EQ(t->list(2)->selectedCount(), 0);
    EXPECT_FALSE(t->findChild<QPushButton*>("cmdAcquire")->isEnabled());

    // The usage tables over the active list.
    dlg.answer(Answer::OK);
    t->action("mnuToolUsageRemain")->trigger();
    EXPECT_EQ(dlg.last().title, "Remaining Usage by Position");

    // A right-click below the last row opens nothing; on a row it opens the
    // pop-up on that row, whose Stats shows his summary.
    auto* popup = t->findChild<QMenu*>("mnuPlyr");
    QTest::mouseClick(lst->viewport(), Qt::RightButton, {}, QPoint(row1.center().x(), lst->viewport()->height() - 2));
    EXPECT_FALSE(popup->isVisible());
    // A right-click makes the row current without selecting it. The pop-up's commands act on the
    // current row, so a selection meant for a move is left alone.
    QTest::mouseClick(lst->viewport(), Qt::RightButton, {}, row1.center());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(lst->currentRow(), 1);
    EXPECT_FALSE(lst->item(1)->isSelected());
    popup->hide();
    dlg.answer(Answer::OK);
    t->action("mnuPlyrStats")->trigger();
    const auto summary = vkr::ShowPlayerSummary(vkr::playerReader(session->league()), lst->recNo(1));
    EXPECT_EQ(dlg.last().text, vkr::fromCp1252(summary->text));
}

TEST_F(RosterManager, MovesChangeOnlyTheCodeBytesAndLogEachKind)
{
    start();
    vkr::League& lg = session->league();
    // These copies are the expected files. Each move below patches only the three code bytes of
    // the players moved, so the comparison at the end also catches a change to any other byte.
    std::string players = file("PLAYERV2.DAT"), index = file("PLAYER.NDX");
    auto t = open();
    ASSERT_TRUE(t->cmdRecord_Click());  // no log yet: no question
    const std::string c1 = vkr::toCp1252(code(0)), c2 = vkr::toCp1252(code(1));

    // Acquire: both pool players, bottom row first.
    select(*t, 2, {0, 1});
    EXPECT_TRUE(button(*t, "cmdAcquire")->isEnabled());
    EXPECT_FALSE(button(*t, "cmdTrade")->isEnabled());
    // The record numbers must be read before the click, because the rows leave the list with the
    // move. The log names the bottom row first, hence b before a.
    const int a = t->list(2)->recNo(0), b = t->list(2)->recNo(1);
    std::string entries = vkr::acquisitionEntry(c1, {name(lg, b), name(lg, a)});
    t->cmdAcquire_Click();
    expectCode(players, index, a, c1);
    expectCode(players, index, b, c1);
    EXPECT_EQ(t->list(2)->count(), 0);
    // The six players of side 1 and the two acquired make eight. The release below leaves seven
    // and the trade of two leaves five.
    EXPECT_EQ(t->list(1)->count(), 8);

    // Release one.
    const int r = t->list(1)->recNo(3);
    select(*t, 1, {3});
    EXPECT_TRUE(button(*t, "cmdRelease")->isEnabled());
    entries += vkr::releaseEntry(c1, {name(lg, r)});
    t->cmdRelease_Click();
    expectCode(players, index, r, vkr::PlayerPoolCode);
    EXPECT_EQ(t->list(2)->recNos(), std::vector<int>{r});

    // Trade with a team on side 2: side 1's two go, side 2 sends nobody.
    t->selector(2)->setCurrentIndex(1);
    EXPECT_FALSE(button(*t, "cmdTrade")->isEnabled());
    select(*t, 1, {1, 4});
    EXPECT_TRUE(button(*t, "cmdTrade")->isEnabled());
    EXPECT_FALSE(button(*t, "cmdAcquire")->isEnabled());
    const int p1 = t->list(1)->recNo(1), p4 = t->list(1)->recNo(4);
    // Written out by hand to fix the exact layout: the lower row is named first, two names are
    // joined by "and", and the side that sends nobody is logged as "(no players)".
    const std::string tradeLog = "*** " + c1 + "  Traded " + name(lg, p4) + " and " + name(lg, p1) + "\r\n to " + c2
                                 + "     for (no players).\r\n";
    entries += tradeLog;
    t->cmdTrade_Click();
    expectCode(players, index, p1, c2);
    expectCode(players, index, p4, c2);
    // Six players of the second team plus the two arrivals. None of them is selected, so the next
    // trade cannot send an arrival back by accident.
    EXPECT_EQ(t->list(2)->count(), 8);
    EXPECT_EQ(t->list(2)->selectedCount(), 0);

    // A trade both ways: the arrivals stay on side 2.
    select(*t, 1, {0});
    const int q = t->list(1)->recNo(0);
    // Both numbers are read before the trade, when the rows still stand for these players.
    const int s = t->list(2)->recNo(5);
    select(*t, 2, {5});
    entries += vkr::tradeEntry(c1, {name(lg, q)}, c2, {name(lg, s)});
    t->cmdTrade_Click();
    expectCode(players, index, q, c2);
    expectCode(players, index, s, c1);

    // Comparing by position reports one offset on failure instead of printing two whole files, and
    // -1 means equal.
    EXPECT_EQ(firstDifference(file("PLAYERV2.DAT"), players), -1);
    EXPECT_EQ(firstDifference(file("PLAYER.NDX"), index), -1);
    EXPECT_EQ(log(), entries);
    QStringList rows;
    for (const std::string& e : {vkr::acquisitionEntry(c1, {name(lg, b), name(lg, a)}), vkr::releaseEntry(c1, {name(lg, r)}),
                                 tradeLog, vkr::tradeEntry(c1, {name(lg, q)}, c2, {name(lg, s)})})
        rows << vkr::fromCp1252(vkr::transactionListRow(e));
    EXPECT_EQ(t->transList().rows(), rows);
    // The entry has a line break before "to", while its row in the list is a single line, so name
    // and code must follow each other directly.
    EXPECT_TRUE(t->transList().rows()[2].contains(vkr::fromCp1252(name(lg, p1)) + " to " + code(1)));
    EXPECT_TRUE(dlg.asked().empty());
}

// Teams whose stored code is shorter than three characters (files made
// elsewhere), padded with a NUL or a blank: a player acquired by either gets
// the team's own code bytes and is listed on it afterwards.
TEST_F(RosterManager, AcquiredPlayersStayListedOnTeamsWithShortCodes)
{
    // Both codes fill the four stored bytes, one padded with NULs and one with a blank before the
    // NUL. A player's code holds three bytes, so he must get "AB" with one NUL or "CD" with one
    // blank.
    const std::pair<int, std::string> teams[] = {{2, std::string("AB\0\0", 4)}, {3, std::string("CD \0", 4)}};
    start(Rosters::Small, [&](vkr::League& lg) {
        for (const auto& [recNo, stored] : teams) {
            vkr::TeamRecord t = lg.readTeam(recNo);
            t.setTeamCode(stored);
            editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(recNo, t); });
        }
    });
    auto t = open();
    for (const auto& [recNo, stored] : teams) {
        SCOPED_TRACE(recNo);
        t->selector(1)->setCurrentIndex(t->selector(1)->findData(recNo));
        t->selector(2)->setCurrentIndex(t->selector(2)->count() - 1);  // the pool
        ASSERT_GT(t->list(2)->count(), 0);
        const int p = t->list(2)->recNo(0);
        select(*t, 2, {0});
        t->cmdAcquire_Click();
        EXPECT_EQ(session->league().readPlayer(p).TeamCode(), stored.substr(0, 3));
        // Shown afresh from the files, he is on the team and not in the pool.
        t->selector(1)->setCurrentIndex(-1);
        t->selector(1)->setCurrentIndex(t->selector(1)->findData(recNo));
        // The team's former players still carry its old code and are no longer listed, so the
        // acquired player is the only one on it.
        EXPECT_EQ(t->list(1)->recNos(), std::vector<int>{p});
    }
    EXPECT_TRUE(dlg.asked().empty());
}

TEST_F(RosterManager, MessagesAboveFortyPlayers)
{
    // The last team's 26 players go to the pool: 36 there.
    start(Rosters::Full, [](vkr::League& lg) {
        // Record 5 is the last of the four teams, since team records start at 2.
        const vkr::RosterSide last = vkr::loadRosterSide(lg, 5);
        std::vector<int> n;
        for (const auto& row : last.rows)
            n.push_back(row.recNo);
        vkr::releasePlayers(lg, n);
    });
    auto t = open();
    ASSERT_EQ(t->list(1)->count(), 26);
    // Fifteen players on top of 26 make 41, one more than the limit of 40. The message is only a
    // warning, and the move is not taken back.
    select(*t, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    dlg.answer(Answer::OK);
    t->cmdAcquire_Click();
    EXPECT_EQ(dlg.messages(), QStringList{"There are more than 40 players on this team's roster.  Icevault will only "
                                          "recognize 36 skaters and 4 goalies for each team."});
    EXPECT_EQ(t->list(1)->count(), 41);  // the move stands

    dlg.clear();
    // A full team on side 2 (not the one emptied above).
    int full = 1;
    while (t->selector(2)->itemData(full).toInt() == 5)
        ++full;
    t->selector(2)->setCurrentIndex(full);
    t->list(2)->selectEvery(true);
    select(*t, 1, {0});
    ASSERT_EQ(t->list(2)->count(), 26);
    ASSERT_EQ(t->list(2)->selectedCount(), 26);
    ASSERT_TRUE(button(*t, "cmdTrade")->isEnabled());
    // Side 1 gives one player and gets 26, so it goes from 41 to 66, while side 2 is left with
    // one. A single message is expected, and in a trade it names the team.
    dlg.answer(Answer::OK);
    t->cmdTrade_Click();
    EXPECT_EQ(dlg.messages(), QStringList{"There are more than 40 players on " + code(0)
                                          + "'s roster.  Icevault will only recognize 36 skaters and 4 goalies for "
                                            "each team."});
}

TEST_F(RosterManager, DeletionsRemoveExactlyTheChosenPlayersAndReloadBothSides)
{
    start();
    vkr::League& lg = session->league();
    auto names = [&] {
        // Players are followed by name, since deletions can change record numbers. A multiset
        // keeps namesakes apart as separate entries.
        std::multiset<std::string> all;
        lg.forEachPlayer([&](int, const vkr::PlayerRecord& p) { all.insert(p.LastName() + p.FirstName()); });
        return all;
    };
    auto key = [&](int recNo) {
        const vkr::PlayerRecord p = lg.readPlayer(recNo);
        return p.LastName() + p.FirstName();
    };
    auto t = open();
    t->lstTeam_GotFocus(1);
    std::multiset<std::string> expected = names();

    // Delete Current Player, answered No, then Yes.
    t->list(1)->setCurrentRow(2);
    // The row is current but not selected, which shows that this command goes by the current row
    // and not by the selection.
    t->list(1)->item(2)->setSelected(false);
    dlg.answer(Answer::No);
    t->action("mnuToolPDel")->trigger();
    EXPECT_EQ(names(), expected);
    EXPECT_TRUE(dlg.last().text.startsWith("You chose to DELETE " + t->list(1)->item(2)->text() + ".  This will "));
    // Erasing through find() removes a single entry, where erasing by value would also drop any
    // namesakes. The key has to be read before the deletion, while the record number is still his.
    expected.erase(expected.find(key(t->list(1)->recNo(2))));
    dlg.answer(Answer::Yes);
    t->action("mnuToolPDel")->trigger();
    EXPECT_EQ(names(), expected);

    // Delete All Selected on the pool side, where the last record may be one of them.
    t->lstTeam_GotFocus(2);
    t->list(2)->setCurrentRow(0);
    t->list(2)->selectEvery(true);
    // All expected names are taken out before the deletion, since the record numbers in the list
    // may mean other players once it has run.
    for (int n : t->list(2)->recNos())
        expected.erase(expected.find(key(n)));
    dlg.answer(Answer::Yes);
    t->applyMenuRules();
    EXPECT_TRUE(t->action("mnuToolADel")->isEnabled());
    t->action("mnuToolADel")->trigger();
    EXPECT_TRUE(dlg.last().text.startsWith("You chose to DELETE 2 players.  This will not only remove"));
    EXPECT_TRUE(dlg.last().text.endsWith("Are you SURE you want to delete these 2 players?"));
    EXPECT_EQ(names(), expected);
    // The league began with 24 players on teams and 2 in the pool. One deletion from the team and
    // two from the pool leave 23.
    EXPECT_EQ(lg.numPlayers(), 4 * 6 + 2 - 3);

    // Both lists hold the files' record numbers again.
    for (int side : {1, 2}) {
        const vkr::RosterSide s = vkr::loadRosterSide(lg, side == 1 ? w->teamEditor()->cmbCode()->itemData(0).toInt() : 0);
        std::vector<int> fromFile;
        for (const auto& row : s.rows)
            fromFile.push_back(row.recNo);
        // The list is in alphabetical order, so its record numbers are sorted before they are
        // compared with those read from the file.
        std::vector<int> listed = t->list(side)->recNos();
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, fromFile) << side;
    }
}

TEST_F(RosterManager, ClosingShowsSideOnesTeamInTheMainWindow)
{
    start();
    // Side 1 on the team already shown: it is read again, with its new players.
    {
        auto t = open();
        select(*t, 2, {0});
        const int recNo = t->list(2)->recNo(0);
        t->cmdAcquire_Click();
        // Closing is the step that passes side 1's team back to the main window, so each block
        // ends with it before looking at the main window's team list.
        t->close();
        EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), 0);
        bool found = false;
        for (const auto& row : w->teamEditor()->rosterRows())
            found = found || row.recNo == recNo;
        EXPECT_TRUE(found);
    }
    // Another team on side 1.
    {
        auto t = open();
        t->selector(1)->setCurrentIndex(3);
        t->close();
        EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), 3);
    }
    // No team on side 1 leaves none selected.
    w->teamEditor()->cmbCode()->setCurrentIndex(-1);
    {
        auto t = open();
        EXPECT_EQ(t->findChild<QLabel*>("lblTeam_1")->text(), "No team selected.");
        select(*t, 2, {0});
        // A pool player is selected, but there is no team to take him, so the button must stay
        // disabled.
        EXPECT_FALSE(button(*t, "cmdAcquire")->isEnabled());
        t->close();
        EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), -1);
    }
}

TEST_F(RosterManager, TheSameTeamOnBothSidesIsOnlyReported)
{
    start();
    auto t = open();
    dlg.answer(Answer::OK);
    // Both sides now show the team at index 0. The message does not block anything: the choice
    // stands and the Trade button still becomes available.
    t->selector(2)->setCurrentIndex(0);
    EXPECT_EQ(dlg.messages(), QStringList{"Both teams are the same."});
    select(*t, 1, {0});
    EXPECT_TRUE(button(*t, "cmdTrade")->isEnabled());
}

TEST_F(RosterManager, PlayerWindowOpensOnTheRowAndBothSidesReloadAfter)
{
    start();
    auto t = open();
    t->lstTeam_GotFocus(1);
    t->list(1)->setCurrentRow(1);
    const int recNo = t->list(1)->recNo(1);
    int shownRecNo = 0;
    onModal<frmPlayer>([&](frmPlayer& p) {
        shownRecNo = p.editPlayerRecNo();
        // Changed behind the lists' back while the player window is open.
        vkr::MovePlayer(session->league(), recNo, vkr::PlayerPoolCode);
    });
    t->applyMenuRules();
    ASSERT_TRUE(t->action("mnuEditPlyr")->isEnabled());
    t->action("mnuEditPlyr")->trigger();
    EXPECT_EQ(shownRecNo, recNo);
    EXPECT_EQ(t->list(1)->count(), 5);
    EXPECT_EQ(t->list(2)->count(), 3);
}

TEST_F(RosterManager, RecordingAnswersAndTheEmptyLogDeleted)
{
    start();
    auto t = open();
    // Nothing recorded: no file is left.
    ASSERT_TRUE(t->cmdRecord_Click());
    t->applyMenuRules();
    EXPECT_TRUE(t->action("mnuFileShow")->isEnabled());
    EXPECT_FALSE(button(*t, "cmdRecord")->isEnabled());
    // Stopping with nothing recorded removes the empty log, and the command to show it is disabled
    // with it.
    t->cmdStopRecord_Click();
    EXPECT_FALSE(logExists());
    t->applyMenuRules();
    EXPECT_FALSE(t->action("mnuFileShow")->isEnabled());

    writeAll(dir.toStdString() + "/VKRTRANS.TXT", "old\r\n");
    // With a log already there, the three answers differ: Cancel does not start recording, Yes
    // adds to the old text, and No starts again with an empty file.
    dlg.answer(Answer::Cancel);
    EXPECT_FALSE(t->cmdRecord_Click());
    EXPECT_EQ(dlg.last().title, "Transaction File Found");
    EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::YesNoCancel);
    EXPECT_FALSE(t->isRecording());

    dlg.answer(Answer::Yes);
    ASSERT_TRUE(t->cmdRecord_Click());
    select(*t, 2, {0});
    // The expected entry is built before the move, while the player is still in row 0 of the pool.
    const std::string entry = vkr::acquisitionEntry(vkr::toCp1252(code(0)), {name(session->league(), t->list(2)->recNo(0))});
    t->cmdAcquire_Click();
    t->cmdStopRecord_Click();
    EXPECT_EQ(log(), "old\r\n" + entry);

    dlg.answer(Answer::No);
    ASSERT_TRUE(t->cmdRecord_Click());
    EXPECT_EQ(log(), "");
    // Closing while recording stops it: the empty log goes.
    t->close();
    EXPECT_FALSE(logExists());
}

TEST_F(RosterManager, DraftFromAListWithTheMissingFileMessage)
{
    // Two more players in the pool: four picks to make.
    start(Rosters::Small, [](vkr::League& lg) { vkr::releasePlayers(lg, std::vector<int>{2, 3}); });
    // A line of asterisks marks a round, only the leading code of a pick line counts, and XYZ is a
    // code that no team has. The last line tests a lower-case code and a missing line end
    // together.
    const std::string list = "***\r\n" + vkr::toCp1252(code(2)).substr(0, 3) + " first pick\r\nXYZ\r\n"
                             + vkr::toCp1252(code(1).toLower()) + " no line end";
    const QString listPath = dir + "/draft.txt";
    writeAll(listPath.toStdString(), list);
    auto t = open();
    // The answers are used in this order: a missing file, OK to its message, then the real list.
    // The command therefore has to ask for a file again after the message.
    dlg.answerFile(dir + "/none.txt");
    dlg.answer(Answer::OK);
    dlg.answerFile(listPath);
    t->action("mnuFileOpen")->trigger();
    EXPECT_EQ(dlg.fileRequests().at(0).title, "Open Draft File");
    EXPECT_EQ(dlg.fileRequests().at(0).directory, dir);
    EXPECT_EQ(dlg.messages(), QStringList{dir + "/none.txt does not exist or is empty."});
    ASSERT_TRUE(t->draftRunning());
    EXPECT_FALSE(t->action("mnuFileOpen")->isEnabled());
    EXPECT_EQ(t->selector(1)->currentIndex(), 2);
    EXPECT_EQ(t->selector(2)->currentIndex(), 4);

    vkr::League& lg = session->league();
    select(*t, 2, {0});
    const std::string pick1 = name(lg, t->list(2)->recNo(0));
    dlg.answer(Answer::OK);  // "Could not find team code XYZ."
    t->cmdAcquire_Click();
    EXPECT_EQ(dlg.messages().last(), "Could not find team code XYZ.");
    // The unknown code is reported and passed over, but side 1 still shows the team that picked
    // last. The next acquisition is therefore that team's second pick, as the log at the end
    // confirms.
    EXPECT_EQ(t->selector(1)->currentIndex(), 2);  // side 1 stays
    ASSERT_TRUE(t->draftRunning());

    select(*t, 2, {0});
    const std::string pick2 = name(lg, t->list(2)->recNo(0));
    t->cmdAcquire_Click();  // the lower-case code picks next
    EXPECT_EQ(t->selector(1)->currentIndex(), 1);
    select(*t, 2, {0});
    const std::string pick3 = name(lg, t->list(2)->recNo(0));
    // After the third pick the list has no lines left, so the draft ends although one player
    // remains in the pool. Recording, which the draft started itself, goes on.
    dlg.answer(Answer::OK);
    t->cmdAcquire_Click();
    EXPECT_EQ(dlg.messages().last(), "End of draft.");
    EXPECT_FALSE(t->draftRunning());
    EXPECT_TRUE(t->isRecording());
    EXPECT_TRUE(t->action("mnuFileOpen")->isEnabled());

    const std::string c2 = vkr::toCp1252(code(2)), c1 = vkr::toCp1252(code(1));
    // The asterisks at the top of the list already count as a change of round, so the entry for
    // round 2 stands before the first pick.
    EXPECT_EQ(log(), vkr::draftStartEntry("Test League") + vkr::nextRoundEntry(2) + vkr::draftPickEntry(c2, {pick1})
                         + vkr::draftPickEntry(c2, {pick2}) + vkr::draftPickEntry(c1, {pick3}));
    EXPECT_EQ(t->transList().rows().first(), "DRAFT LIST -- Test LeagueROUND 1--------");
}

TEST_F(RosterManager, LogAndPrinterFailuresAreReportedAndTheEntriesKept)
{
    start();
    auto t = open();
    ASSERT_TRUE(t->cmdRecord_Click());
    select(*t, 2, {0});
    t->cmdAcquire_Click();
    const std::string first = log();
    ASSERT_FALSE(first.empty());

    // Set up only after one entry has been written, so the test can tell an intact log from one
    // that was cut short or emptied by the failed write.
    makeWritesFail(dir + "/VKRTRANS.TXT");
    select(*t, 2, {0});
    const int moved = t->list(2)->recNo(0);
    dlg.answer(Answer::OK);
    t->cmdAcquire_Click();
    EXPECT_TRUE(dlg.last().text.startsWith("Error writing the transaction file.")) << dlg.last().text.toStdString();
    EXPECT_EQ(log(), first);
    EXPECT_TRUE(vkr::onTeam(session->league().readPlayer(moved), vkr::toCp1252(code(0))));  // the move stands
    // The failed entry is not added to the list either, so the list and the file still agree, even
    // though the player has moved.
    EXPECT_EQ(t->transList().rows().size(), 1);

    RecordingPrintJobs jobs;
    // Makes the job fail at its second text, after printing has begun, so the error has to be
    // caught in the middle of a job.
    jobs.failAtText = 2;
    dlg.answerFile(dir + "/VKRTRANS.TXT");
    dlg.answer(Answer::OK);
    t->action("mnuFilePrint")->trigger();
    EXPECT_TRUE(dlg.last().text.startsWith("Error printing.")) << dlg.last().text.toStdString();
}

TEST_F(RosterManager, PrintsATransactionFileWithItsTitle)
{
    start();
    const QString logPath = dir + "/VKRTRANS.TXT";
    writeAll(logPath.toStdString(), "*** AAA  Acquired Joe Smith.\r\n*** AAA  Traded Al Bo\r\n to BBB     for Cy Dee.\r\n");
    auto t = open();
    // With PDF output the command needs a target file, which is why a second file answer is queued
    // after the transaction file.
    session->printer().setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir + "/log.pdf";
    dlg.answerFile(logPath);
    dlg.answerFile(pdf);
    t->action("mnuFilePrint")->trigger();
    EXPECT_EQ(dlg.fileRequests().at(0).title, "Select Transaction File");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess p;
    // The text is read back with pdftotext, which must be installed where the tests run. The "-"
    // sends its result to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The C locale keeps the month name in English whatever the system's language is, and the date
    // is the day of the run.
    const QString title = "Test League Transactions as of " + QLocale::c().toString(QDate::currentDate(), "MMMM dd");
    // Both texts have their runs of blanks and line ends reduced to single blanks, so "*** AAA
    // Acquired" matches however the page spaces it.
    for (const QString& line : {title, QStringLiteral("*** AAA Acquired Joe Smith."), QStringLiteral("to BBB for Cy Dee.")})
        EXPECT_TRUE(text.simplified().contains(line.simplified())) << line.toStdString() << "\n" << text.toStdString();
}

} // namespace
} // namespace vkrtest
