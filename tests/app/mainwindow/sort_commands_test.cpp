// File > Sort Teams and Sort Players through the main window: the warning,
// the save question, and the window following the new record order.

#include "TeamWindowFixture.h"
#include "common/LeagueEdit.h"

namespace vkrtest {
namespace {

using vkr::ui::Answer;

class SortCommands : public TeamWindowTest {
protected:
    // Joins both data files and the player index into one string, so a single comparison notices a
    // change in any of them.
    std::string files() const
    {
        const std::string dir = w->leagueDirectory().toStdString();
        return readAll(dir + "/TEAMV3.DAT") + readAll(dir + "/PLAYERV2.DAT") + readAll(dir + "/PLAYER.NDX");
    }
};

TEST_F(SortCommands, CancelAtTheWarningOrTheSaveQuestionChangesNothing)
{
    startOn(makeTeamLeague("Lg"));
    // A chosen team with an unsaved edit is what makes the second command ask about saving.
    w->teamEditor()->cmbCode()->setCurrentIndex(1);
    editCity("Unsaved");
    const std::string before = files();

    // Cancel at the warning ends the command, so the save question is not reached.
    dlg.answer(Answer::Cancel);
    trigger("mnuFileSortPlyrAlphaLg");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
    EXPECT_TRUE(dlg.last().text.contains("PLAYERV2.DAT"));

    // OK passes the warning and Cancel then answers the save question; the edit must stay pending.
    dlg.answer(Answer::OK);
    dlg.answer(Answer::Cancel);
    trigger("mnuFileSortTeamCity");
    EXPECT_EQ(dlg.last().text, "Once you sort the teams, any unsaved changes will be discarded.  Save changes first?");
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(session->teamDirty());
}

TEST_F(SortCommands, TeamSortRebuildsTheListsAndShowsNoTeam)
{
    startOn(makeTeamLeague("Lg", Rosters::Small, [](vkr::League& lg) {
        const char* cities[] = {"Delta", "Alpha", "Charlie", "Bravo"};
        for (int t = 0; t < 4; ++t) {
            vkr::TeamRecord r = lg.readTeam(t + 2);
            r.setCity(cities[t]);
            editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(t + 2, r); });
        }
    }));
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    // One OK for the warning and one for the result. Nothing was edited, so there is no save
    // question between them.
    dlg.answer(Answer::OK);
    dlg.answer(Answer::OK);
    trigger("mnuFileSortTeamCity");
    EXPECT_EQ(dlg.last().text, "Sorted 4 teams.");
    // Records 2 to 5 held Delta, Alpha, Charlie, Bravo. In city order Alpha moves from record 3 to
    // 2 and Delta from 2 to 5.
    EXPECT_EQ(storedCity(2), "Alpha");
    EXPECT_EQ(storedCity(5), "Delta");
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), -1);
    EXPECT_EQ(w->tabVESK()->currentIndex(), vkr::PageTeamData);
    // The sort moves teams between records, so an entry that kept its old record number would read
    // another team's code here.
    for (const vkr::ui::TeamEntry& t : w->teamEditor()->teamList())
        EXPECT_EQ(vkr::toCp1252(t.code), session->league().readTeam(t.recNo).code3().substr(0, 3));
}

TEST_F(SortCommands, LockedLeagueCannotSort)
{
    startOn(makeTeamLeague("Lg"));
    // The lock is set directly; this league needs no password for it.
    session->setFunctionsLocked(true);
    w->menus()->applyState();
    EXPECT_FALSE(w->findChild<QAction*>("mnuFileSortPlyr")->isEnabled());
    // Triggers the sort entry itself instead of going through the disabled item above it: even
    // then no dialog may appear.
    w->findChild<QAction*>("mnuFileSortPlyrAlphaLg")->trigger();
    EXPECT_TRUE(dlg.asked().empty());
}

} // namespace
} // namespace vkrtest
