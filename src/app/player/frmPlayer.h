#pragma once
// The player window: one player at a time, moved through the player file,
// found by name, added, cloned, deleted, cleared and saved. Its boxes bind
// through the player field table; the conversions, checks, search and file
// writes are the core's (core/player). Shown modally by PlayerCommands.

#include "common/PlayerRecord.h"
#include "player/CalcModes.h"

#include <QDialog>
#include <QString>

#include <array>
#include <map>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;

namespace vkr {
class Form;
}

namespace vkr::ui {
class FormBinder;
class LeagueSession;
class TeamSelection;
} // namespace vkr::ui

class frmPlayer : public QDialog {
    Q_OBJECT
public:
    frmPlayer(vkr::ui::LeagueSession& session, vkr::ui::TeamSelection& teams, QWidget* parent = nullptr);
    ~frmPlayer() override;

    // Opening: the calculation modes, the team list, the player of
    // session.editPlayerRecNo() and the first-name lock. False when that
    // player cannot be read: the window is then closed.
    bool Form_Load();
    // Closing: the save question (Cancel set keeps the window open), the
    // modes written back, and the main window told to show the player's team.
    void Form_Unload(bool& Cancel);

    // Reads player recNo and fills every box; false (window closed) when it
    // cannot be read.
    bool LoadPlayer(int recNo);
    // Validation, then the index record and the player record.
    bool SavePlayer();
    void GoToPlayer(int recNo);
    // The search from record start; pattern comes back as the search kept it.
    // True also when the save question stopped it (nothing more to say).
    bool FindPlayer(QString& pattern, int start);
    void AddPlayer();
    void ClonePlayer();
    void DeleteCurrentPlayer();
    void ClearVESKStats();
    void mnuEditCalc_Click();
    void Undo();
    void Save();
    void Find();
    void FindNext();
    void EnableProtectedFunctions();
    void ToggleAutosave();
    void ShowPlayerTeamInMain();
    void LockFirstName();
    void UnlockFirstName();
    void mnuOptGAA_Click(int index);
    void mnuOptSvPct_Click(int index);
    // Writes a box from the program; its rule runs even when the text stays.
    void setBox(const std::string& name, const QString& text);

    // The enable and check rules of the menus, as when a menu opens.
    void applyMenuRules();

    bool playerDirty() const { return PlayerDirty; }
    int editPlayerRecNo() const { return EditPlayerRecNo; }
    const vkr::PlayerRecord& editPlayerRec() const { return EditPlayerRec; }
    const QString& searchText() const { return SearchText; }
    vkr::CalcModes calcModes() const { return modes_; }
    QTabWidget* tabPlayer() const { return tabPlayer_; }
    QAction* action(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (frmPlayerLayout.cpp).
    void buildWindow();
    QWidget* buildStatisticsPage();
    QWidget* buildRatingsPage();
    QGroupBox* frame(const char* name, const char* caption);
    void addRow(QGridLayout* grid, int row, const QString& label, const std::vector<std::string>& boxes, int col = 1);
    void setTabOrderAsShown();
    // Menus (frmPlayerMenus.cpp).
    void buildMenus(QMenuBar* bar);
    QAction* item(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys = {});

    QLineEdit* box(const std::string& name) const;
    void setDirty(bool dirty);
    // The save question before navigation, a search or closing; true when the command goes on.
    bool askToSaveFirst(bool closing);
    QString playerName() const;
    // The form of every box as it stands, with the chosen team's code.
    void collectForm(vkr::Form& form) const;
    void showBoxes(const vkr::Form& form, const std::vector<std::string>& names);
    void selectTeam(const std::string& code);
    void closeWithoutQuestion();
    void guardedCommand(const QString& name, void (frmPlayer::*command)());
    // The rules of the boxes (frmPlayerRules.cpp).
    class RuleBoxes;
    void connectRules();
    void runRule(const std::string& name);
    void applyModeLocks();
    void boxFocusEvent(QLineEdit* edit, QEvent* event);

    vkr::ui::LeagueSession& session_;
    vkr::ui::TeamSelection& teams_;
    vkr::ui::FormBinder* binder_ = nullptr;
    QTabWidget* tabPlayer_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QCheckBox* chkInjured_ = nullptr;
    std::map<QString, QAction*> actions_;
    std::map<std::string, QLineEdit*, std::less<>> boxes_;
    // Set while a rule writes a box: that box's rule runs from the rule.
    bool ruleWriting_ = false;
    std::vector<QWidget*> tabOrder_;

    vkr::PlayerRecord EditPlayerRec;
    int EditPlayerRecNo = 0;
    bool PlayerDirty = false;
    QString SearchText;
    bool findNextEnabled_ = false;
    vkr::CalcModes modes_;
    // A delete moved player records: the main window's roster must be read again.
    bool playersMoved_ = false;
    bool closing_ = false;
};
