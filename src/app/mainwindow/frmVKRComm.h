#pragma once
// The main window: it hosts the team editor (the shown team's pages, its
// switch and its save) beside the League Data tab, builds the menus, and runs
// opening, the league save every question ends in, start-up and shut-down.
// The commands of the menus live in their families (CommandFamilies.cpp);
// other windows reach this one only through the roles in app/common.

#include "MainMenus.h"
#include "common/LeagueContext.h"
#include "common/LeagueRecord.h"
#include "common/SaveGate.h"
#include "mainwindow/RecentLeagues.h"

#include <QMainWindow>

class QLineEdit;
class QTabWidget;
namespace vkr::ui {
class LeagueSession;
class LeaguePage;
class TeamEditor;
} // namespace vkr::ui

class frmVKRComm : public QMainWindow, public vkr::ui::LeagueContext, public vkr::ui::SaveGate {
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

    // Saving: the shown team first (through the team editor), then the League Data tab.
    bool SaveLeague(bool close);
    bool ValidateLeague();
    // True when the caller may go on with its command.
    bool PromptSaveChanges(const QString& question, bool clear);
    void SaveChanges();

    // Frames enabled per tab.
    void tabVESK_Switch(int newTab);

    // What the menus' enable and check rules read.
    MenuState menuState() const;

    QLineEdit* txtPath() const { return txtPath_; }
    // The tab widget of the team editor, whose first tab is League Data.
    QTabWidget* tabVESK() const;
    vkr::ui::TeamEditor* teamEditor() const { return editor_; }
    vkr::ui::MainMenus* menus() const { return menus_; }
    const vkr::RecentLeagues& recentLeagues() const { return recent_; }

    // LeagueContext.
    QString leagueDirectory() const override;
    QString leagueDirectoryBox() const override;
    QString leagueName() const override;
    vkr::LeagueRecord& leagueRecord() override { return LeagueRec; }
    void closeLeague() override { CloseAllFiles(); }
    void reopenLeague() override { OpenLeague(1); }
    void reloadLeagueRecord() override { OpenLeagueFiles(false); }

    // SaveGate.
    bool offerToSave(bool clearTeam) override;
    bool promptSaveChanges(const QString& question, bool clearTeam) override
    {
        return PromptSaveChanges(question, clearTeam);
    }
    vkr::TeamForm shownTeamForm() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void connectCommands();
    void connectTeamMenus();
    void showRecentMenu();
    void showNoLeague();
    QString leagueSaveQuestion() const;
    void fillDivisionList();

    vkr::ui::LeagueSession& session_;
    vkr::ui::MainMenus* menus_ = nullptr;
    QLineEdit* txtPath_ = nullptr;
    vkr::ui::TeamEditor* editor_ = nullptr;
    vkr::ui::LeaguePage* leaguePage_ = nullptr;

    // The league record as last read, with what the alignment window put in.
    vkr::LeagueRecord LeagueRec;
    vkr::RecentLeagues recent_;
    bool unloaded_ = false;
};
