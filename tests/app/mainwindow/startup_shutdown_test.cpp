/*
 * Runs the main window from Form_Load to close() against prepared settings, league folders and
 * scripted dialog answers. Form_Load returns false when the user gives up choosing a league, and
 * true when the program goes on, even if a league failed to open. close() deals with unsaved
 * changes first and writes the settings only when the program really ends, so several tests clear
 * the settings after the start and read them back to see whether that point was reached.
 */
#include "MainWindowFixture.h"
#include "SaveAnswers.h"
#include "UnwritableSettings.h"

#include <set>

#include "common/FileError.h"

#include <QComboBox>
#include <QDir>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

// The path is still empty on a first start, which is why the full stop follows "at" directly.
const QString NoFilesAtEmpty = "Could not find one or more of the files needed to maintain the league at .  "
                               "League.Dat, TeamV3.Dat, PlayerV2.Dat and Player.Ndx must all be present in the "
                               "league directory.";

class StartupShutdown : public MainWindowTest {};

TEST_F(StartupShutdown, FirstStartAsksForALeagueAndCancelEndsTheProgramWritingDefaults)
{
    dlg.answer(Answer::OK);
    dlg.answerFile(std::nullopt);
    // Built by hand and not through startOn, because the result of Form_Load is itself under test.
    w = std::make_unique<frmVKRComm>(*session);
    EXPECT_FALSE(w->Form_Load());
    EXPECT_EQ(dlg.messages(), QStringList{NoFilesAtEmpty});
    EXPECT_EQ(dlg.last().kind, AskedDialog::Kind::OpenFile);
    EXPECT_EQ(dlg.last().title, "Open league");
    EXPECT_EQ(setting("Files", "Path1"), "");
    EXPECT_EQ(setting("Files", "Path10"), "");
    EXPECT_EQ(setting("Options", "AutoSave"), "0");
    EXPECT_EQ(setting("Options", "IgnoreErrors"), "0");
}

TEST_F(StartupShutdown, FirstStartOpensTheFolderOfTheChosenFile)
{
    const QString dir = makeLeague("Lg");
    dlg.answer(Answer::OK);
    // Any file of the folder names the league: its folder counts, not its name.
    dlg.answerFile(dir + "/notes.txt");
    w = std::make_unique<frmVKRComm>(*session);
    ASSERT_TRUE(w->Form_Load());

    EXPECT_EQ(w->txtPath()->text(), dir);
    EXPECT_TRUE(w->txtPath()->isReadOnly());
    EXPECT_EQ(w->recentLeagues().entry(1), dir);
    EXPECT_EQ(txtLgName()->text(), "Test League");
    EXPECT_EQ(w->teamEditor()->cmbCode()->count(), 3);
    // A set, because the list need not follow the record order; only the three record numbers
    // matter here.
    std::set<int> records;
    for (int i = 0; i < w->teamEditor()->cmbCode()->count(); ++i)
        records.insert(w->teamEditor()->cmbCode()->itemData(i).toInt());
    EXPECT_EQ(records, (std::set<int>{2, 3, 4}));
    // A league opens with no team chosen, so the two pages that show a team's data stay disabled.
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), -1);
    EXPECT_TRUE(w->tabVESK()->isTabEnabled(vkr::PageTeamData));
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageRosterLines));
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageStrategies));
    EXPECT_FALSE(session->leagueDirty());
}

TEST_F(StartupShutdown, RestoresListAndOptionsAndWritesThemBackAtShutdown)
{
    const QString a = makeLeague("A"), b = makeLeague("B"), c = makeLeague("C"), d = makeLeague("D");
    {
        // The block ends this Settings object before the window reads the store.
        vkr::Settings s;
        s.setValue("Files", "Path1", a);
        s.setValue("Files", "Path2", b);
        s.setValue("Files", "Path3", c);
        s.setValue("Files", "Path5", d);  // after an empty Path4: not part of the list
        // Spelled differently from the AutoSave that is written at shutdown, and with 1 where the
        // program writes -1: both forms must be understood. A value such as x counts as off.
        s.setValue("Options", "Autosave", "1");
        s.setValue("Options", "IgnoreWarnings", "1");
        s.setValue("Options", "IgnoreErrors", "x");
    }
    w = std::make_unique<frmVKRComm>(*session);
    ASSERT_TRUE(w->Form_Load());
    EXPECT_EQ(w->txtPath()->text(), a);
    EXPECT_EQ(w->recentLeagues().count(), 3);
    EXPECT_TRUE(session->autoSave());
    EXPECT_TRUE(session->options().ignoreWarnings);
    EXPECT_FALSE(session->options().ignoreErrors);

    EXPECT_TRUE(w->close());
    EXPECT_FALSE(session->league().isOpen());
    EXPECT_EQ(setting("Files", "Path3"), c);
    EXPECT_EQ(setting("Files", "Path4"), "");
    // The entry behind the gap is blanked in the store as well, so it cannot return once the list
    // grows to reach it.
    EXPECT_EQ(setting("Files", "Path5"), "");
    EXPECT_EQ(setting("Options", "AutoSave"), "-1");
    EXPECT_EQ(setting("Options", "IgnoreWarnings"), "-1");
    EXPECT_EQ(setting("Options", "IgnoreErrors"), "0");
    // One autosave value, under the name it is written with.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "VKRComm");
    raw.beginGroup("Options");
    EXPECT_EQ(raw.childKeys().filter("autosave", Qt::CaseInsensitive), QStringList{"AutoSave"});
}

// Start-up runs before the event loop: a failure while the most recent league
// is opened and shown is told, and the program starts with no league.
TEST_F(StartupShutdown, AFailureWhileTheRecentLeagueOpensIsToldAndTheProgramGoesOnWithNone)
{
    const QString dir = makeLeague("Lg");
    setRecent({dir});
    // A window that reads the league as soon as it is shown, and fails.
    QObject::connect(session.get(), &vkr::ui::LeagueSession::leagueOpened, [dir] {
        throw vkr::FileError(vkr::FileError::Kind::Io, (dir + "/TEAMV3.DAT").toStdString(), "Input/output error");
    });
    dlg.answer(Answer::OK);
    w = std::make_unique<frmVKRComm>(*session);
    // Declared outside the macro so that the result can still be checked after the call.
    bool started = false;
    EXPECT_NO_THROW(started = w->Form_Load());
    EXPECT_TRUE(started);
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].startsWith("The league could not be opened.")) << dlg.messages()[0].toStdString();
    EXPECT_TRUE(dlg.messages()[0].contains("TEAMV3.DAT")) << dlg.messages()[0].toStdString();
    // Nothing of the half-opened league may remain, neither in the session nor in the window.
    EXPECT_FALSE(session->isOpen());
    EXPECT_EQ(txtLgName()->text(), "");
    EXPECT_EQ(w->teamEditor()->cmbCode()->count(), 0);
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageTeamData));
}

TEST_F(StartupShutdown, MissingRecentLeagueIsDroppedAndTheShortenedListKept)
{
    const QString gone = makeLeague("Gone"), b = makeLeague("B");
    // The folder itself stays; one missing file is enough to make the league unusable.
    QFile::remove(gone + "/PLAYER.NDX");
    setRecent({gone, b});
    {
        vkr::Settings().setValue("Options", "AutoSave", "-1");
    }
    dlg.answer(Answer::OK);
    dlg.answerFile(std::nullopt);
    w = std::make_unique<frmVKRComm>(*session);
    // League B is intact but is not opened in place of the missing one: the user is asked, and
    // cancelling ends the start.
    EXPECT_FALSE(w->Form_Load());
    EXPECT_TRUE(dlg.messages().first().contains(" at " + gone + ".  "));
    EXPECT_EQ(dlg.last().defaultText, QDir::homePath());  // txtPath is still empty
    // B moves up from second to first place, and its old place is blanked.
    EXPECT_EQ(setting("Files", "Path1"), b);
    EXPECT_EQ(setting("Files", "Path2"), "");
    // The options read at start-up survive an early end.
    EXPECT_EQ(setting("Options", "AutoSave"), "-1");
}

TEST_F(StartupShutdown, ClosingWithChangesAsksAndCancelKeepsEverything)
{
    for (const SaveAnswerCase& c : saveAnswerCases) {
        SCOPED_TRACE(c.what);
        const QString dir = makeLeague(c.what);
        startOn(dir);
        // With the settings emptied after the start, Path1 shows whether this close wrote them.
        clearSettings();
        setAutoSave(c.autoSave);
        txtLgName()->setText("Renamed");
        ASSERT_TRUE(session->leagueDirty());
        // A case without an answer expects no question, so nothing is queued for it.
        if (c.answer)
            dlg.answer(*c.answer);
        EXPECT_EQ(w->close(), c.goesOn);
        if (c.answer) {
            EXPECT_EQ(dlg.last().text, "Do you want to save your changes to " + dir + "?");
            EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::YesNoCancel);
        }
        // The league file begins with the name, and "Renamed" is seven characters long. Both sides
        // are booleans: the new name must be in the file exactly when the case says it was saved.
        EXPECT_EQ(leagueFileBytes(dir).substr(0, 7) == "Renamed", c.saved);
        EXPECT_EQ(setting("Files", "Path1"), c.goesOn ? dir : "<none>");
        EXPECT_EQ(session->league().isOpen(), !c.goesOn);
        EXPECT_EQ(session->leagueDirty(), !c.goesOn);
        // A cancelled close leaves the window and its league open, so they are taken down before
        // the next case.
        w.reset();
        dlg.clear();
    }
}

TEST_F(StartupShutdown, AFailedSaveAtShutdownKeepsTheProgramRunning)
{
    startOn(makeLeague("Lg"));
    clearSettings();
    // Blanks alone count as no name, so the save that Yes asks for is refused. The OK queued after
    // it is for that message.
    txtLgName()->setText("   ");
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(dlg.messages().last(), "League name cannot be blank.");
    EXPECT_TRUE(session->league().isOpen());
    // The failed save comes before the settings are written, so the store is still empty.
    EXPECT_EQ(setting("Files", "Path1"), "<none>");
}

TEST_F(StartupShutdown, ASettingsStoreThatCannotBeWrittenIsReportedAtShutdown)
{
    startOn(makeLeague("lg"));
    // Set up after the start, so that only the writing at shutdown meets it.
    UnwritableSettings unwritable;
    dlg.answer(Answer::OK);
    EXPECT_TRUE(w->close());  // told, and the program still ends
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.last().text.startsWith("Your settings could not be saved.\n")) << dlg.last().text.toStdString();
    EXPECT_TRUE(dlg.last().text.contains("VKRComm.conf"));
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
}

} // namespace
} // namespace vkrtest
