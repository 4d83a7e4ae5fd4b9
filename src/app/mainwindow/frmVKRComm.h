#pragma once
// The main window: the open league on the League Data tab, the team chooser
// and the shown team's pages, the save routine every question ends in, and
// start-up and shut-down. The commands of the menus live in their families
// (CommandFamilies.cpp); other windows reach this one only through
// MainWindowLink.

#include "MainMenus.h"
#include "common/LeagueRecord.h"
#include "common/MainWindowLink.h"
#include "mainwindow/RecentLeagues.h"

#include <QMainWindow>

class QComboBox;
class QLineEdit;
class QPoint;
class QTabWidget;
namespace vkr::ui {
class StrategiesPage;
class TeamDataPage;
class LeagueSession;
class LeaguePage;
class RosterLinesPage;
} // namespace vkr::ui

class frmVKRComm : public QMainWindow, public vkr::ui::MainWindowLink {
    Q_OBJECT
public:
    explicit frmVKRComm(vkr::ui::LeagueSession& session, QWidget* parent = nullptr);
    ~frmVKRComm() override;

    // Start-up: options, recent list, the most recent league. False when the
    // window closed itself on the way (no league chosen): the program ends.
    bool Form_Load();
    // Shut-down: the save question, then options and recent list written
    // back. Cancel set keeps the window and the program running.
    void Form_Unload(bool& Cancel);

    // Opening and closing (index 1..10 a recent entry, 0 the Open dialog).
    void OpenLeague(int index);
    // reopen: open the league in txtPath and fill the window; otherwise read
    // the league record again and refill the League Data tab only.
    void OpenLeagueFiles(bool reopen);
    void CloseAllFiles();
    void ResetTabs();
    void FillTeamLists();
    void ClearTeamDisplay();

    // Saving.
    bool SaveLeague(bool close);
    bool ValidateLeague();
    // True when the caller may go on with its command.
    bool PromptSaveChanges(const QString& question, bool clear);
    void SaveChanges();
    // The shown team's save (validation, then its record and its players'
    // Active flags): SaveLeague's first step while the team is changed.
    bool SaveTeam();

    // Frames enabled per tab.
    void tabVESK_Switch(int newTab);

    // What the menus' enable and check rules read.
    MenuState menuState() const;

    QLineEdit* txtPath() const { return txtPath_; }
    QComboBox* cmbCode() const { return cmbCode_; }
    QTabWidget* tabVESK() const { return tabVESK_; }
    vkr::ui::MainMenus* menus() const { return menus_; }
    vkr::ui::TeamDataPage* teamDataPage() const { return teamDataPage_; }
    vkr::ui::RosterLinesPage* rosterPage() const { return rosterPage_; }
    vkr::ui::StrategiesPage* strategiesPage() const { return strategiesPage_; }
    const vkr::RecentLeagues& recentLeagues() const { return recent_; }
    bool teamSelected() const;

    // Shows team record recNo, the ItemData of the selected cmbCode entry;
    // the caller clears the team's changed mark afterwards. False, with the
    // error shown and the display as it was, when the team cannot be read.
    bool DisplayTeam(int recNo);
    // The team switch: runs on every change of cmbCode's selection and is
    // called directly to show the selected team again.
    void cmbCode_Click();

    // MainWindowLink.
    QWidget* window() override { return this; }
    QString leagueDirectory() const override;
    QString leagueDirectoryBox() const override;
    QString leagueName() const override;
    vkr::LeagueRecord& leagueRecord() override { return LeagueRec; }
    std::vector<vkr::ui::TeamEntry> teamList() const override;
    int selectedTeamRecNo() const override;
    QString teamLeagueGames() const override;
    std::vector<vkr::ui::RosterEntry> rosterRows() const override;
    void selectTeam(int recNo) override;
    void showTeamAgain() override;
    void refillTeamLists() override { FillTeamLists(); }
    bool offerToSave(bool clearTeam) override;
    bool promptSaveChanges(const QString& question, bool clearTeam) override
    {
        return PromptSaveChanges(question, clearTeam);
    }
    vkr::ui::RosterLinesPage& rosterLinesPage() override { return *rosterPage_; }
    QString shownCity() const override;
    void showTeamDataTab() override;
    void refillTeamListsKeepingTeam() override;
    int rosterPlayerRecNo() const override;
    int linesPlayerRecNo() const override;
    vkr::TeamForm shownTeamForm() const override;
    void closeLeague() override { CloseAllFiles(); }
    void reopenLeague() override { OpenLeague(1); }
    void reloadLeagueRecord() override { OpenLeagueFiles(false); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void connectCommands();
    void connectTeamDisplay();
    void showRecentMenu();
    void showNoLeague();
    QString leagueSaveQuestion() const;
    void fillDivisionList();
    void fillTeamListEntries();
    void clearTeamPages();
    void restorePreviousTeam();
    void endTeamSwitch();
    void showPlayerMenu(int row, const QPoint& pos);

    vkr::ui::LeagueSession& session_;
    vkr::ui::MainMenus* menus_ = nullptr;
    QLineEdit* txtPath_ = nullptr;
    QComboBox* cmbCode_ = nullptr;
    QTabWidget* tabVESK_ = nullptr;
    vkr::ui::LeaguePage* leaguePage_ = nullptr;
    vkr::ui::TeamDataPage* teamDataPage_ = nullptr;
    vkr::ui::RosterLinesPage* rosterPage_ = nullptr;
    vkr::ui::StrategiesPage* strategiesPage_ = nullptr;

    // The league record as last read, with what the alignment window put in.
    vkr::LeagueRecord LeagueRec;
    vkr::RecentLeagues recent_;
    bool unloaded_ = false;
    int PrevTeamIndex = 0;
    bool RestoringTeam = false;
};
