#pragma once
// The roster manager: two sides, each a team (side 2 also the player pool)
// with its players, and the moves between them (trade, acquire, release),
// deletions, the transaction log and drafts. Modal; it holds nothing but
// the rows of its lists and reads and writes the files through the core.
// When it closes the main window shows side 1's team again.

#include "admin/DraftList.h"
#include "admin/TransactionLog.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class frmTrans;

namespace vkr::ui {
class LeagueSession;
class LeagueContext;
class TeamSelection;
class RosterListView;
class SideIndicator;
} // namespace vkr::ui

class frmTrade : public QDialog {
    Q_OBJECT
public:
    frmTrade(vkr::ui::LeagueSession& session, vkr::ui::LeagueContext& league, vkr::ui::TeamSelection& teams, QWidget* parent = nullptr);
    ~frmTrade() override;

    // Opening: both selectors from the main window's team list, side 1 on
    // its team, side 2 on the pool.
    void Form_Load();

    // Sides are 1 and 2.
    void cmbTeam_Click(int side);
    void LoadRosterList(int side);
    void SetTradeButtons();
    void cmdTrade_Click();
    void cmdAcquire_Click();
    void cmdRelease_Click();
    void lstTeam_Click(int side);
    void lstTeam_DblClick(int side);
    void lstTeam_GotFocus(int side);
    // The pop-up "Player" over a row of side's list (row -1: none, no menu).
    void lstTeam_RightClick(int side, int row, const QPoint& pos);

    // The menus' rules, as when a menu drops down.
    void mnuFile_Click();
    void mnuEdit_Click();
    void mnuTool_Click();
    void applyMenuRules();

    // Recording and drafts.
    bool cmdRecord_Click();
    void cmdStopRecord_Click();
    void mnuFileOpen_Click();
    void NextDraftPick();
    void mnuFilePrint_Click();
    bool isRecording() const { return log_.isRecording(); }
    bool draftRunning() const { return draftRunning_; }
    frmTrans& transList() const { return *trans_; }

    int activeSide() const { return ActiveSide; }
    vkr::ui::RosterListView* list(int side) const { return lstTeam_[side - 1]; }
    QComboBox* selector(int side) const { return cmbTeam_[side - 1]; }
    QAction* action(const QString& name) const;

    // Closing: the recording stopped, side 1's team shown in the main window.
    void done(int result) override;

private:
    void buildWindow();
    void buildMenus(QMenuBar* bar);
    QAction* item(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys = {});
    QWidget* buildSide(int side);

    // The chosen entry's record number (0: the pool, -1: none chosen) and code.
    int sideRecNo(int side) const;
    std::string sideCode(int side) const;
    bool side2IsPool() const;
    // Both sides read again from the files (after deletions and edits that
    // may have moved record numbers).
    void reloadSides();
    // Moves one row of side from to the other side, writing code.
    void MovePlayer(int from, int to, const std::string& code, int row);
    // Moves every selected row of side from, bottom up; the names moved go
    // to names while recording.
    void moveSelected(int from, const std::string& code, std::vector<std::string>& names);
    // Runs moves, then writes the entry they made (none: nothing moved)
    // while recording; false when a move failed (reported).
    bool moveAndLog(const std::function<void()>& moves, const std::function<std::optional<std::string>()>& entry);
    void warnIfOver40(int side, const std::string& whose);
    void showCurrentText(int side);
    void showSummary(int side, int row);
    void editPlayer(int side, int row);
    void showUsage(bool remaining);
    void deleteCurrentPlayer();
    void deleteSelectedPlayers();

    // The log: one entry written and listed; failures are reported and the
    // recording goes on.
    void writeEntry(const std::string& entry);
    void endDraft();
    void showRecordingState();
    // A file chosen in the dialog until it exists and is not empty; nothing
    // when the dialog is cancelled.
    std::optional<std::pair<QString, std::string>> chooseFile(const QString& title);
    void printerSetup();

    vkr::ui::LeagueSession& session_;
    vkr::ui::LeagueContext& league_;
    vkr::ui::TeamSelection& teams_;
    std::array<QComboBox*, 2> cmbTeam_{};
    std::array<QLabel*, 2> lblTeam_{};
    std::array<vkr::ui::RosterListView*, 2> lstTeam_{};
    std::array<vkr::ui::SideIndicator*, 2> shpIndicator_{};
    QPushButton* cmdTrade_ = nullptr;
    QPushButton* cmdAcquire_ = nullptr;
    QPushButton* cmdRelease_ = nullptr;
    QPushButton* cmdRecord_ = nullptr;
    QPushButton* cmdStopRecord_ = nullptr;
    QLineEdit* txtCurrent_ = nullptr;
    QMenu* mnuPlyr_ = nullptr;
    std::map<QString, QAction*> actions_;
    frmTrans* trans_ = nullptr;

    int ActiveSide = 0;
    int menuSide_ = 0;  // the side whose list was right-clicked
    vkr::TransactionLog log_;
    vkr::Draft draft_;
    bool draftRunning_ = false;
    bool moving_ = false;  // rows change while players move: no click handling
    bool closed_ = false;
};
