// The team editor with no main window around it: fakes stand for the league
// context and the save gate. It shows the chosen team, answers the roster
// queries from what it shows, and leaves unsaved edits only when the save
// gate lets it.
#include "FakeMainWindowRoles.h"
#include "SettingsClearingTest.h"
#include "TempDir.h"
#include "demoleague/DemoLeague.h"
#include "common/Cp1252.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/TextRoutines.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"
#include "team/TeamDataPage.h"
#include "team/TeamEditor.h"

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vkrtest::FakeMainWindowRoles;

// Answers the save question as told and keeps what was asked.
class AnsweringGate : public FakeMainWindowRoles {
public:
    bool promptSaveChanges(const QString& question, bool) override
    {
        questions.push_back(question);
        return answer;
    }
    bool answer = false;
    std::vector<QString> questions;
};

class TeamEditorTest : public vkrtest::SettingsClearingTest {
protected:
    void SetUp() override
    {
        SettingsClearingTest::SetUp();
        vkrdemo::writeDemoLeague(tmp.path(), {.teams = 3, .playersPerTeam = 5, .poolPlayers = 2});
        session = std::make_unique<vkr::ui::LeagueSession>();
        session->open(tmp.path());
        editor = std::make_unique<vkr::ui::TeamEditor>(*session, gate, gate);
        editor->addTeamPages();
        editor->FillTeamLists();
    }
    void closeWindows() override
    {
        editor.reset();
        session.reset();
    }
    QLineEdit* box(const QString& name) const
    {
        return qobject_cast<QLineEdit*>(editor->teamDataPage()->control(name));
    }
    int recNoAt(int index) const { return editor->teamList().at(static_cast<size_t>(index)).recNo; }

    vkrtest::TempDir tmp;
    AnsweringGate gate;
    std::unique_ptr<vkr::ui::LeagueSession> session;
    std::unique_ptr<vkr::ui::TeamEditor> editor;
};

TEST_F(TeamEditorTest, AnswersTheRosterQueriesFromTheShownTeam)
{
    ASSERT_EQ(editor->teamList().size(), 3u);
    EXPECT_EQ(editor->selectedTeamRecNo(), 0);
    const int recNo = recNoAt(1);
    editor->selectTeam(recNo);

    EXPECT_EQ(editor->selectedTeamRecNo(), recNo);
    EXPECT_EQ(session->currentTeamRecNo(), recNo);
    EXPECT_TRUE(gate.questions.empty());  // nothing was unsaved

    // The roster rows are the team's players in the file, named and numbered as the grid shows them.
    const vkr::TeamRecord team = session->league().readTeam(recNo);
    std::vector<int> inFile;
    session->league().forEachPlayer([&](int n, const vkr::PlayerRecord& p) {
        if (p.TeamCode() == team.TeamCode().substr(0, 3))
            inFile.push_back(n);
    });
    const std::vector<vkr::ui::RosterEntry> rows = editor->rosterRows();
    std::vector<int> rowRecNos;
    for (const vkr::ui::RosterEntry& r : rows) {
        rowRecNos.push_back(r.recNo);
        EXPECT_FALSE(r.name.trimmed().isEmpty());
    }
    EXPECT_EQ(rowRecNos, editor->rosterRecNos());
    std::sort(rowRecNos.begin(), rowRecNos.end());
    EXPECT_EQ(rowRecNos, inFile);

    EXPECT_EQ(editor->shownCity(), vkr::fromCp1252(vkr::TrimNull(team.City())));
    EXPECT_EQ(editor->teamLeagueGames(), box("txtLGP")->text());
    EXPECT_FALSE(editor->teamLeagueGames().isEmpty());
}

TEST_F(TeamEditorTest, LeavesUnsavedEditsOnlyWhenTheSaveGateLetsIt)
{
    const int first = recNoAt(0);
    const int second = recNoAt(2);
    editor->selectTeam(first);
    box("txtCity")->setText("Edited City");
    ASSERT_TRUE(session->teamDirty());

    gate.answer = false;  // Cancel, or a save that failed
    editor->selectTeam(second);
    EXPECT_EQ(gate.questions, std::vector<QString>{"Save changes first?"});
    EXPECT_EQ(editor->selectedTeamRecNo(), first);
    EXPECT_EQ(editor->cmbCode()->currentIndex(), 0);
    EXPECT_EQ(editor->shownCity(), "Edited City");
    EXPECT_TRUE(session->teamDirty());

    gate.answer = true;
    editor->selectTeam(second);
    EXPECT_EQ(gate.questions.size(), 2u);
    EXPECT_EQ(editor->selectedTeamRecNo(), second);
    EXPECT_EQ(session->currentTeamRecNo(), second);
    EXPECT_FALSE(session->teamDirty());
}

} // namespace
