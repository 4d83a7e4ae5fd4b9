#pragma once
// A main window as another window's tests need it: a team list with a
// selection, and a count of what was asked of it.

#include "common/LeagueRecord.h"
#include "common/MainWindowLink.h"

namespace vkrtest {

class FakeMainWindowLink : public vkr::ui::MainWindowLink {
public:
    QWidget* window() override { return nullptr; }
    QString leagueDirectory() const override { return directory; }
    QString leagueName() const override { return name; }
    vkr::LeagueRecord& leagueRecord() override { return record; }
    std::vector<vkr::ui::TeamEntry> teamList() const override { return teams; }
    int selectedTeamRecNo() const override { return selectedRecNo; }
    QString teamLeagueGames() const override { return leagueGames; }
    std::vector<vkr::ui::RosterEntry> rosterRows() const override { return roster; }
    void selectTeam(int recNo) override { selectedRecNo = recNo; }
    void showTeamAgain() override { ++shownAgain; }
    void refillTeamLists() override { ++refilled; }
    bool offerToSave(bool) override { return true; }
    void closeLeague() override {}
    void reopenLeague() override {}
    void reloadLeagueRecord() override {}

    QString directory, name;
    vkr::LeagueRecord record;
    std::vector<vkr::ui::TeamEntry> teams;
    QString leagueGames;
    std::vector<vkr::ui::RosterEntry> roster;
    int selectedRecNo = 0;
    int shownAgain = 0, refilled = 0;
};

} // namespace vkrtest
