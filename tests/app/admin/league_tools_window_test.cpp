// The Tools, Edit and File commands of the league tools through the main
// window: their questions, what they write and what the window shows after.

#include "../mainwindow/TeamWindowFixture.h"
#include "common/LeagueEdit.h"

#include "TempDir.h"
#include "common/IoFaults.h"
#include "common/TextRoutines.h"
#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"

#include <QPushButton>

namespace vkrtest {
namespace {

using vkr::ui::Answer;

// The tests drive the real main window through its menu actions, with each question answered from
// a queue filled beforehand. Results are read from the session's league as well as from the
// window, so a display that differs from the files is caught.
class LeagueTools : public TeamWindowTest {
protected:
    void showFirstTeam()
    {
        startOn(makeTeamLeague("Lg"));
        // Selecting the code is what shows the team, so tests that need a current team call this
        // helper, while the test for commands without a team does not.
        w->teamEditor()->cmbCode()->setCurrentIndex(0);
    }
    vkr::ui::RosterLinesPage& page() const { return *w->teamEditor()->rosterPage(); }
    QStringList codes() const
    {
        QStringList out;
        for (int i = 0; i < w->teamEditor()->cmbCode()->count(); ++i)
            out << w->teamEditor()->cmbCode()->itemText(i);
        return out;
    }
    // The names shown in the lines grid, cell by cell.
    QStringList lineNames() const
    {
        QStringList out;
        auto* grid = page().linesGrid();
        // A missing cell adds an empty text instead of being skipped, so equal lists mean the same
        // names in the same places.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
};

TEST_F(LeagueTools, ReleaseTeamStopsOnCancelAndOtherwiseEmptiesTheRoster)
{
    showFirstTeam();
    const int teamIndex = w->teamEditor()->cmbCode()->currentIndex();
    const int players = playersOf(teamIndex);
    ASSERT_GT(players, 0);
    // The edit serves twice: it makes the team dirty, which brings up the save question, and it
    // shows that the first question uses the typed city rather than the stored one.
    editCity("Unsaved");

    dlg.answer(Answer::Yes);     // release?
    dlg.answer(Answer::Cancel);  // save changes first?
    trigger("mnuToolRelTeam");
    EXPECT_EQ(dlg.asked()[0].text, "Are you SURE you want to release every player from Unsaved?");
    EXPECT_EQ(playersOf(teamIndex), players);
    EXPECT_TRUE(session->teamDirty());

    // No at the save question drops the edit and goes on with the release, whereas Cancel above
    // stopped the whole command. That is why the team is no longer dirty at the end.
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::No);
    trigger("mnuToolRelTeam");
    EXPECT_EQ(playersOf(teamIndex), 0);
    EXPECT_TRUE(page().roster().rows.empty());
    EXPECT_FALSE(session->teamDirty());
}

TEST_F(LeagueTools, ZeroTeamStatsAsksTwiceAndCancelChangesNothing)
{
    showFirstTeam();
    const int recNo = session->currentTeamRecNo();
    // Keeps the stored statistics as text, so the cancelled attempt can be checked against the
    // file and not just against the screen.
    const std::string before = session->league().readTeam(recNo).GameStats().text(0, 65);

    dlg.answer(Answer::Yes);
    // The first question is already answered Yes when this Cancel comes. The statistics must still
    // be unchanged, so nothing may be written before both answers are in.
    dlg.answer(Answer::Cancel);
    trigger("mnuToolClearTeam");
    EXPECT_EQ(dlg.asked()[0].title, "Zero Team Stats");
    EXPECT_EQ(dlg.asked()[1].text, "Zero player stats, too?");
    EXPECT_EQ(session->league().readTeam(recNo).GameStats().text(0, 65), before);

    dlg.answer(Answer::Yes);  // lines too
    dlg.answer(Answer::Yes);  // players too
    trigger("mnuToolClearTeam");
    const vkr::TeamRecord t = session->league().readTeam(recNo);
    // The games-played field is text, so a zeroed one reads as empty after trimming and not as
    // "0". The line entries are numbers and do become 0.
    EXPECT_EQ(vkr::TrimNull(t.GameStats().GP()), "");
    EXPECT_EQ(t.Lines(1).C(), 0);
    EXPECT_EQ(session->league().readPlayer(page().roster().rows[0].recNo()).GameStats(), vkr::PlayerStatBlock());
    EXPECT_FALSE(session->teamDirty());
}

TEST_F(LeagueTools, TypedTeamCodesAreCheckedBeforeAnythingIsWritten)
{
    showFirstTeam();
    const QString taken = w->teamEditor()->cmbCode()->itemText(1);
    const int teams = session->league().numTeams();
    // The answers fail for different reasons: "AB" is too short, "A B" holds a blank and the
    // fourth is another team's code. The last two are cut to three characters first, so "A BC" is
    // refused as "A B" and the taken code plus "X" as the taken code.
    for (const QString& bad : {QString("AB"), QString("A B"), QString("***"), taken, QString("A BC"),
                              taken + "X"}) {
        SCOPED_TRACE(bad.toStdString());
        dlg.answerInput(bad);
        dlg.answer(Answer::OK);
        trigger("mnuToolNew");
        EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Information);
        EXPECT_EQ(session->league().numTeams(), teams);

        // Changing a code asks for confirmation before the new code, so a Yes comes ahead of the
        // input here, which creating a team does not need.
        dlg.answer(Answer::Yes);
        dlg.answerInput(bad);
        dlg.answer(Answer::OK);
        trigger("mnuEditCode");
        EXPECT_EQ(w->teamEditor()->cmbCode()->currentText(), codes()[w->teamEditor()->cmbCode()->currentIndex()]);
    }
    EXPECT_EQ(codes().size(), teams);
    // No answer may be left over. A leftover would mean that some refusal came without its message
    // or that a question was never asked.
    EXPECT_EQ(dlg.pending(), 0u);
}

// A longer answer keeps its first three characters, which then meet the
// other rules (the over-long answers above are refused for those three).
TEST_F(LeagueTools, TypedTeamCodesKeepTheirFirstThreeCharacters)
{
    showFirstTeam();
    const int teams = session->league().numTeams();
    dlg.answerInput("nEwTeam");
    trigger("mnuToolNew");
    ASSERT_EQ(session->league().numTeams(), teams + 1);
    // Team records start at number 2, so with four teams the last is record 5 and the new one is
    // 6, the old count plus 2. The stored code is four bytes with a closing NUL, hence the
    // explicit length.
    EXPECT_EQ(session->league().readTeam(teams + 2).TeamCode(), std::string("nEw\0", 4));
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentText(), "nEw");

    session->setTeamDirty(false);  // the new team's edits are not the point here
    dlg.answer(Answer::Yes);
    dlg.answerInput("QRST");
    trigger("mnuEditCode");
    EXPECT_EQ(session->league().readTeam(teams + 2).TeamCode(), std::string("QRS\0", 4));
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentText(), "QRS");
    EXPECT_EQ(dlg.pending(), 0u);
}

TEST_F(LeagueTools, NewTeamIsShownChangedOnTheTeamDataTab)
{
    showFirstTeam();
    const int teams = session->league().numTeams();
    dlg.answerInput("nEw");
    trigger("mnuToolNew");
    // The new team is in the file at once, yet the window treats it as changed, so its remaining
    // data still has to be saved or dropped.
    EXPECT_EQ(session->league().numTeams(), teams + 1);
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentText(), "nEw");
    EXPECT_EQ(session->currentTeamRecNo(), teams + 2);
    EXPECT_EQ(w->tabVESK()->currentIndex(), vkr::PageTeamData);
    EXPECT_TRUE(session->teamDirty());
    EXPECT_EQ(cboTeamLines()->count(), teams + 1);
}

TEST_F(LeagueTools, DeleteTeamReleasesItsPlayersAndLeavesNoTeamShown)
{
    showFirstTeam();
    const int recNo = session->currentTeamRecNo();
    const QString code = w->teamEditor()->cmbCode()->currentText();
    const int players = playersOf(w->teamEditor()->cmbCode()->currentIndex());
    // Counted before the deletion by a lambda called on the spot. inPool() adds 1 for each player
    // in the pool, and the difference afterwards must be exactly the deleted team's roster.
    const int pool = [&] {
        int n = 0;
        session->league().forEachPlayer([&](int, const vkr::PlayerRecord& p) { n += p.inPool(); });
        return n;
    }();
    const QString city = teamBox("txtCity");

    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    trigger("mnuToolDelTeamRel");
    EXPECT_EQ(dlg.last().text, city + " has been deleted.  You may need to re-sort your Team file.");
    EXPECT_FALSE(codes().contains(code));
    // No team is selected after the deletion, so the lines page is disabled and the window has to
    // stand on the team data page.
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), -1);
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageRosterLines));
    EXPECT_EQ(w->tabVESK()->currentIndex(), vkr::PageTeamData);
    int nowPool = 0;
    session->league().forEachPlayer([&](int, const vkr::PlayerRecord& p) { nowPool += p.inPool(); });
    EXPECT_EQ(nowPool, pool + players);
    EXPECT_NE(session->league().readTeam(recNo).code3(), code.toStdString());
}

TEST_F(LeagueTools, PoolAndNameFixReportWhatTheyDid)
{
    // The code Q_Z belongs to no team in the league, so exactly one player is out of place and the
    // count in the message must be 1.
    startOn(makeTeamLeague("Lg", Rosters::Small, [](vkr::League& lg) {
        vkr::PlayerRecord p = lg.readPlayer(2);
        p.setTeamCode("Q_Z");
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writePlayer(2, p); });
    }));
    dlg.answer(Answer::OK);
    trigger("mnuToolPool");
    EXPECT_EQ(dlg.last().text, " 1 players were returned to the player pool.");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Information);

    dlg.answer(Answer::OK);
    trigger("mnuImportBatch");
    EXPECT_EQ(dlg.last().text, "Finished");
}

TEST_F(LeagueTools, Command1MendsUnderscoreCodesAndCancelSkipsThePlayer)
{
    // Players 2 and 3 both get a code with an underscore, so one can be skipped and the other
    // mended in the same run. The questions come in record order.
    startOn(makeTeamLeague("Lg", Rosters::Small, [](vkr::League& lg) {
        for (int n : {2, 3}) {
            vkr::PlayerRecord p = lg.readPlayer(n);
            p.setTeamCode("A_C");
            editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writePlayer(n, p); });
        }
    }));
    auto* button = child<QPushButton>("Command1");
    ASSERT_NE(button, nullptr);
    // The button lies beyond the right edge of the window, where a mouse cannot reach it, so the
    // test calls click() on it directly.
    EXPECT_GE(button->x(), w->width());

    dlg.answerInput(std::nullopt);  // player 2: Cancel
    dlg.answerInput("XYZ");         // player 3
    dlg.answer(Answer::OK);         // Finished
    button->click();
    EXPECT_EQ(dlg.asked()[0].text, "New Tm Code");
    EXPECT_EQ(dlg.asked()[0].defaultText, "A_C");
    EXPECT_EQ(session->league().readPlayer(2).TeamCode(), "A_C");
    EXPECT_EQ(session->league().readPlayer(3).TeamCode(), "XYZ");
    // The code is stored in the player record and again in the index. Both must change together,
    // or the two files would disagree about the player's team.
    EXPECT_EQ(session->league().readIndex(3).TeamCode(), "XYZ");
}

TEST_F(LeagueTools, CurrentTeamToolsDoNothingWithoutATeam)
{
    startOn(makeTeamLeague("Lg"));
    for (const char* item : {"mnuToolRelTeam", "mnuToolZeroTeam", "mnuToolClearTeam", "mnuEditCode",
                             "mnuToolDelTeamRel", "mnuToolDelTeamDel"})
        w->findChild<QAction*>(item)->trigger();  // also past the menus' own rules
    EXPECT_TRUE(dlg.asked().empty());
}

TEST_F(LeagueTools, ACodeChangeWhoseWriteFailsNamesTheFileAndChangesNothing)
{
    showFirstTeam();
    const QString code = w->teamEditor()->cmbCode()->currentText();
    const std::string dir = w->leagueDirectory().toStdString();
    const std::string players = session->league().playerFile().path();
    const auto before = folderBytes(dir);
    // The second player record's write fails: the index and the team record
    // already carry the new code by then.
    int playerWrites = 0;
    // The counter rises only for writes to the player file, because the conditions before it are
    // tested first. Just the second such write fails; later ones succeed, so the files can be put
    // back.
    vkr::io::ScopedFaultHook hook([&](vkr::io::Step step, const std::string& path) {
        return step == vkr::io::Step::Write && path == players && ++playerWrites == 2 ? EIO : 0;
    });
    dlg.answer(Answer::Yes);
    dlg.answerInput("NWT");
    dlg.answer(Answer::OK);  // the error
    trigger("mnuEditCode");
    EXPECT_EQ(dlg.pending(), 0u);
    EXPECT_TRUE(dlg.last().text.contains(QString::fromStdString(players))) << dlg.last().text.toStdString();
    // The whole folder is compared, so index, team and player files must all be back to their old
    // bytes. EXPECT_TRUE keeps a failure from printing the files' contents.
    EXPECT_TRUE(folderBytes(dir) == before);
    EXPECT_TRUE(session->league().isOpen());
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentText(), code);
    EXPECT_FALSE(codes().contains("NWT"));
}

// The newcomer's round: release from the pop-up, zero a team, add a team and
// recode it, sort players within team, delete the new team, reopen.
TEST_F(LeagueTools, NewcomerRoundEndsOnDisk)
{
    showFirstTeam();
    const QString dir = w->leagueDirectory();
    page().rosterGrid()->setCurrentGridRow(2);
    // The record number and name are read before the release, since the row no longer stands for
    // this player afterwards. The name is what identifies him at the end, after the sort has moved
    // records.
    const int released = page().roster().row(2).recNo();
    const std::string releasedName = session->league().readPlayer(released).LastName();
    trigger("mnuPlyrRelease");

    dlg.answer(Answer::No);  // lines kept
    dlg.answer(Answer::No);  // players kept
    trigger("mnuToolClearTeam");
    const std::string firstCode = vkr::toCp1252(w->teamEditor()->cmbCode()->currentText());

    dlg.answerInput("NEW");
    trigger("mnuToolNew");
    session->setTeamDirty(false);
    dlg.answer(Answer::Yes);
    dlg.answerInput("NWT");
    trigger("mnuEditCode");
    ASSERT_EQ(w->teamEditor()->cmbCode()->currentText(), "NWT");

    w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findText(QString::fromStdString(firstCode)));
    // Sorting moves player records to new numbers. The grid must show the same names in the same
    // cells afterwards, which holds only if the lines follow their players.
    const QStringList linesBefore = lineNames();
    dlg.answer(Answer::OK);  // the warning
    dlg.answer(Answer::OK);  // Sorted
    trigger("mnuFileSortPlyrAlphaTm");
    EXPECT_EQ(dlg.last().text, QString("Sorted %1 players.").arg(session->league().numPlayers()));
    EXPECT_EQ(lineNames(), linesBefore);

    w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findText("NWT"));
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    trigger("mnuToolDelTeamRel");
    EXPECT_EQ(dlg.pending(), 0u);

    // The window is closed before the league is opened again, so the checks below read what is on
    // disk and not what the session still holds.
    w.reset();
    vkr::League lg;
    lg.open(dir.toStdString());
    // One team was added and one deleted, which brings the count back to the four it started with.
    EXPECT_EQ(lg.numTeams(), 4);
    // Starts as false, so the test also fails if the released player is missing from the file
    // altogether.
    bool sawReleased = false;
    lg.forEachPlayer([&](int, const vkr::PlayerRecord& p) {
        if (p.LastName() == releasedName)
            sawReleased = p.inPool();
    });
    EXPECT_TRUE(sawReleased);
    lg.forEachTeam([&](int, const vkr::TeamRecord& t) { EXPECT_NE(t.code3(), "NWT"); });
}

} // namespace
} // namespace vkrtest
