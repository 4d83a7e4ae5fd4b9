#include "MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QUrl>

#include "common/Help.h"

using vkr::ui::Answer;
using vkr::ui::currentLeague;
using vkr::ui::shared;

namespace vkrtest {
namespace {

class MenuCommands : public MainWindowTest {};

TEST_F(MenuCommands, UndoReadsTheLeagueAgainThenTheTeam)
{
    startOn(makeLeague("Lg"));
    std::vector<int> shown;
    w->displayTeamHook = [&](int recNo) { shown.push_back(recNo); };

    w->txtLgName()->setText("Edited");
    w->TeamDirty = true;  // with no team selected nothing is read
    w->mnuEditUndo_Click();
    EXPECT_EQ(w->txtLgName()->text(), "Test League");
    EXPECT_FALSE(w->LeagueDirty);
    EXPECT_FALSE(w->TeamDirty);
    EXPECT_TRUE(shown.empty());

    w->cmbCode()->setCurrentIndex(1);
    w->TeamDirty = true;
    w->mnuEditUndo_Click();
    EXPECT_EQ(shown, std::vector<int>{w->cmbCode()->itemData(1).toInt()});
    EXPECT_FALSE(w->TeamDirty);
}

TEST_F(MenuCommands, BackupAsksTheSaveQuestionFirstAndReopensTheMostRecentLeague)
{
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
        bool filesClosed = false;
        int runs = 0;
        w->backupWindowHook = [&] {
            ++runs;
            filesClosed = !currentLeague().isOpen();
        };
        if (c.edited)
            w->txtLgName()->setText("Edited");
        if (c.answer)
            dlg.answer(*c.answer);
        w->RunBackupUtility();
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(filesClosed, c.runs);
        EXPECT_TRUE(currentLeague().isOpen());
        // Cancel keeps the edit on screen; otherwise the tab shows what the file holds.
        const bool editShown = c.edited && (!c.runs || c.saved);
        EXPECT_EQ(w->txtLgName()->text(), editShown ? "Edited" : "Test League");
        EXPECT_EQ(w->LeagueDirty, c.edited && !c.runs);
        EXPECT_EQ(leagueFileBytes(dir).substr(0, 6) == "Edited", c.saved);
        w.reset();
        dlg.clear();
    }
}

TEST_F(MenuCommands, AlignmentWritesTheRecordAndRefillsTheTab)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    w->alignWindowHook = [&] { w->LeagueRec.setDivisionConference(1, "2"); };
    w->mnuEditAlign_Click();
    EXPECT_EQ(child("txtConfNum_1")->text(), "2");
    EXPECT_EQ(leagueFileBytes(dir)[441], '2');
    EXPECT_TRUE(w->LeagueDirty);  // the tab shows something new

    w->LeagueDirty = false;
    w->alignWindowHook = {};
    w->mnuEditAlign_Click();
    EXPECT_FALSE(w->LeagueDirty);
}

TEST_F(MenuCommands, PrinterSetupCancelChangesNothing)
{
    startOn(makeLeague("Lg"));
    dlg.answerPrinter(false);
    w->mnuFilePrtset_Click();
    EXPECT_EQ(dlg.last().kind, AskedDialog::Kind::PageSetup);
}

TEST_F(MenuCommands, OptionSwitches)
{
    startOn(makeLeague("Lg"));
    w->mnuOptIgnoreErr_Click();
    EXPECT_TRUE(w->IgnoreWarnings && w->IgnoreErrors);
    w->mnuOptIgnore_Click();
    EXPECT_FALSE(w->IgnoreWarnings || w->IgnoreErrors);
    w->mnuOptAutosave_Click();
    EXPECT_TRUE(shared().AutoSaveOn);
    const MenuState s = w->menuState();
    EXPECT_TRUE(s.autoSave);
    EXPECT_FALSE(s.ignoreWarnings);
    EXPECT_TRUE(s.leagueOpen);
    EXPECT_FALSE(s.teamSelected);
}

TEST_F(MenuCommands, ExitEndsThroughTheShutDown)
{
    startOn(makeLeague("Lg"));
    clearSettings();
    w->mnuFileExit_Click();
    EXPECT_FALSE(currentLeague().isOpen());
    EXPECT_EQ(setting("Options", "AutoSave"), "0");
}

TEST_F(MenuCommands, MenuItemsAndToolButtonsRunTheirCommands)
{
    const QString a = makeLeague("A"), b = makeLeague("B");
    setRecent({a, b});
    w = std::make_unique<frmVKRComm>();
    ASSERT_TRUE(w->Form_Load());
    w->menus()->action("mnuOptAutosave")->trigger();
    EXPECT_TRUE(shared().AutoSaveOn);
    w->menus()->action("mnuFilePath_2")->trigger();
    EXPECT_EQ(w->txtPath()->text(), b);
    w->txtLgName()->setText("Saved");
    w->menus()->toolButton(2)->trigger();
    EXPECT_EQ(leagueFileBytes(b).substr(0, 5), "Saved");

    QList<QUrl> opened;
    vkr::ui::setUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    vkr::Settings().setValue("Options", "ForumURL", "https://forum.example.net/");
    w->menus()->toolButton(9)->trigger();
    vkr::ui::setUrlOpener({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://forum.example.net/")});

    w->menus()->action("mnuHelpAbout")->trigger();
    auto* about = w->findChild<QWidget*>("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
}

} // namespace
} // namespace vkrtest
