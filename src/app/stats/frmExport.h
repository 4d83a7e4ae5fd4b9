#pragma once
// The statistics export window: player or team statistics of the open league
// as delimited text or fixed-width records, written to a scratch file in the
// league directory and then copied to the file the user names.

#include "stats/ExportOptions.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vkr {
class League;
}
namespace vkr::ui {
class LeagueSession;
class TeamSelection;
struct TeamEntry;
}

class frmExport : public QDialog {
    Q_OBJECT
public:
    // Copies the main window's team list and its selection.
    frmExport(vkr::ui::LeagueSession& session, vkr::ui::TeamSelection& teams, QWidget* parent = nullptr);

    // Team mode: every team is written and the scope does not apply.
    void setTeamMode(bool on);
    bool teamMode() const;

    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void buildControls();
    void Form_Load(const std::vector<vkr::ui::TeamEntry>& teams, int selectedRecNo);
    void Form_Activate();
    void Form_Unload();
    void cmbTeam_Click();
    void optTeamAll_Click();
    void optTeamSingle_Click();
    void optFldDelimited_Click();
    void optFldFixed_Click();
    vkr::ExportOptions options() const;
    void reportFailure(const std::exception& e);

    const vkr::League& league_;
    bool tSwitch_;
    bool unloaded_ = false;
    QString lastTarget_;  // the save dialog keeps the name last chosen

    QCheckBox* chkTmStats;
    QGroupBox* fraStats;
    QRadioButton* optStatsReal;
    QRadioButton* optStatsVESK;
    QGroupBox* fraFileType;
    QRadioButton* optFldFixed;
    QRadioButton* optFldDelimited;
    QLabel* lblFldSepChar;
    QComboBox* cmbFldSepChar;
    QGroupBox* fraScope;
    QRadioButton* optTeamAll;
    QRadioButton* optTeamSingle;
    QComboBox* cmbTeam;
    QLabel* lblTeam;
    QCheckBox* chkHeaders;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
