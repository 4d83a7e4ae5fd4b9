/*
 * Drives the league tab of a whole main window on a league in a temporary folder. Tests change
 * boxes, then save, switch tabs, leave a box or close the window, and compare the bytes of
 * LEAGUE.DAT, the dirty flags of the session and the dialogs asked. Answers are queued before the
 * step that asks. Tests that loop over cases keep one session but start a new window for each,
 * releasing the old one and clearing the dialogs in between.
 */
#include "MainWindowFixture.h"
#include "mainwindow/LeaguePage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

class LeagueTab : public MainWindowTest {
protected:
    // Sends the focus-out event straight to the box, so its leave rule runs without a shown or
    // active window. Delivery is immediate: the results can be checked on return.
    void leave(QWidget* box)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
};

TEST_F(LeagueTab, SavedBytesFollowTheTab)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    QLineEdit* name = child("txtLgName");
    name->clear();
    QTest::keyClicks(name, QString(33, 'L'));  // one more than the box takes
    // Conference 2 loses its name and 3 gains one, so the count stays 2.
    child("txtConfName_2")->clear();
    child("txtConfName_3")->setText("Central");
    child("txtPeriods")->clear();
    child("txtPeriodLen")->clear();
    // Division 2 pointed to conference 2, which has just lost its name. A number for a conference
    // without a name stops the save, so the box is emptied too; it is stored as a blank.
    child("txtConfNum_2")->clear();
    child("txtDivName_3")->setText("West");
    child("txtConfNum_3")->setText("0");
    child<QCheckBox>("chkZamboni")->setChecked(true);
    w->SaveChanges();

    // The expected record starts from the fixture's, so the comparison also proves that bytes
    // without a box, such as the reserved fields, come through the save unchanged.
    vkr::LeagueRecord want = fixtureLeagueRecord();
    want.setLeagueName(std::string(32, 'L'));
    want.setConferenceNames(2, "");
    want.setConferenceNames(3, "Central");
    want.setNumConferences("2");
    want.setNumPeriods(" ");
    want.setPeriodLength("");
    want.setDivisionConference(2, " ");
    // Only the name is replaced in the block read from the record; its other bytes must stay as
    // they were.
    vkr::DivisionBlock d = want.Divisions(3);
    d.setDivisionName("West");
    want.setDivisions(3, d);
    want.setDivisionConference(3, "0");
    want.setNumDivisions("3");
    want.setZamboni("Y");
    EXPECT_EQ(leagueFileBytes(dir), recordBytes(want));
    EXPECT_FALSE(session->leagueDirty());
    EXPECT_TRUE(dlg.asked().empty());
}

TEST_F(LeagueTab, TextsLongerThanTheKeyboardLimitAreNeitherCutNorLost)
{
    vkr::LeagueRecord rec = fixtureLeagueRecord();
    rec.setPeriodLength("100");
    const QString dir = makeLeague("Lg", rec);
    startOn(dir);
    EXPECT_EQ(child("txtPeriodLen")->text(), "100");
    // Nothing was edited, so the save has to write back the very same bytes, the three-digit
    // length included.
    w->SaveChanges();
    EXPECT_EQ(leagueFileBytes(dir), recordBytes(rec));
}

TEST_F(LeagueTab, KeyFiltersDropOtherKeys)
{
    startOn(makeLeague("Lg"));
    struct Case {
        const char* box;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"txtConfNum_1", "5", ""},
        {"txtConfNum_1", "4", "4"},
        {"txtPeriods", "w", ""},
        {"txtPeriodLen", "1x2", "12"},
    };
    for (const Case& c : cases) {
        QLineEdit* b = child(c.box);
        // Emptied first, because two cases type into the same box and the loaded text would mix
        // with the keys.
        b->clear();
        QTest::keyClicks(b, c.typed);
        EXPECT_EQ(b->text(), c.result) << c.box << " " << c.typed;
    }
}

TEST_F(LeagueTab, LeavingANameBoxRecountsAndOnlyANewCountMarksTheLeagueChanged)
{
    startOn(makeLeague("Lg"));
    child("txtConfName_4")->setText("Fourth");
    // Setting the text marks the league changed by itself. The flag is cleared so that only the
    // recount can raise it again.
    session->setLeagueDirty(false);
    leave(child("txtConfName_4"));
    // East, West and Fourth make 3; the empty third box between them does not end the count.
    EXPECT_EQ(child("txtNumConfs")->text(), "3");
    EXPECT_TRUE(session->leagueDirty());

    // A name of spaces counts as none, which leaves only South.
    child("txtDivName_1")->setText(" ");
    leave(child("txtDivName_1"));
    EXPECT_EQ(child("txtNumDivs")->text(), "1");

    // Leaving without a change is no change: the count comes out the same.
    session->setLeagueDirty(false);
    leave(child("txtDivName_2"));
    EXPECT_EQ(child("txtNumDivs")->text(), "1");
    EXPECT_FALSE(session->leagueDirty());
}

// File > Exit after a click into a conference or division name box: opening
// the File menu takes the focus from the box, whose leave rule recounts the
// names. A count that comes out the same changes nothing, so the program
// ends without the save question; a box whose text was changed still asks.
TEST_F(LeagueTab, FileExitAfterClickingIntoANameBoxAsksOnlyWhenANameChanged)
{
    const QString dir = makeLeague("Lg");
    QStringList names;
    for (int i = 1; i <= 4; ++i)
        names << QStringLiteral("txtConfName_%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("txtDivName_%1").arg(i);
    for (const bool typed : {false, true})
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString() + (typed ? " typed into" : " left as it was"));
            startOn(dir);
            w->show();
            w->activateWindow();
            // Focus moves only in an active window; without this wait the click below might not
            // give the box the focus.
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            QLineEdit* box = child(name);
            QTest::mouseClick(box, Qt::LeftButton);
            ASSERT_TRUE(box->hasFocus());
            if (typed)
                QTest::keyClicks(box, "x");

            // The File menu, opened with a click on the menu bar, takes the focus from the box.
            QMenuBar* bar = w->menuBar();
            auto* file = w->findChild<QMenu*>("mnuFile");
            ASSERT_NE(file, nullptr);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
            ASSERT_EQ(QApplication::activePopupWidget(), file);

            // Only the typed case may ask. Cancel keeps the window open, so the run can check that
            // the program goes on.
            if (typed)
                dlg.answer(Answer::Cancel);
            auto* exit = w->findChild<QAction*>("mnuFileExit");
            ASSERT_NE(exit, nullptr);
            QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(exit).center());
            if (typed) {
                ASSERT_EQ(dlg.messages().size(), 1);
                EXPECT_EQ(dlg.messages().front().toStdString(),
                          ("Do you want to save your changes to " + dir + "?").toStdString());
                EXPECT_TRUE(w->isVisible());  // Cancel: the program goes on
            } else {
                EXPECT_TRUE(dlg.asked().empty());
                EXPECT_FALSE(w->isVisible());  // the program ended
            }
            // Holds in both cases: without a change nothing is saved, and Cancel saves nothing
            // either.
            EXPECT_EQ(leagueFileBytes(dir), recordBytes(fixtureLeagueRecord()));
            // startOn builds its new window before the pointer lets go of the old one. Releasing
            // it here keeps two windows from sharing the session.
            w.reset();
            dlg.clear();
        }
}

// Alt+F4 right after a click into a name box: the close event ends the
// program, and the window can go before the system has told it that it is
// no longer active, so the box still holds the focus while the page is
// torn down. Leaving the box then must call nothing on the going page (the
// sanitizer build reports such a call).
TEST_F(LeagueTab, ClosingTheWindowWhileANameBoxHasTheFocusRunsNoHookOfTheGoingPage)
{
    const QString dir = makeLeague("Lg");
    QStringList names{"txtLgName"};
    for (int i = 1; i <= 4; ++i)
        names << QStringLiteral("txtConfName_%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("txtDivName_%1").arg(i);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        startOn(dir);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* box = child(name);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());

        auto* page = w->findChild<vkr::ui::LeaguePage*>();
        ASSERT_NE(page, nullptr);
        // Set up after the click, so it counts only what happens from the close onwards. The spy
        // keeps its own list and can still be read once the page is gone.
        QSignalSpy edits(page, &vkr::ui::LeaguePage::changed);
        QCloseEvent altF4;
        // Sent directly and followed at once by the reset, with no event loop in between that
        // could take the focus from the box first.
        QApplication::sendEvent(w.get(), &altF4);
        EXPECT_TRUE(altF4.isAccepted());
        w.reset();
        EXPECT_EQ(edits.count(), 0);  // a leave hook ran on the going page
    }
}

TEST_F(LeagueTab, ValidationMessagesTakeTheUserToTheFaultyBox)
{
    struct Case {
        const char* what;
        const char* box;
        const char* text;
        const char* message;
        const char* focus;
        const char* numConfs;
    };
    const Case cases[] = {
        {"blank name", "txtLgName", "  ", "League name cannot be blank.", "txtLgName", "2"},
        {"conference without a name", "txtConfNum_2", "3", "Please enter a valid conference number.", "txtConfNum_2",
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = makeLeague(c.what);
        startOn(dir);
        w->show();
        child("txtConfName_2")->clear();  // the recount shows in the conference count
        child(c.box)->setText(c.text);
        // Starts the save from another tab, so that the checks below can tell that the failure
        // brought the league tab to the front.
        w->tabVESK()->setCurrentIndex(vkr::PageTeamData);
        dlg.answer(Answer::OK);
        w->SaveChanges();
        EXPECT_EQ(dlg.messages(), QStringList{c.message});
        EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Information);
        EXPECT_EQ(w->tabVESK()->currentIndex(), vkr::PageLeagueData);
        // focusWidget is the window's own record of its focus box, so the check does not need the
        // window to be active.
        EXPECT_EQ(w->focusWidget(), child(c.focus));
        // The blank league name stops the save before the recount, so the old 2 still shows. The
        // conference number is checked after it, when East is the only name left and the count is
        // 1.
        EXPECT_EQ(child("txtNumConfs")->text(), QString(c.what) == "blank name" ? "2" : "1");
        // A refused save must leave the file untouched and, as checked next, the edits marked as
        // unsaved.
        EXPECT_EQ(leagueFileBytes(dir), recordBytes(fixtureLeagueRecord()));
        EXPECT_TRUE(session->leagueDirty());
        w.reset();
        dlg.clear();
    }
}

TEST_F(LeagueTab, APassingSaveReturnsToTheTabItStartedOn)
{
    startOn(makeLeague("Lg"));
    // Starts away from the league tab; from there a save that failed to return would go unnoticed.
    w->tabVESK()->setCurrentIndex(vkr::PageTeamData);
    w->SaveChanges();
    EXPECT_EQ(w->tabVESK()->currentIndex(), vkr::PageTeamData);
}

TEST_F(LeagueTab, AWriteErrorIsReportedAndTheEditsStayMarked)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    txtLgName()->setText("Edited");
    // Done after the window has opened the league, so that opening works and only the later write
    // fails.
    makeWritesFail(dir + "/LEAGUE.DAT");
    dlg.answer(Answer::OK);
    w->SaveChanges();
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.last().text.startsWith("Error saving league data.\n")) << dlg.last().text.toStdString();
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
    EXPECT_TRUE(session->leagueDirty());
}

TEST_F(LeagueTab, SaveQuestionOfOtherCommands)
{
    struct Case {
        const char* what;
        bool autoSave;
        // Empty when no save question is expected, as with autosave.
        std::optional<Answer> answer;
        bool blankName;
        bool result;
        // After No the team edits are given up and their flag falls, while the league flag stays
        // up. After Cancel, or a save that fails, both stay up.
        bool teamDirtyAfter;
        bool leagueDirtyAfter;
    };
    const Case cases[] = {
        {"Yes saves", false, Answer::Yes, false, true, false, false},
        {"No drops the team edits only", false, Answer::No, false, true, false, true},
        {"Cancel stops", false, Answer::Cancel, false, false, true, true},
        {"Autosave saves unasked", true, std::nullopt, false, true, false, false},
        {"Autosave with a failing save stops", true, std::nullopt, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(makeLeague(c.what));
        setAutoSave(c.autoSave);
        txtLgName()->setText(c.blankName ? "" : "Edited");
        // Raised by hand, with no team edit behind it, since only the fate of the flag matters
        // here.
        session->setTeamDirty(true);
        if (c.answer)
            dlg.answer(*c.answer);
        // The blank name fails the check of the league data, and its message needs an answer even
        // though autosave asks no question.
        if (c.blankName)
            dlg.answer(Answer::OK);
        EXPECT_EQ(w->PromptSaveChanges("Save changes now?", true), c.result);
        EXPECT_EQ(session->teamDirty(), c.teamDirtyAfter);
        EXPECT_EQ(session->leagueDirty(), c.leagueDirtyAfter);
        if (c.answer) {
            // The save question is the first dialog asked, so it is read from the front of the
            // list.
            EXPECT_EQ(dlg.asked().front().text, "Save changes now?");
            EXPECT_EQ(dlg.asked().front().icon, vkr::ui::Icon::Question);
        }
        w.reset();
        dlg.clear();
    }
}

TEST_F(LeagueTab, OnlyTheFramesOfTheCurrentTabAreEnabled)
{
    startOn(makeLeague("Lg"));
    const char* frames[] = {"fraLeague", "fraConf", "fraDivisions", "fraRules"};
    for (int tab : {vkr::PageTeamData, vkr::PageLeagueData}) {
        w->tabVESK()->setCurrentIndex(tab);
        for (const char* f : frames)
            EXPECT_EQ(child<QWidget>(f)->isEnabled(), tab == vkr::PageLeagueData) << f << " on tab " << tab;
    }
    // Called directly rather than through a change of the tab widget, which still stands on the
    // league tab. The frames must follow the number passed in.
    w->tabVESK_Switch(vkr::PageRosterLines);
    EXPECT_FALSE(child<QWidget>("fraRules")->isEnabled());
    w->tabVESK_Switch(7);  // no such tab: nothing changes
    EXPECT_FALSE(child<QWidget>("fraRules")->isEnabled());
}

} // namespace
} // namespace vkrtest
