/*
 * Covers every way the window changes from one league to another: a recent entry, a scripted file
 * choice and Qt's real file dialog. OpenLeague(0) asks for a file, while a positive number takes
 * that recent entry, counted from 1. If there are unsaved edits the save question comes first,
 * then the file choice, then any message about it, and scripted answers must be queued in that
 * same order. Afterwards the tests compare the path shown, the recent list, the session's flags
 * and the files.
 */
#include "MainWindowFixture.h"
#include "SaveAnswers.h"

#include "common/QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

class OpenLeagueTest : public MainWindowTest {};

TEST_F(OpenLeagueTest, RecentEntryFourMovesToTheTopWithRenumberedCaptions)
{
    QStringList dirs;
    for (const char* n : {"One", "Two", "Three", "Four"})
        dirs << makeLeague(n);
    setRecent(dirs);
    w = std::make_unique<frmVKRComm>(*session);
    ASSERT_TRUE(w->Form_Load());

    trigger("mnuFilePath_4");
    EXPECT_EQ(w->txtPath()->text(), dirs[3]);
    // The chosen entry goes to the front and those before it move down one: 4, 1, 2, 3. Entries
    // count from 1 and this list from 0, hence n - 1 below.
    const QStringList expected = {dirs[3], dirs[0], dirs[1], dirs[2]};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(w->recentLeagues().entry(n), expected[n - 1]);
    EXPECT_TRUE(dlg.asked().empty());

    QAction* item = w->findChild<QAction*>("mnuFilePath_2");
    ASSERT_NE(item, nullptr);
    // dirs[0] has moved from first to second, so its caption carries a 2. Only the caption is in
    // lower case; the entry itself keeps its letters, as compared above.
    EXPECT_EQ(item->text(), "&2  " + dirs[0].toLower());
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>("mnuFilePath_5")->isVisible());
    EXPECT_TRUE(w->findChild<QAction*>("mnuFileSep5")->isVisible());
}

TEST_F(OpenLeagueTest, AFolderWithoutTheFilesBringsTheDialogBackAndCancelRereadsTheLeague)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    const QString empty = QString::fromStdString(tmp.file("Empty"));
    QDir().mkpath(empty);
    txtLgName()->setText("Unsaved");

    dlg.answer(Answer::No);  // leave the unsaved edit
    // The second choice in the queue is empty, which cancels the dialog when it returns after the
    // message.
    dlg.answerFile(empty + "/LEAGUE.DAT");
    dlg.answer(Answer::OK);
    dlg.answerFile(std::nullopt);
    w->OpenLeague(0);

    EXPECT_EQ(dlg.messages().last(),
              "Could not find one or more of the files needed to maintain the league at " + empty
                  + ".  League.Dat, TeamV3.Dat, PlayerV2.Dat and Player.Ndx must all be present in the league "
                    "directory.");
    // The dialog comes back in the folder of the open league, not in the one just refused.
    EXPECT_EQ(dlg.last().defaultText, dir);
    EXPECT_TRUE(session->league().isOpen());
    EXPECT_EQ(txtLgName()->text(), "Test League");
    // The refused folder must not enter the recent list.
    EXPECT_EQ(w->recentLeagues().count(), 1);
}

// Through the real file dialog: the ready-made "league.dat" and a typed name
// in another letter case both find the league's LEAGUE.DAT; a name that is
// no file in any case is refused in the dialog.
TEST_F(OpenLeagueTest, TheOpenDialogFindsTheLeagueFileInAnyLetterCase)
{
    const QString a = makeLeague("A"), b = makeLeague("B");
    startOn(a);
    vkr::ui::QtDialogs real;
    vkr::ui::setDialogs(&real);
    // Puts the scripted dialogs back however the test ends, even when an ASSERT returns early.
    // Being declared after real, it runs before real is destroyed.
    struct Restore {
        ScriptedDialogs& d;
        ~Restore() { vkr::ui::setDialogs(&d); }
    } restore{dlg};

    QStringList typed;  // a null entry keeps the ready-made name; none left: Cancel
    QStringList readyMade, boxes;
    QTimer poll;
    // OpenLeague(0) does not return while a dialog is up, so this timer, running in the dialog's
    // own event loop, plays the user. A tick handles one window at most.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Message boxes are looked for first: one raised over the file dialog must be closed
        // before anything more is typed there.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
                return;
            }
        if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            if (typed.isEmpty()) {
                fd->reject();
                return;
            }
            // The object name Qt gives the name field in its own file dialog.
            auto* name = fd->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            readyMade << name->text();
            const QString n = typed.takeFirst();
            // Null and empty differ here: a null entry leaves the proposed name alone, while an
            // empty one would erase it.
            if (!n.isNull())
                name->setText(n);
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    poll.start(20);

    typed = {QString()};
    w->OpenLeague(0);
    EXPECT_EQ(readyMade, QStringList{"league.dat"});
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(w->txtPath()->text(), a);

    typed = {b + "/League.Dat"};
    w->OpenLeague(0);
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(w->txtPath()->text(), b);
    EXPECT_EQ(w->recentLeagues().entry(1), b);

    // Takes three steps: the name is typed and refused, the box is closed, and with nothing left
    // to type the file dialog is cancelled. The league from before stays open.
    typed = {"nothing.dat"};
    w->OpenLeague(0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("nothing.dat\nFile not found.")) << boxes[0].toStdString();
    EXPECT_EQ(w->txtPath()->text(), b);
    EXPECT_TRUE(session->league().isOpen());
}

TEST_F(OpenLeagueTest, AFileInUseIsReportedAndNoHalfOpenLeagueIsShown)
{
    const QString a = makeLeague("A"), b = makeLeague("B");
    startOn(a);
    vkr::League otherCopy;
    // Holds the files of b for the rest of the test, which is what makes the attempt below fail.
    otherCopy.open(b.toStdString());

    dlg.answerFile(b + "/LEAGUE.DAT");
    dlg.answer(Answer::OK);
    w->OpenLeague(0);

    EXPECT_EQ(dlg.last().text, "Unable to open " + b + "/LEAGUE.DAT.  The file is currently in use.");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
    // The first league was already closed when opening the second failed, so neither is open, and
    // the page must be emptied and locked instead of showing old data.
    EXPECT_FALSE(session->league().isOpen());
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageTeamData));
    EXPECT_EQ(txtLgName()->text(), "");
    EXPECT_EQ(w->teamEditor()->cmbCode()->count(), 0);
    // Nothing can be typed or saved, and leaving asks nothing.
    EXPECT_FALSE(txtLgName()->isEnabled());
    w->menus()->applyState();
    EXPECT_FALSE(w->findChild<QAction*>("mnuFileSave")->isEnabled());
    EXPECT_FALSE(session->isDirty());
    // The league left behind is closed: another copy may open it.
    vkr::League again;
    EXPECT_NO_THROW(again.open(a.toStdString()));
}

TEST_F(OpenLeagueTest, SaveQuestionBeforeAnotherLeagueOpens)
{
    for (const SaveAnswerCase& c : saveAnswerCases) {
        SCOPED_TRACE(c.what);
        // The case's text is part of both folder names, so no case meets files changed by another.
        const QString a = makeLeague(QString("A") + c.what), b = makeLeague(QString("B") + c.what);
        setRecent({a, b});
        w = std::make_unique<frmVKRComm>(*session);
        ASSERT_TRUE(w->Form_Load());
        setAutoSave(c.autoSave);
        txtLgName()->setText("Edited");
        if (c.answer)
            dlg.answer(*c.answer);
        w->OpenLeague(2);
        if (c.answer) {
            // The question names the league as edited on screen, not as stored in the file.
            EXPECT_EQ(dlg.last().text, "Do you want to save your changes to Edited?");
        }
        EXPECT_EQ(leagueFileBytes(a).substr(0, 6) == "Edited", c.saved);
        EXPECT_EQ(w->txtPath()->text(), c.goesOn ? b : a);
        // If the switch is called off, the edit is still pending; once it goes on, the newly read
        // league has no changes.
        EXPECT_EQ(session->leagueDirty(), !c.goesOn);
        EXPECT_TRUE(session->league().isOpen());
        w.reset();
        dlg.clear();
    }
}

TEST_F(OpenLeagueTest, ReopeningTheOpenLeagueReadsItFromDisk)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    txtLgName()->setText("Dropped");
    dlg.answer(Answer::No);
    // Entry 1 is the league already open. It must not be skipped as unchanged: after No, the
    // stored name has to replace the edit.
    w->OpenLeague(1);
    EXPECT_EQ(txtLgName()->text(), "Test League");
    EXPECT_FALSE(session->leagueDirty());
}

} // namespace
} // namespace vkrtest
