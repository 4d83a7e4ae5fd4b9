#pragma once
// The main window: the open league on the League Data tab, the team chooser,
// the save routine every question ends in, start-up and shut-down, and the
// commands of its menus and toolbar.

#include "MainMenus.h"
#include "common/LeagueRecord.h"
#include "mainwindow/LeagueTabFields.h"
#include "mainwindow/RecentLeagues.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPoint;
class QPrinter;
class QTabWidget;
class StrategiesPage;
class TeamDataPage;
namespace vkr::ui {
class RosterLinesPage;
} // namespace vkr::ui

class frmVKRComm : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVKRComm(QWidget* parent = nullptr);
    ~frmVKRComm() override;

    // Tab indexes of tabVESK.
    enum Tab { LeagueTab = 0, TeamTab = 1, RosterTab = 2, StrategyTab = 3 };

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
    // Active flags): SaveLeague's first step while TeamDirty is set.
    bool SaveTeam();
    // Hooks the team save into SaveLeague.
    void connectTeamSave();

    // Frames enabled per tab.
    void tabVESK_Switch(int newTab);
    void EnableLeagueFrames(bool on);
    void EnableTeamFrames(bool on);
    void EnableStrategyFrames(bool on);
    void EnableWeightFrame(bool on);

    // Menu and toolbar commands.
    void mnuFilePath_Click(int index) { OpenLeague(index); }
    void RunBackupUtility();
    void mnuEditAlign_Click();
    void mnuEditUndo_Click();
    void mnuFilePrtset_Click();
    void mnuFileExit_Click();
    void mnuOptAutosave_Click();
    void mnuOptIgnore_Click();
    void mnuOptIgnoreErr_Click();
    void mnuFileProtect_Click();
    void mnuFileEnable_Click();
    void mnuHelpAbout_Click();
    void tbMain_ButtonClick(int id);

    // What the menus' enable and check rules read.
    MenuState menuState() const;

    // Read by other windows.
    QLineEdit* txtPath() const { return txtPath_; }
    QLineEdit* txtLgName() const { return txtLgName_; }
    QComboBox* cmbCode() const { return cmbCode_; }
    QTabWidget* tabVESK() const { return tabVESK_; }
    MainMenus* menus() const { return menus_; }
    TeamDataPage* teamDataPage() const { return teamDataPage_; }
    vkr::ui::RosterLinesPage* rosterPage() const { return rosterPage_; }
    StrategiesPage* strategiesPage() const { return strategiesPage_; }
    const vkr::RecentLeagues& recentLeagues() const { return recent_; }
    bool teamSelected() const;
    QPrinter& printer();

    // Unsaved edits of the shown team and of the League Data tab.
    bool TeamDirty = false;
    bool LeagueDirty = false;
    // Read by the team validation.
    bool IgnoreWarnings = false;
    bool IgnoreErrors = false;
    // The league record as last read, with what the alignment window put in.
    vkr::LeagueRecord LeagueRec;

    // Filled by the windows and routines of later work; unset they do nothing.
    std::function<bool()> saveTeamHook;            // saves the shown team; false stops the save
    std::function<void(int recNo)> displayTeamHook;  // shows team record recNo again
    std::function<void()> backupWindowHook;        // the backup window, modal, league files closed
    std::function<void()> alignWindowHook;         // the alignment window, modal

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildLeagueTab();
    void connectCommands();
    template <class F>
    void onAction(const QString& name, F handler);

    vkr::LeagueTabFields readLeagueTab() const;
    void fillLeagueTab(const vkr::LeagueRecord& rec);
    void recountConferences();
    void recountDivisions();
    void fillDivisionList();
    void showRecentMenu();
    void showNoLeague();
    void unloadWindow();
    QString leagueSaveQuestion() const;
    void setFramesEnabled(std::initializer_list<const char*> names, bool on);

    MainMenus* menus_ = nullptr;
    QLineEdit* txtPath_ = nullptr;
    QComboBox* cmbCode_ = nullptr;
    QTabWidget* tabVESK_ = nullptr;
    TeamDataPage* teamDataPage_ = nullptr;
    vkr::ui::RosterLinesPage* rosterPage_ = nullptr;
    StrategiesPage* strategiesPage_ = nullptr;

    QLineEdit* txtLgName_ = nullptr;
    std::array<QLineEdit*, 4> txtConfName_{};
    std::array<QLineEdit*, 4> txtConfIndex_{};
    QLineEdit* txtNumConfs_ = nullptr;
    std::array<QLineEdit*, 8> txtDivName_{};
    std::array<QLineEdit*, 8> txtConfNum_{};
    QLineEdit* txtNumDivs_ = nullptr;
    QLineEdit* txtPeriods_ = nullptr;
    QLineEdit* txtPeriodLen_ = nullptr;
    QLineEdit* txtOTLen_ = nullptr;
    QCheckBox* chkOT_ = nullptr;
    QCheckBox* chkSuddenDeath_ = nullptr;
    QCheckBox* chkMultiOT_ = nullptr;
    QCheckBox* chkZamboni_ = nullptr;
    QCheckBox* chkFatigue_ = nullptr;
    QCheckBox* chkEjectInst_ = nullptr;
    QCheckBox* chkCoinReplace_ = nullptr;
    QCheckBox* chkInjuries_ = nullptr;
    QCheckBox* chkSiren_ = nullptr;

    vkr::RecentLeagues recent_;
    std::unique_ptr<QPrinter> printer_;
    bool unloaded_ = false;

    // The shown team: its display, the two team lists and the one switch
    // between teams (TeamDisplay.cpp, TeamSwitch.cpp).
public:
    // Shows team record recNo, the ItemData of the selected cmbCode entry;
    // the caller clears TeamDirty afterwards.
    void DisplayTeam(int recNo);
    // The team switch: runs on every change of cmbCode's selection and is
    // called directly to show the selected team again.
    void cmbCode_Click();
    // The roster grid's last row at the last display.
    int RosterRowCount = 1;

private:
    void connectTeamDisplay();
    void clearTeamPages();
    void restorePreviousTeam();
    void endTeamSwitch();
    void showPlayerMenu(int row, const QPoint& pos);
    std::vector<int> divisionItemData() const;

    int PrevTeamIndex = 0;
    bool RestoringTeam = false;
};
