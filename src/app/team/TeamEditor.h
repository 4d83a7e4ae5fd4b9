#pragma once
// The shown team: the Team Data, Roster / Lines and Strategies pages as tabs
// of one tab widget (the main window puts its League Data tab first), the
// team code list and its switch, showing a team and saving it. Other windows
// and commands reach it through the roles it implements; the main window
// hosts it and runs the league save, which saves the team first.

#include "common/RosterEdits.h"
#include "common/RosterQueries.h"
#include "common/TeamSelection.h"

#include <QStringList>
#include <QTabWidget>

class QComboBox;
class QPoint;

namespace vkr {
class TeamForm;
}

namespace vkr::ui {

class LeagueContext;
class LeagueSession;
class RosterLinesPage;
class SaveGate;
class StrategiesPage;
class TeamDataPage;

class TeamEditor : public QTabWidget, public TeamSelection, public RosterQueries, public RosterEdits {
    Q_OBJECT
public:
    // league gives the league's name to printouts; saving runs the league
    // save when the switch's question is answered Yes.
    TeamEditor(LeagueSession& session, LeagueContext& league, SaveGate& saving, QWidget* parent = nullptr);

    // Adds the three team pages after the tabs already there.
    void addTeamPages();

    // Fills both team lists from the team file and shows no team.
    void FillTeamLists();
    void ClearTeamDisplay();
    // The Team Data tab's division list.
    void setDivisions(const QStringList& names);
    bool teamSelected() const;

    // Shows team record recNo, the ItemData of the selected cmbCode entry;
    // the caller clears the team's changed mark afterwards. False, with the
    // error shown and the display as it was, when the team cannot be read.
    bool DisplayTeam(int recNo);
    // The team switch: runs on every change of cmbCode's selection and is
    // called directly to show the selected team again.
    void cmbCode_Click();
    // The shown team's save (validation, then its record and its players'
    // Active flags): the league save's first step while the team is changed.
    bool SaveTeam();
    // Every box, check box and list of the three pages as one form.
    TeamForm shownTeamForm() const;
    // Frames enabled on the team pages for the tab newTab.
    void setFramesFor(int newTab);

    QComboBox* cmbCode() const { return cmbCode_; }
    TeamDataPage* teamDataPage() const { return teamDataPage_; }
    RosterLinesPage* rosterPage() const { return rosterPage_; }
    StrategiesPage* strategiesPage() const { return strategiesPage_; }

    // TeamSelection.
    std::vector<TeamEntry> teamList() const override;
    int selectedTeamRecNo() const override;
    void selectTeam(int recNo) override;
    void showTeamAgain() override;
    void refillTeamLists() override { FillTeamLists(); }
    void refillTeamListsKeepingTeam() override;
    void showTeamDataTab() override;

    // RosterQueries.
    std::vector<RosterEntry> rosterRows() const override;
    std::vector<int> rosterRecNos() const override;
    Roster roster() const override;
    LinesGrid shownLines() const override;
    LineSlots lineSlots() const override;
    std::vector<GoalieEntry> goalieList() const override;
    int currentPlayerRow() const override;
    int currentLinesRecNo() const override;
    int rosterPlayerRecNo() const override;
    int linesPlayerRecNo() const override;
    QString shownCity() const override;
    QString teamLeagueGames() const override;

    // RosterEdits.
    void showPlayerSummary(int recNo) override;
    void ToggleRosterPlayerActive() override;
    void ClearLinesCell() override;
    void RemoveReleasedRow(int row) override;
    void UntickActive(int row) override;

signals:
    // A right click on a roster player's row: the host pops its player menu,
    // whose Active item reads activeCaption.
    void playerMenuRequested(const QString& activeCaption, const QPoint& globalPos);
    // A right click on a filled lines cell: the host pops its lines menu.
    void linesMenuRequested(const QPoint& globalPos);

private:
    void connectTeamDisplay();
    void fillTeamListEntries();
    void clearTeamPages();
    void restorePreviousTeam();
    void endTeamSwitch();

    LeagueSession& session_;
    LeagueContext& league_;
    SaveGate& saving_;
    QComboBox* cmbCode_ = nullptr;
    TeamDataPage* teamDataPage_ = nullptr;
    RosterLinesPage* rosterPage_ = nullptr;
    StrategiesPage* strategiesPage_ = nullptr;

    int PrevTeamIndex = 0;
    bool RestoringTeam = false;
};

} // namespace vkr::ui
