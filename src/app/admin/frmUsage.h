#pragma once
// The player usage report: every player of the shown team's roster with his
// real games prorated to the league's season, his league games, the share of
// his allowance used and how far he is ahead of or behind the team's pace.
// Modal; reads the league, writes only its four settings when it closes.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vkr::ui {
class LeagueSession;
class LeagueContext;
class TeamSelection;
class RosterQueries;
}

class frmUsage : public QDialog {
    Q_OBJECT
public:
    frmUsage(vkr::ui::LeagueSession& session, vkr::ui::LeagueContext& league, vkr::ui::TeamSelection& teams, vkr::ui::RosterQueries& roster, QWidget* parent = nullptr);

    void cmdRecalc_Click();
    void done(int result) override;

private:
    void buildControls();
    void SetUsageGridHeaders();
    void GetUsageSettings();
    void CalcUsage();
    void showSeasonCompleted();
    void markChanged();
    QLineEdit* box(const char* name);

    vkr::ui::LeagueSession& session_;
    vkr::ui::LeagueContext& league_;
    vkr::ui::TeamSelection& teams_;
    vkr::ui::RosterQueries& roster_;
    QLabel* lblTeamGP_ = nullptr;
    QLineEdit* txtTeamGP_ = nullptr;
    QLineEdit* txtPctComp_ = nullptr;
    QLineEdit* txtLenVESK_ = nullptr;
    QLineEdit* txtLenReal_ = nullptr;
    QLineEdit* txtFactor_ = nullptr;
    std::array<QRadioButton*, 2> optProrate_{};
    QTableWidget* grdUsage_ = nullptr;
    QPushButton* cmdRecalc_ = nullptr;
};
