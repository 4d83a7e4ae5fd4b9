// A change whose put back failed leaves its journal waiting in the league
// folder while the league stays open in the window. Every command that then
// writes even one record must refuse, tell the user why and how to mend it,
// and write nothing: a record written now would be undone without a word
// when the journal is played back at the next opening.

#include "MainWindowFixture.h"

#include "ModalWindow.h"
#include "WriteFaults.h"
#include "admin/frmAlign.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"
#include "player/frmPlayer.h"
#include "player/frmRatings.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

using FolderBytes = std::map<std::string, std::string>;

// The names of the files that differ between two looks at a folder (added,
// removed or changed).
std::vector<std::string> filesThatDiffer(const FolderBytes& a, const FolderBytes& b)
{
    std::vector<std::string> out;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes)
            out.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name))
            out.push_back(name);
    return out;
}

bool holdsAJournal(const FolderBytes& folder)
{
    for (const auto& [name, bytes] : folder)
        if (name.ends_with(".JNL"))
            return true;
    return false;
}

class WaitingJournal : public MainWindowTest {
protected:
    // Change Team Code on the shown team, with every write failing from its
    // third on (the first is the journal's, the second an index record), as
    // on a disk that went bad: the records written cannot be put back, and
    // the journal stays for the next opening.
    void failChangeTeamCodeForGood()
    {
        dlg.answer(Answer::Yes);  // change the code?
        dlg.answerInput("QQQ");
        dlg.answer(Answer::OK);   // the failure
        {
            FailFromNthWrite fault(3, FailFromNthWrite::Scope::EveryFile);
            trigger("mnuEditCode");
        }
        ASSERT_EQ(dlg.pending(), 0u);
        ASSERT_TRUE(dlg.last().text.contains("could not all be put back")) << dlg.last().text.toStdString();
    }

    // The first player of the shown roster made current: a player of the
    // team whose change failed, so that his old bytes are in the journal and
    // its playback would undo whatever is written to him meanwhile.
    void pickFirstRosterPlayer()
    {
        w->teamEditor()->rosterPage()->rosterGrid()->setCurrentGridRow(2);
        ASSERT_GT(w->teamEditor()->rosterPage()->roster().row(2).recNo(), 1);
    }
    // Runs fn on the player window that Edit > Player opens on the roster's
    // current player, then closes it.
    void inPlayerWindow(const std::function<void(frmPlayer&)>& fn)
    {
        pickFirstRosterPlayer();
        onModal<frmPlayer>([fn](frmPlayer& p) { fn(p); });
        trigger("mnuEditPlyr");
    }
    static void choosePlayerCommand(frmPlayer& p, const char* name)
    {
        p.applyMenuRules();
        QAction* a = p.action(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
};

TEST_F(WaitingJournal, OneRecordWritersRefuseAndTheReopenedLeagueIsAsBeforeTheFailedChange)
{
    struct Case {
        const char* what;
        std::function<void()> route;  // the user's way to the write, its answers queued
        bool leagueEdited = false;    // the reopening asks to save the League tab
    };
    const std::vector<Case> cases = {
        {"player window: Calculate Ratings",
         [&] {
             inPlayerWindow([&](frmPlayer& p) {
                 onModal<frmRatings>([](frmRatings& r) { r.findChild<QPushButton*>("cmdOK")->click(); });
                 dlg.answer(Answer::OK);  // the refusal
                 choosePlayerCommand(p, "mnuEditCalc");
             });
         }},
        {"player window: Clear VESK Stats",
         [&] {
             inPlayerWindow([&](frmPlayer& p) {
                 dlg.answer(Answer::Yes);  // sure?
                 dlg.answer(Answer::OK);   // the refusal
                 choosePlayerCommand(p, "mnuEditClear");
             });
         }},
        {"Tools > Zero Team Stats > Current Team",
         [&] {
             dlg.answer(Answer::No);  // lines too?
             dlg.answer(Answer::No);  // players too?
             dlg.answer(Answer::OK);  // the refusal
             trigger("mnuToolClearTeam");
         }},
        {"League tab edited, File > Save",
         [&] {
             QLineEdit* name = txtLgName();
             name->setFocus();
             name->selectAll();
             QTest::keyClicks(name, "Edited");
             ASSERT_TRUE(session->leagueDirty());
             dlg.answer(Answer::OK);  // the refusal
             trigger("mnuFileSave");
             EXPECT_TRUE(session->leagueDirty()) << "the edit is kept for a later save";
         },
         true},
        {"Edit > Divisional Alignment",
         [&] {
             onModal<frmAlign>([](frmAlign&) {});  // closed as it came
             dlg.answer(Answer::OK);                // the league record's refusal
             trigger("mnuEditAlign");
         }},
        {"roster pop-up: Mark as maxed",
         [&] {
             pickFirstRosterPlayer();
             dlg.answer(Answer::OK);  // the refusal
             trigger("mnuMaxed");
         }},
        {"File > Require Password",
         [&] {
             dlg.answerInput("secret");
             dlg.answerInput("secret");  // confirmed
             dlg.answer(Answer::OK);     // the refusal
             trigger("mnuFileProtect");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = makeTeamLeague(c.what);
        const std::string folder = dir.toStdString();
        startOn(dir);
        w->teamEditor()->cmbCode()->setCurrentIndex(0);
        const FolderBytes before = folderBytes(folder);

        failChangeTeamCodeForGood();
        const FolderBytes waiting = folderBytes(folder);
        ASSERT_TRUE(holdsAJournal(waiting));
        ASSERT_GT(filesThatDiffer(before, waiting).size(), 1u) << "no league file was left to be put back";
        dlg.clear();

        c.route();
        const QStringList told = dlg.messages();
        EXPECT_FALSE(told.isEmpty()) << "the user was not told";
        const QString refusal = told.isEmpty() ? QString() : told.last();
        EXPECT_TRUE(refusal.contains("VKRCOMM.JNL")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("was not made")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("Open the league (or the game file) again with File > Open"))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("File > Backup Utility")) << refusal.toStdString();
        EXPECT_EQ(filesThatDiffer(waiting, folderBytes(folder)), std::vector<std::string>())
            << "a file changed while the journal waited";

        // The user's way out: the league chosen again from the File menu.
        if (c.leagueEdited)
            dlg.answer(Answer::No);  // save the League tab?
        trigger("mnuFilePath_1");
        EXPECT_TRUE(session->league().isOpen());
        EXPECT_EQ(filesThatDiffer(before, folderBytes(folder)), std::vector<std::string>())
            << "the reopened league is not as before the failed change";
        EXPECT_EQ(dlg.pending(), 0u);
        w.reset();
        dlg.clear();
    }
}

} // namespace
} // namespace vkrtest
