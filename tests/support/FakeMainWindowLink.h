#pragma once
// A main window link for the tests of windows that need little of the main
// window: it answers with the league directory and the team list a test sets
// and otherwise with nothing, and does nothing it is asked but remember the
// team selected.

#include "common/LeagueRecord.h"
#include "common/MainWindowLink.h"
#include "lines/RosterLinesPage.h"
#include "team/TeamForm.h"

#include <memory>

namespace vkrtest {

class FakeMainWindowLink : public vkr::ui::MainWindowLink {
public:
    QWidget* window() override { return nullptr; }
    QString leagueDirectory() const override { return directory; }
    QString leagueName() const override { return {}; }
    vkr::LeagueRecord& leagueRecord() override { return record; }
    std::vector<vkr::ui::TeamEntry> teamList() const override { return teams; }
    int selectedTeamRecNo() const override { return selectedRecNo; }
    QString teamLeagueGames() const override { return {}; }
    std::vector<vkr::ui::RosterEntry> rosterRows() const override { return {}; }
    int rosterPlayerRecNo() const override { return 0; }
    int linesPlayerRecNo() const override { return 0; }
    void selectTeam(int recNo) override { selectedRecNo = recNo; }
    void showTeamAgain() override {}
    void refillTeamLists() override {}
    bool offerToSave(bool) override { return true; }
    bool promptSaveChanges(const QString&, bool) override { return true; }
    vkr::ui::RosterLinesPage& rosterLinesPage() override
    {
        if (!roster)
            roster = std::make_unique<vkr::ui::RosterLinesPage>();
        return *roster;
    }
    QString shownCity() const override { return {}; }
    void showTeamDataTab() override {}
    void refillTeamListsKeepingTeam() override {}
    vkr::TeamForm shownTeamForm() const override { return {}; }
    void closeLeague() override {}
    void reopenLeague() override {}
    void reloadLeagueRecord() override {}

    QString directory;
    vkr::LeagueRecord record;
    std::vector<vkr::ui::TeamEntry> teams;
    int selectedRecNo = 0;
    std::unique_ptr<vkr::ui::RosterLinesPage> roster;
};

} // namespace vkrtest
