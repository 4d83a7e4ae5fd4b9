// The roster manager's menus: their items, the rules applied when a menu
// drops down, the player pop-up, the usage tables and the deletions.
#include "frmTrade.h"

#include "admin/RosterListView.h"
#include "admin/RosterManagerRules.h"
#include "common/CoreMessage.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/Help.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/PlayerMaintenance.h"
#include "common/PlayerReader.h"
#include "common/PlayerSummary.h"
#include "common/UsageByPosition.h"
#include "common/WaitCursor.h"
#include "admin/LeagueToolTexts.h"
#include "admin/RosterDelete.h"
#include "admin/frmTrans.h"
#include "admin/RosterManagerTexts.h"
#include "common/Cp1252.h"
#include "player/ShowPlayerWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

using namespace vkr::ui;

namespace {

// "/T" alone on the command line changes the usage table.
bool startedWithTSwitch()
{
    // The program name is dropped and the rest joined with blanks, so the whole line is tested:
    // "/T" alone arrives as "/T", but "/T" followed by "x" as "/T x".
    return vkr::isUsageSwitch(QCoreApplication::arguments().mid(1).join(' ').toStdString());
}

} // namespace

// Files the action under its name for action() to find. Names must differ, since a second item of
// the same name would replace the first in the map.
QAction* frmTrade::item(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!keys.isEmpty())
        a->setShortcut(keys);
    actions_[name] = a;
    return a;
}

// Gives null for an unknown name. The menu rules use the result directly, so a name changed in
// buildMenus must be changed there too.
QAction* frmTrade::action(const QString& name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void frmTrade::buildMenus(QMenuBar* bar)
{
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    connect(item(file, "mnuFileOpen", "&Open Draft Input File...", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &frmTrade::mnuFileOpen_Click);
    connect(item(file, "mnuFileShow", "&Show Transactions"), &QAction::triggered, this,
            [this] { transList().exec(); });
    file->addSeparator();
    connect(item(file, "mnuFilePrint", "&Print Transactions...", QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &frmTrade::mnuFilePrint_Click);
    connect(item(file, "mnuFilePrtset", "Print Set&up..."), &QAction::triggered, this, &frmTrade::printerSetup);
    file->addSeparator();
    connect(item(file, "mnuFileExit", "E&xit"), &QAction::triggered, this, &QDialog::close);
    // The rules run as the menu drops down, so enabled states are worked out from the lists and
    // the log at that moment.
    connect(file, &QMenu::aboutToShow, this, &frmTrade::mnuFile_Click);

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    connect(item(edit, "mnuEditPlyr", "&Player", QKeySequence(Qt::CTRL | Qt::Key_E)), &QAction::triggered, this,
            [this] {
                // Ctrl+E gets here without the menu dropping down, so side and row are checked
                // again.
                if (ActiveSide != 0 && list(ActiveSide)->currentRow() >= 0)
                    editPlayer(ActiveSide, list(ActiveSide)->currentRow());
            });
    edit->addSeparator();
    // The two slots below keep copies of this lambda. It captures only the window, so it stays
    // usable after buildMenus returns.
    auto selectEvery = [this](bool on) {
        if (ActiveSide == 0)
            return;
        list(ActiveSide)->selectEvery(on);
        // Called directly, so buttons and current text follow whatever signals the list raises.
        lstTeam_Click(ActiveSide);
    };
    connect(item(edit, "mnuEditSelAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)), &QAction::triggered,
            this, [selectEvery] { selectEvery(true); });
    connect(item(edit, "mnuEditUnselect", "&Unselect All"), &QAction::triggered, this,
            [selectEvery] { selectEvery(false); });
    connect(edit, &QMenu::aboutToShow, this, &frmTrade::mnuEdit_Click);

    QMenu* tool = bar->addMenu("&Tools");
    tool->setObjectName("mnuTool");
    QMenu* usage = tool->addMenu("Display Team &Usage");
    usage->setObjectName("mnuToolUsage");
    // A submenu's action is not made by item(), so it is entered by hand; mnuTool_Click looks it
    // up under this name.
    actions_["mnuToolUsage"] = usage->menuAction();
    usage->menuAction()->setObjectName("mnuToolUsage");
    connect(item(usage, "mnuToolUsageTotal", "&Total Usage"), &QAction::triggered, this, [this] { showUsage(false); });
    connect(item(usage, "mnuToolUsageRemain", "&Remaining Usage"), &QAction::triggered, this,
            [this] { showUsage(true); });
    tool->addSeparator();
    connect(item(tool, "mnuToolPDel", "&Delete Current Player"), &QAction::triggered, this,
            &frmTrade::deleteCurrentPlayer);
    connect(item(tool, "mnuToolADel", "Delete &All Selected Players"), &QAction::triggered, this,
            &frmTrade::deleteSelectedPlayers);
    connect(tool, &QMenu::aboutToShow, this, &frmTrade::mnuTool_Click);

    // The pop-up opens only from a right-click on a list.
    mnuPlyr_ = new QMenu("Player", this);
    mnuPlyr_->setObjectName("mnuPlyr");
    // The pop-up items go by menuSide_, the list that was right-clicked, not by ActiveSide.
    connect(item(mnuPlyr_, "mnuPlyrStats", "&Stats"), &QAction::triggered, this, [this] {
        if (menuSide_ != 0)
            showSummary(menuSide_, list(menuSide_)->currentRow());
    });
    connect(item(mnuPlyr_, "mnuPlyrEdit", "&Edit"), &QAction::triggered, this, [this] {
        if (menuSide_ != 0)
            editPlayer(menuSide_, list(menuSide_)->currentRow());
    });

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    connect(item(help, "mnuHelpCont", "&Contents", QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            [] { ShowHelpContents(ProgramHelp); });
}

void frmTrade::mnuFile_Click() { action("mnuFileShow")->setEnabled(log_.isRecording()); }

namespace {

// Sums up a list for the menu rules. Side 0 returns before lst is touched, so the callers may pass
// null with it. Side 1 with 25 rows, a current row and 3 selected gives {1, 25, true, 3}.
vkr::ActiveList activeList(int side, const RosterListView* lst)
{
    if (side == 0)
        return {};
    return {side, lst->count(), lst->currentRow() >= 0, lst->selectedCount()};
}

} // namespace

void frmTrade::mnuEdit_Click()
{
    action("mnuEditPlyr")->setEnabled(
        vkr::editPlayerEnabled(activeList(ActiveSide, ActiveSide ? list(ActiveSide) : nullptr)));
}

void frmTrade::mnuTool_Click()
{
    const vkr::ToolItems t = vkr::toolItems(activeList(ActiveSide, ActiveSide ? list(ActiveSide) : nullptr));
    // An absent value means the rules have no say, and the item keeps its present state.
    if (t.usage)
        action("mnuToolUsage")->setEnabled(*t.usage);
    action("mnuToolPDel")->setEnabled(t.deleteCurrent);
    action("mnuToolADel")->setEnabled(t.deleteSelected);
}

// Applies all three menus' rules without a menu being opened.
void frmTrade::applyMenuRules()
{
    mnuFile_Click();
    mnuEdit_Click();
    mnuTool_Click();
}

void frmTrade::lstTeam_RightClick(int side, int row, const QPoint& pos)
{
    if (row < 0 || row >= list(side)->count())
        return;
    // popup returns while the menu is still open, so the side is kept for the item chosen later.
    menuSide_ = side;
    showCurrentText(side);
    mnuPlyr_->popup(pos);
}

void frmTrade::showSummary(int side, int row)
{
    const int n = list(side)->recNo(row);
    guarded(this, "Error reading player data.", [&] {
        // Without a summary for the number, nothing is shown.
        if (const auto box = vkr::ShowPlayerSummary(vkr::playerReader(session_.league()), n))
            showMessage(this, *box);
    });
}

// The player window may delete or move players: both sides are read again
// afterwards, so no row keeps a stale record number.
void frmTrade::editPlayer(int side, int row)
{
    const int n = list(side)->recNo(row);
    // Only a positive number stands for a player who can be edited.
    if (n <= 0)
        return;
    showPlayerWindow(session_, teams_, this, n);
    reloadSides();
}

// remaining picks the table: false from Total Usage, true from Remaining Usage.
void frmTrade::showUsage(bool remaining)
{
    if (ActiveSide == 0)
        return;
    const std::vector<int> players = list(ActiveSide)->recNos();
    guarded(this, "Error reading player data.", [&] {
        showMessage(this, vkr::ShowUsageByPosition(vkr::playerReader(session_.league()), players, remaining,
                                                   startedWithTSwitch()));
    });
}

void frmTrade::deleteCurrentPlayer()
{
    if (ActiveSide == 0)
        return;
    RosterListView* lst = list(ActiveSide);
    const int row = lst->currentRow();
    if (row < 0)
        return;
    // The row's own text goes into the question, so the user sees who will be deleted.
    const std::string t = vkr::toCp1252(lst->item(row)->text());
    if (showMessage(this, vkr::texts::confirmDeletePlayer(t)) != Answer::Yes)
        return;
    // Starts after the question, so the user does not answer it under a wait cursor.
    WaitCursor wait;
    const int n = lst->recNo(row);
    // No team chosen counts as the pool: -1 becomes 0, while 0 and 7 stay as they are.
    const int team = std::max(0, sideRecNo(ActiveSide));
    guarded(this, "Error deleting player.", [&] { vkr::DeletePlayer(session_.league(), n, team); });
    // The file's last player took the freed number: both sides are read again.
    reloadSides();
}

// The order of deletion matters because the file's last player takes a freed number. With 4 and 9
// selected and 9 the last, deleting 4 first would turn 9 into 4 and leave the second deletion
// without its player; deleting 9 first leaves 4 in place.
void frmTrade::deleteSelectedPlayers()
{
    if (ActiveSide == 0)
        return;
    RosterListView* lst = list(ActiveSide);
    // Record numbers are collected before anything is deleted, since the rows are out of date once
    // the file changes.
    std::vector<int> players;
    for (int row : lst->selectedRowsBottomUp())
        players.push_back(lst->recNo(row));
    if (players.empty())
        return;
    if (showMessage(this, vkr::texts::confirmDeleteSelected(static_cast<int>(players.size()))) != Answer::Yes)
        return;
    WaitCursor wait;
    const int team = std::max(0, sideRecNo(ActiveSide));
    // Highest record number first, so no deletion moves a player still to go.
    guarded(this, "Error deleting player.", [&] { vkr::deletePlayers(session_.league(), players, team); });
    // Runs after a failure too, since some of the players may already be gone.
    reloadSides();
}
