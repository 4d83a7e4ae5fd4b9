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

// One entry of the main window's team-code list.
struct ExportTeamEntry {
    QString code;
    int recNo = 0;
};

class frmExport : public QDialog {
    Q_OBJECT
public:
    // The team list is a copy of the main window's, with its selected entry
    // (-1: none). tSwitch: the program was started with "/T".
    frmExport(const vkr::League& league, const std::vector<ExportTeamEntry>& teams, int selectedTeam, bool tSwitch,
              QWidget* parent = nullptr);

    // Team mode: every team is written and the scope does not apply.
    void setTeamMode(bool on);
    bool teamMode() const;

    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void buildControls();
    void Form_Load(const std::vector<ExportTeamEntry>& teams, int selectedTeam);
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
