#pragma once
// The main window's roles for the tests of windows that need little of it:
// it answers with the league directory and the team list a test sets and
// otherwise with nothing, and does nothing it is asked but remember the team
// selected. It holds no widget.

#include "common/LeagueContext.h"
#include "common/LeagueRecord.h"
#include "common/RosterEdits.h"
#include "common/RosterQueries.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"
#include "team/TeamForm.h"

namespace vkrtest {

class FakeMainWindowRoles : public vkr::ui::LeagueContext,
                            public vkr::ui::TeamSelection,
                            public vkr::ui::SaveGate,
                            public vkr::ui::RosterQueries,
                            public vkr::ui::RosterEdits {
public:
    // LeagueContext.
    QString leagueDirectory() const override { return directory; }
    QString leagueName() const override { return {}; }
    vkr::LeagueRecord& leagueRecord() override { return record; }
    void closeLeague() override {}
    void reopenLeague() override {}
    void reloadLeagueRecord() override {}

    // TeamSelection.
    std::vector<vkr::ui::TeamEntry> teamList() const override { return teams; }
    int selectedTeamRecNo() const override { return selectedRecNo; }
    void selectTeam(int recNo) override { selectedRecNo = recNo; }
    void showTeamAgain() override {}
    void refillTeamLists() override {}
    void refillTeamListsKeepingTeam() override {}
    void showTeamDataTab() override {}

    // SaveGate.
    bool offerToSave(bool) override { return true; }
    bool promptSaveChanges(const QString&, bool) override { return true; }
    vkr::TeamForm shownTeamForm() const override { return {}; }

    // RosterQueries.
    std::vector<vkr::ui::RosterEntry> rosterRows() const override { return {}; }
    std::vector<int> rosterRecNos() const override { return {}; }
    vkr::Roster roster() const override { return {}; }
    vkr::LinesGrid shownLines() const override { return {}; }
    vkr::LineSlots lineSlots() const override { return {}; }
    std::vector<vkr::GoalieEntry> goalieList() const override { return {}; }
    int currentPlayerRow() const override { return 0; }
    int currentLinesRecNo() const override { return 0; }
    int rosterPlayerRecNo() const override { return 0; }
    int linesPlayerRecNo() const override { return 0; }
    QString shownCity() const override { return {}; }
    QString teamLeagueGames() const override { return {}; }

    // RosterEdits.
    void showPlayerSummary(int) override {}
    void ToggleRosterPlayerActive() override {}
    void ClearLinesCell() override {}
    void RemoveReleasedRow(int) override {}
    void UntickActive(int) override {}

    QString directory;
    vkr::LeagueRecord record;
    std::vector<vkr::ui::TeamEntry> teams;
    int selectedRecNo = 0;
};

} // namespace vkrtest
