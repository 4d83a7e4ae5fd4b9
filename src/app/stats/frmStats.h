#pragma once
// The statistics window "VESK League Stats": standings, schedule, team
// leaders, the league leaders layout and one team's statistics, each built
// from the league files when its page asks, printed and saved from its grid.
// Modeless; it reads teams and players into buffers of its own.

#include "stats/TeamStats.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace vkr::ui {
class LeagueSession;
class LeagueContext;
}

class frmStats : public QWidget {
    Q_OBJECT
public:
    frmStats(vkr::ui::LeagueSession& session, vkr::ui::LeagueContext& league, QWidget* parent = nullptr);

    void ShowStandings();
    void LoadSchedule();
    void SaveSchedule();
    void LoadTeamLeadersByGroup();
    void LoadLeaderCategories();
    void RunLeagueLeaders();
    void LoadTeamList();
    void LoadTeamStats(const std::string& code);

private:
    void buildWindow();
    QWidget* buildStandingsPage();
    QWidget* buildSchedulePage();
    QWidget* buildTeamLeadersPage();
    QWidget* buildLeadersPage();
    QWidget* buildTeamsPage();
    QPushButton* printButton(int index, QWidget* page);
    QPushButton* saveButton(int index, QWidget* page);
    void tabStats_Switch(int newTab);
    void cmdPrintStats_Click(int index);
    void cmdSaveStats_Click(int index);
    void cmdSetGames_Click();
    void grdTeamStats_Click(int row, int col);
    void showTeamStats();
    void reloadChosenTeam();
    QTableWidget* gridOf(int index) const;

    vkr::ui::LeagueSession& session_;
    vkr::ui::LeagueContext& league_;
    QTabWidget* tabStats_ = nullptr;
    QComboBox* cboStandings_ = nullptr;
    QTableWidget* grdStandings_ = nullptr;
    QTableWidget* grdSchedule_ = nullptr;
    QLineEdit* txtSetGames_ = nullptr;
    QTableWidget* grdTeamLeaders_ = nullptr;
    QListWidget* lstLeaders_ = nullptr;
    QTableWidget* grdLeaders_ = nullptr;
    QComboBox* cboTeams_ = nullptr;
    std::array<QRadioButton*, 2> optType_{};
    QTableWidget* grdTeamStats_ = nullptr;
    QToolBar* ctToolBar1_ = nullptr;
    std::string standingsHeader_;  // the print header of the last standings built
    vkr::TeamStatsBuild teamStats_;
    vkr::SkaterSort skaterSort_;  // lives as long as the window
};
