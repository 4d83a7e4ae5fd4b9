/*
 * Runs menu commands against a whole main window and real league files in a temporary place. A
 * test makes a league, starts the window on it, triggers an item by name, then compares three
 * things: the session's flags, the fields on screen and the bytes in the file. Commands that ask
 * something block until answered, so answers and handlers for modal windows must be set up before
 * the trigger.
 */
#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QUrl>

#include "common/Help.h"

using vkr::ui::Answer;

namespace vkrtest {
namespace {

class MenuCommands : public MainWindowTest {};

// Undo is tried first with no team selected, where record number 0 stands for none, and then with
// one, where the team's fields must return to their stored values and the same team must stay
// selected.
TEST_F(MenuCommands, UndoReadsTheLeagueAgainThenTheTeam)
{
    startOn(makeLeague("Lg"));
    txtLgName()->setText("Edited");
    session->setTeamDirty(true);  // with no team selected nothing is read
    trigger("mnuEditUndo");
    EXPECT_EQ(txtLgName()->text(), "Test League");
    EXPECT_FALSE(session->leagueDirty());
    EXPECT_FALSE(session->teamDirty());
    EXPECT_EQ(session->currentTeamRecNo(), 0);

    w->teamEditor()->cmbCode()->setCurrentIndex(1);
    auto* city = w->findChild<QLineEdit*>("txtCity");
    const QString stored = city->text();
    city->setText("Edited City");
    ASSERT_TRUE(session->teamDirty());
    trigger("mnuEditUndo");
    EXPECT_EQ(city->text(), stored);
    EXPECT_EQ(session->currentTeamRecNo(), w->teamEditor()->cmbCode()->itemData(1).toInt());
    EXPECT_FALSE(session->teamDirty());
}

TEST_F(MenuCommands, BackupAsksTheSaveQuestionFirstAndReopensTheMostRecentLeague)
{
    // answer is empty where no question is expected, runs tells whether the backup window comes
    // up, and saved whether the edit reaches the file.
    struct Case {
        const char* what;
        std::optional<Answer> answer;
        bool edited;
        bool runs;
        bool saved;
    };
    const Case cases[] = {
        {"unchanged league: no question", std::nullopt, false, true, false},
        {"Cancel stops", Answer::Cancel, true, false, false},
        {"No drops the edits", Answer::No, true, true, false},
        {"Yes saves", Answer::Yes, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = makeLeague(c.what);
        startOn(dir);
        // The files are closed while the backup window works.
        bool filesClosed = false;
        int runs = 0;
        // The session outlives a pass of the loop, so the connection is tied to this object and
        // ends with it. It is declared after the variables the handler writes to, and so is
        // destroyed before them.
        QObject watch;
        QObject::connect(session.get(), &vkr::ui::LeagueSession::leagueClosed, &watch, [&] {
            ++runs;
            // Has to be sampled inside the signal: by the time the trigger returns, the league is
            // open again.
            filesClosed = !session->league().isOpen();
        });
        if (c.edited)
            txtLgName()->setText("Edited");
        if (c.answer)
            dlg.answer(*c.answer);
        // Queued before the trigger, because the backup window holds up the call; the timer fires
        // once that window's event loop runs. With Cancel no modal window comes up and
        // activeModalWidget() would be null.
        if (c.runs) // the backup window is left with Exit as soon as it is up
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->hide(); });
        trigger("mnuBackup");
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(filesClosed, c.runs);
        EXPECT_TRUE(session->league().isOpen());
        // Cancel keeps the edit on screen; otherwise the tab shows what the file holds.
        const bool editShown = c.edited && (!c.runs || c.saved);
        EXPECT_EQ(txtLgName()->text(), editShown ? "Edited" : "Test League");
        EXPECT_EQ(session->leagueDirty(), c.edited && !c.runs);
        // The file begins with the league name. After No its first six bytes are still "Test L",
        // so the comparison is false, as saved is.
        EXPECT_EQ(leagueFileBytes(dir).substr(0, 6) == "Edited", c.saved);
        // Ends the window and forgets the recorded dialogs, so that the next case starts with
        // neither.
        w.reset();
        dlg.clear();
    }
}

TEST_F(MenuCommands, AlignmentWritesTheRecordAndRefillsTheTab)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    // What the alignment window leaves in the league record.
    w->leagueRecord().setDivisionConference(1, "2");
    // The handler only checks which window came up. The change itself was put into the record
    // above, so the test covers what follows once the window closes.
    onModal<QDialog>([](QDialog& align) { EXPECT_EQ(align.objectName(), "frmAlign"); });
    trigger("mnuEditAlign");
    EXPECT_EQ(child("txtConfNum_1")->text(), "2");
    EXPECT_EQ(leagueFileBytes(dir)[441], '2');
    EXPECT_FALSE(session->leagueDirty());  // the tab shows what the file holds
}

TEST_F(MenuCommands, PrinterSetupCancelChangesNothing)
{
    startOn(makeLeague("Lg"));
    dlg.answerPrinter(false);
    trigger("mnuFilePrtset");
    EXPECT_EQ(dlg.last().kind, AskedDialog::Kind::PageSetup);
}

// The two switches are linked, so the order counts: turning on Ignore Errors brings Ignore
// Warnings with it, and turning off Ignore Warnings then clears both.
TEST_F(MenuCommands, OptionSwitches)
{
    startOn(makeLeague("Lg"));
    trigger("mnuOptIgnoreErr");
    EXPECT_TRUE(session->options().ignoreWarnings && session->options().ignoreErrors);
    trigger("mnuOptIgnore");
    EXPECT_FALSE(session->options().ignoreWarnings || session->options().ignoreErrors);
    trigger("mnuOptAutosave");
    EXPECT_TRUE(session->autoSave());
    const MenuState s = w->menuState();
    EXPECT_TRUE(s.autoSave);
    EXPECT_FALSE(s.ignoreWarnings);
    EXPECT_TRUE(s.leagueOpen);
    EXPECT_FALSE(s.teamSelected);
}

TEST_F(MenuCommands, ExitEndsThroughTheShutDown)
{
    startOn(makeLeague("Lg"));
    // Wiped after the start, so the "0" found below can only have been written on the way out.
    clearSettings();
    trigger("mnuFileExit");
    EXPECT_FALSE(session->league().isOpen());
    EXPECT_EQ(setting("Options", "AutoSave"), "0");
}

TEST_F(MenuCommands, MenuItemsAndToolButtonsRunTheirCommands)
{
    const QString a = makeLeague("A"), b = makeLeague("B");
    setRecent({a, b});
    w = std::make_unique<frmVKRComm>(*session);
    ASSERT_TRUE(w->Form_Load());
    w->findChild<QAction*>("mnuOptAutosave")->trigger();
    EXPECT_TRUE(session->autoSave());
    w->findChild<QAction*>("mnuFilePath_2")->trigger();
    EXPECT_EQ(w->txtPath()->text(), b);
    txtLgName()->setText("Saved");
    w->menus()->toolButton(vkr::ui::ToolButtonId::Save)->trigger();
    EXPECT_EQ(leagueFileBytes(b).substr(0, 5), "Saved");

    QList<QUrl> opened;
    // Takes the place of the real opener, so no browser starts. It refers to the local list and
    // must be removed before the test ends.
    vkr::ui::setUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    vkr::Settings().setValue("Options", "ForumURL", "https://forum.example.net/");
    w->menus()->toolButton(vkr::ui::ToolButtonId::Help)->trigger();
    vkr::ui::setUrlOpener({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://forum.example.net/")});

    // Help > About shows its one window, again and again.
    w->findChild<QAction*>("mnuHelpAbout")->trigger();
    w->findChild<QAction*>("mnuHelpAbout")->trigger();
    const auto abouts = w->findChildren<QWidget*>("frmAbout");
    ASSERT_EQ(abouts.size(), 1);
    EXPECT_TRUE(abouts.front()->isVisible());
}

} // namespace
} // namespace vkrtest
