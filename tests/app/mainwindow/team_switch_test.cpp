/*
 * Chooses another team while the shown one has unsaved edits, and checks what is then on screen,
 * in the session and on disk. The team code list and the lines chooser both start a switch, and
 * after it both must stand on the same entry, whether the switch went through or was called off.
 * Answers are queued before the choice, because the question is asked while the list changes.
 * Further tests reload the shown team, unselect it, and choose a team whose record is gone.
 */
#include "TeamWindowFixture.h"
#include "common/LeagueEdit.h"

#include <algorithm>
#include <optional>
#include <unistd.h>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

class TeamSwitch : public TeamWindowTest {};

TEST_F(TeamSwitch, LeavingAnEditedTeamAsksAndKeepsItOnCancelOrAFailedSave)
{
    struct Case {
        const char* what;
        bool autoSave;
        // Empty when no question may appear; an answer left in the queue would fail the check on
        // dlg.pending().
        std::optional<Answer> answer;
        bool saveSucceeds;
        bool viaLinesChooser;
        bool moves;  // the other team is shown afterwards
        // Counts attempts, so a save refused by validation is 1 as well; the check on disk
        // therefore also looks at saveSucceeds.
        int saves;
    };
    const Case cases[] = {
        {"No drops the edits", false, Answer::No, true, false, true, 0},
        {"Yes saves first", false, Answer::Yes, true, true, true, 1},
        {"Yes with a failing save stays", false, Answer::Yes, false, false, false, 1},
        {"Cancel stays", false, Answer::Cancel, true, true, false, 0},
        {"Autosave saves without asking", true, std::nullopt, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(makeTeamLeague(c.what));
        // The small rosters only draw warnings; the blank city is an error.
        session->setOptions({c.autoSave, true, false});
        w->teamEditor()->cmbCode()->setCurrentIndex(0);
        const int first = w->teamEditor()->cmbCode()->itemData(0).toInt();
        // A blank city is refused by the team save's validation.
        editCity(c.saveSucceeds ? "Edited" : "  ");
        ASSERT_TRUE(session->teamDirty());
        // Starts the dialog count at zero, so that the numbers checked below belong to the switch
        // alone.
        dlg.clear();
        if (c.answer)
            dlg.answer(*c.answer);
        if (!c.saveSucceeds)
            dlg.answer(Answer::OK);  // the validation's message

        if (c.viaLinesChooser)
            cboTeamLines()->setCurrentIndex(1);
        else
            w->teamEditor()->cmbCode()->setCurrentIndex(1);

        // The question and the validation message are counted apart: Yes with a failing save gives
        // 1 + 1 = 2, autosave gives 0, and the other cases 1.
        ASSERT_EQ(dlg.asked().size(), (c.answer ? 1u : 0u) + (c.saveSucceeds ? 0u : 1u));
        if (c.answer) {
            EXPECT_EQ(dlg.asked().front().text, "Save changes first?");
            EXPECT_EQ(dlg.asked().front().buttons, vkr::ui::Buttons::YesNoCancel);
            EXPECT_EQ(dlg.asked().front().icon, vkr::ui::Icon::Question);
        }
        // Compares two truths, so it also fails when a city reaches the disk that should not have,
        // as after No or Cancel.
        EXPECT_EQ(storedCity(first) == "Edited", c.saves == 1 && c.saveSucceeds);
        const int shownIndex = c.moves ? 1 : 0;
        EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), shownIndex);
        EXPECT_EQ(cboTeamLines()->currentIndex(), shownIndex);
        if (c.moves) {
            const int recNo = w->teamEditor()->cmbCode()->itemData(1).toInt();
            EXPECT_EQ(session->currentTeamRecNo(), recNo);
            // The box must match the newly shown team's own record, so edits left over from the
            // first team would be noticed.
            EXPECT_EQ(teamBox("txtCity"), storedCity(recNo));
            EXPECT_FALSE(session->teamDirty());
        } else {
            // Nothing reloaded: the edits stay on screen and still count.
            EXPECT_EQ(session->currentTeamRecNo(), first);
            EXPECT_EQ(teamBox("txtCity"), c.saveSucceeds ? "Edited" : "  ");
            EXPECT_TRUE(session->teamDirty());
            // The next choice asks again and can leave.
            const std::size_t before = dlg.asked().size();
            // No drops the edits, so even the blank city that could not be saved does not hold the
            // user on this team.
            dlg.answer(Answer::No);
            w->teamEditor()->cmbCode()->setCurrentIndex(2);
            EXPECT_EQ(dlg.asked().size(), before + 1);
            EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), 2);
            EXPECT_EQ(cboTeamLines()->currentIndex(), 2);
            EXPECT_FALSE(session->teamDirty());
        }
        EXPECT_EQ(dlg.pending(), 0u);
        w.reset();
        // Switched off once the window is gone, so the autosave case leaves nothing on for later
        // tests.
        setAutoSave(false);
    }
}

TEST_F(TeamSwitch, ReloadingTheShownTeamWithCancelKeepsItsEdits)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(1);
    editCity("Edited");

    dlg.answer(Answer::Cancel);
    // Called directly because choosing the index that is already current sends no change signal.
    w->teamEditor()->cmbCode_Click();
    EXPECT_EQ(teamBox("txtCity"), "Edited");
    EXPECT_TRUE(session->teamDirty());
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), 1);

    dlg.answer(Answer::No);
    w->teamEditor()->cmbCode_Click();
    EXPECT_EQ(teamBox("txtCity"), storedCity(w->teamEditor()->cmbCode()->itemData(1).toInt()));
    EXPECT_FALSE(session->teamDirty());
    EXPECT_EQ(dlg.asked().size(), 2u);
}

// Other windows show a team again by unselecting the list, then selecting
// the team's entry: no question, and the team is read afresh.
TEST_F(TeamSwitch, UnselectingThenSelectingShowsTheTeamReadAfresh)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(2);
    const int recNo = w->teamEditor()->cmbCode()->itemData(2).toInt();
    editCity("Edited");
    vkr::TeamRecord stored = session->league().readTeam(recNo);
    stored.setCity(std::string("Renamed") + '\0');
    // Goes to the league without passing through the window, so "Renamed" can appear in the box
    // later only if the record is read again.
    editLeague(session->league(), [&](vkr::LeagueEdit& ed) { ed.writeTeam(recNo, stored); });

    // Index -1 drops the unsaved city without a question and empties the page, the roster and the
    // lines along with it.
    w->teamEditor()->cmbCode()->setCurrentIndex(-1);
    EXPECT_TRUE(dlg.asked().empty());
    EXPECT_FALSE(session->teamDirty());
    EXPECT_EQ(cboTeamLines()->currentIndex(), -1);
    EXPECT_EQ(teamBox("txtCity"), "");
    EXPECT_TRUE(w->teamEditor()->rosterPage()->roster().rows.empty());
    EXPECT_EQ(w->teamEditor()->rosterPage()->lineSlots(), vkr::LineSlots());

    w->teamEditor()->cmbCode()->setCurrentIndex(2);
    EXPECT_EQ(teamBox("txtCity"), "Renamed");
    EXPECT_EQ(session->currentTeamRecNo(), recNo);
    EXPECT_EQ(cboTeamLines()->currentIndex(), 2);
    EXPECT_FALSE(session->teamDirty());
    EXPECT_TRUE(dlg.asked().empty());
}

} // namespace
} // namespace vkrtest

namespace vkrtest {
namespace {

// A team whose record cannot be read: the message, and both lists back on
// the team still shown, so a later save writes that team under its own entry.
TEST_F(TeamSwitch, ATeamThatCannotBeReadLeavesTheShownTeamAndBothLists)
{
    const QString dir = makeTeamLeague("Lg");
    startOn(dir);
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    const int shown = w->teamEditor()->cmbCode()->itemData(0).toInt();
    // The file loses its last team record while the league is open.
    int last = 0;
    // Looks for the highest record number, as the list need not be in record order. Cutting the
    // file to last - 1 records removes just that one: with last = 4, three whole records remain.
    for (int i = 0; i < w->teamEditor()->cmbCode()->count(); ++i)
        last = std::max(last, w->teamEditor()->cmbCode()->itemData(i).toInt());
    ASSERT_EQ(::truncate((dir + "/TEAMV3.DAT").toLocal8Bit().constData(),
                         static_cast<off_t>(vkr::TeamRecord::Size) * (last - 1)),
              0);

    dlg.answer(Answer::OK);
    w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findData(last));
    ASSERT_EQ(dlg.asked().size(), 1u);
    // Only the start of the message is fixed, up to the file's path and the colon; the reason
    // after it is left open.
    EXPECT_TRUE(dlg.last().text.startsWith("Unable to show the team.\n" + dir + "/TEAMV3.DAT: "));
    // The list had already moved to the unreadable team when the read failed, so it has to be set
    // back, and the chooser with it.
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), 0);
    EXPECT_EQ(cboTeamLines()->currentIndex(), 0);
    EXPECT_EQ(session->currentTeamRecNo(), shown);
    EXPECT_EQ(teamBox("txtCity"), storedCity(shown));
}

} // namespace
} // namespace vkrtest
