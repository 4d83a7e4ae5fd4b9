#pragma once
// A main window link for the tests of windows that need little of the main
// window: it answers with the league directory a test sets and otherwise
// with nothing, and does nothing it is asked.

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
    std::vector<vkr::ui::TeamEntry> teamList() const override { return {}; }
    int selectedTeamRecNo() const override { return 0; }
    QString teamLeagueGames() const override { return {}; }
    std::vector<vkr::ui::RosterEntry> rosterRows() const override { return {}; }
    int rosterPlayerRecNo() const override { return 0; }
    int linesPlayerRecNo() const override { return 0; }
    void selectTeam(int) override {}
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
    std::unique_ptr<vkr::ui::RosterLinesPage> roster;
};

} // namespace vkrtest
