/*
 * Builds the main window's menus, pop-ups and toolbar once, at construction, then keeps the items
 * enabled and checked to suit the program's state. The build methods go through small helpers that
 * create an action, name it and record it under its CommandId, which is how the rules find it
 * later. Opening a top menu, or pressing a key with Ctrl in the window, asks the state callback
 * afresh and applies the opening rules to those actions. Toolbar buttons take another path: each
 * carries its id as action data, and a click goes out as toolButtonClicked.
 */
#include "MainMenus.h"

#include "common/ToolBarIcons.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <stdexcept>

namespace vkr::ui {

namespace {

// The id picks the icon, ends the object name and is what a click reports, so rows can change
// places without changing what a button does.
struct ToolButton {
    ToolButtonId id;
    const char* text;
    const char* tip;  // nullptr: the same as the text
    // Set on the third, sixth and ninth rows, so the eleven buttons fall into groups of 3, 3, 3
    // and 2.
    bool gapAfter;
};

// Left to right.
constexpr ToolButton ToolButtons[] = {
    {ToolButtonId::OpenLeague, "Open league", nullptr, false},
    {ToolButtonId::Save, "Save", nullptr, false},
    {ToolButtonId::Backup, "Backup League", nullptr, true},
    {ToolButtonId::ImportProfile, "Import Profile", nullptr, false},
    {ToolButtonId::ExportProfile, "Export Profile", nullptr, false},
    {ToolButtonId::Print, "Print", nullptr, true},
    {ToolButtonId::RosterManager, "Roster Mgmt", "Roster Management Tool", false},
    {ToolButtonId::StatReports, "Stat Reports", nullptr, false},
    {ToolButtonId::Brevix, "Brevix", nullptr, true},
    {ToolButtonId::Help, "Help", nullptr, false},
    {ToolButtonId::Exit, "Exit", nullptr, false},
};

} // namespace

// The state callback is stored but not called while the menus are built.
vkr::ui::MainMenus::MainMenus(QMainWindow* window, std::function<MenuState()> state)
    : CommandSource(window), window_(window), state_(std::move(state))
{
    // The order of these calls is the order of the menus in the menu bar.
    buildFileMenu();
    buildEditMenu();
    buildToolMenu();
    buildOptionsMenu();
    buildHelpMenu();
    buildPopups();
    buildToolBar();
    // A shortcut runs its menu's opening rules first, as opening the menu
    // would, so Ctrl+S works as soon as there is something to save.
    qApp->installEventFilter(this);
}

// A menu is two objects, the QMenu and the action that opens it. Both are named, but only the
// action is recorded; menu() gets from it back to the QMenu.
void vkr::ui::MainMenus::named(QMenu* menu, CommandId id)
{
    menu->setObjectName(vkr::commandObjectName(id));
    named(menu->menuAction(), id, 0);
}

// Index 0 is used for single items, 1 and up for entries that share a CommandId. The action is
// returned so that callers can chain calls such as setCheckable.
QAction* vkr::ui::MainMenus::named(QAction* a, CommandId id, int index)
{
    a->setObjectName(vkr::commandObjectName(id, index));
    addEntry(id, index, a);
    return a;
}

QMenu* vkr::ui::MainMenus::topMenu(CommandId id, const QString& caption)
{
    QMenu* m = window_->menuBar()->addMenu(caption);
    named(m, id);
    // aboutToShow comes before the menu is drawn, so the items are already right when seen.
    connect(m, &QMenu::aboutToShow, this, [this, id] { applyRules(id); });
    return m;
}

// Opening a sub-menu runs no rules of its own; those of its top menu have run by then.
QMenu* vkr::ui::MainMenus::subMenu(QMenu* parent, CommandId id, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    named(m, id);
    return m;
}

// The window is the parent and so owns the menu. Its aboutToShow is not connected to applyRules,
// so showing it leaves the items as they were last set.
QMenu* vkr::ui::MainMenus::popup(CommandId id, const QString& caption)
{
    auto* m = new QMenu(caption, window_);
    named(m, id);
    return m;
}

// The shortcut works with the menu closed, but a disabled action ignores it, which is why
// eventFilter refreshes the rules first.
QAction* vkr::ui::MainMenus::item(QMenu* menu, CommandId id, const QString& caption, const QKeySequence& shortcut)
{
    QAction* a = item(menu, id, caption);
    a->setShortcut(shortcut);
    return a;
}

QAction* vkr::ui::MainMenus::item(QMenu* menu, CommandId id, const QString& caption)
{
    return named(menu->addAction(caption), id, 0);
}

QAction* vkr::ui::MainMenus::element(QMenu* menu, CommandId id, int index)
{
    return named(menu->addAction(QString()), id, index);
}

// Separators are recorded like items, so they too can be found by id and hidden.
QAction* vkr::ui::MainMenus::separator(QMenu* menu, CommandId id)
{
    return named(menu->addSeparator(), id, 0);
}

void vkr::ui::MainMenus::buildFileMenu()
{
    QMenu* file = topMenu(CommandId::File, "&File");
    item(file, CommandId::FileOpen, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, CommandId::FileSave, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    item(file, CommandId::Backup, "&Backup Utility", QKeySequence(Qt::CTRL | Qt::Key_B));
    separator(file, CommandId::FileSep1);
    item(file, CommandId::FileImport, "&Import Profile...");
    item(file, CommandId::FileExport, "&Export Profile...");
    item(file, CommandId::FileStats, "Export Player St&ats...");
    item(file, CommandId::FileTmStats, "Export Tea&m Stats...");
    QMenu* sortTeam = subMenu(file, CommandId::FileSortTeam, "Sort &Teams");
    item(sortTeam, CommandId::FileSortTeamCity, "by &City within League");
    item(sortTeam, CommandId::FileSortTeamDiv, "by City within &Division");
    QMenu* sortPlyr = subMenu(file, CommandId::FileSortPlyr, "Sort P&layers");
    item(sortPlyr, CommandId::FileSortPlyrAlphaLg, "&Alphabetically within League");
    item(sortPlyr, CommandId::FileSortPlyrAlphaTm, "Alphabetically within &Team");
    item(sortPlyr, CommandId::FileSortPlyrPosLg, "&Positionally within League");
    item(sortPlyr, CommandId::FileSortPlyrPosTm, "P&ositionally within Team");
    item(sortPlyr, CommandId::FileSortPlyrPtsReal, "Statistically within Team (&Real)");
    item(sortPlyr, CommandId::FileSortPlyrPtsVESK, "&Statistically within Team (VESK)");
    separator(file, CommandId::FileSep2);
    item(file, CommandId::FileProtect, "Re&quire Password")->setCheckable(true);
    item(file, CommandId::FileEnable, "Enable Prote&cted Functions");
    // Id and caption differ here: ImportBatch is the item that reads Fix Names For Stat Reports.
    item(file, CommandId::ImportBatch, "&Fix Names For Stat Reports");
    item(file, CommandId::NewSeason, "Start &New Season")->setVisible(false);  // nothing shows it
    separator(file, CommandId::FileSep3);
    item(file, CommandId::FilePrint, "&Print Profile", QKeySequence(Qt::CTRL | Qt::Key_P));
    item(file, CommandId::FilePrtset, "Print Set&up...");
    separator(file, CommandId::FileSep4);
    // The recent leagues: the window captions and shows the entries in use.
    for (int i = 1; i <= vkr::commandArraySize(CommandId::FilePath); ++i)
        element(file, CommandId::FilePath, i)->setVisible(false);
    // Hidden with the recent entries above it, so until some are shown FileSep4 alone divides
    // Print Setup from Exit.
    separator(file, CommandId::FileSep5)->setVisible(false);
    item(file, CommandId::FileExit, "E&xit");
}

void vkr::ui::MainMenus::buildEditMenu()
{
    QMenu* edit = topMenu(CommandId::Edit, "&Edit");
    item(edit, CommandId::EditAlign, "&Divisional Alignment");
    item(edit, CommandId::EditRecords, "League &Records");
    separator(edit, CommandId::EditSep1);
    item(edit, CommandId::EditCode, "&Change Team Code...");
    item(edit, CommandId::EditPlyr, "&Player");
    separator(edit, CommandId::EditSep2);
    // An editable Qt text field with the focus takes Ctrl+Z for its own undo before this shortcut
    // is tried.
    item(edit, CommandId::EditUndo, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
}

void vkr::ui::MainMenus::buildToolMenu()
{
    QMenu* tool = topMenu(CommandId::Tool, "&Tools");
    item(tool, CommandId::ToolRoster, "Manage &Rosters", QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* rel = subMenu(tool, CommandId::ToolRel, "Release &All Players");
    item(rel, CommandId::ToolRelTeam, "Current &Team");
    item(rel, CommandId::ToolRelLeague, "Entire &League");
    item(tool, CommandId::ToolPool, "Create Player &Pool");
    item(tool, CommandId::Rerate, "Rerate All Players");
    separator(tool, CommandId::ToolSep1);
    item(tool, CommandId::ToolNew, "&New Team");
    QMenu* del = subMenu(tool, CommandId::ToolDel, "&Delete Team");
    QMenu* delTeam = subMenu(del, CommandId::ToolDelTeam, "Current &Team");
    item(delTeam, CommandId::ToolDelTeamRel, "&Release Players");
    item(delTeam, CommandId::ToolDelTeamDel, "&Delete Players");
    item(del, CommandId::ToolDelLeague, "Entire &League");
    // ToolClear is for team stats; ToolZero below, with a similar caption, is for player stats.
    QMenu* clear = subMenu(tool, CommandId::ToolClear, "&Zero Team Stats");
    item(clear, CommandId::ToolClearTeam, "Current &Team");
    item(clear, CommandId::ToolClearLeague, "Entire &League");
    separator(tool, CommandId::ToolSep2);
    QMenu* zero = subMenu(tool, CommandId::ToolZero, "Zero Player &Stats");
    item(zero, CommandId::ToolZeroTeam, "Current &Team");
    item(zero, CommandId::ToolZeroLeague, "Entire &League");
    item(tool, CommandId::ToolPDel, "Delete Pla&yer");
    separator(tool, CommandId::ToolSep3);
    item(tool, CommandId::ToolUsage, "Display Player &Usage");
    QMenu* tmUsage = subMenu(tool, CommandId::ToolTmUsage, "Display &Team Usage");
    item(tmUsage, CommandId::ToolTmUsageTotal, "&Total Usage");
    item(tmUsage, CommandId::ToolTmUsageRemain, "&Remaining Usage");
    item(tool, CommandId::ToolFatigue, "Display &Fatigue Minutes by Position");
    separator(tool, CommandId::ToolSep4);
    item(tool, CommandId::Stats, "Stats");
    item(tool, CommandId::Brevix, "&Brevix Utility");
    item(tool, CommandId::FTP, "FTP")->setVisible(false);  // nothing shows it either
}

void vkr::ui::MainMenus::buildOptionsMenu()
{
    QMenu* opt = topMenu(CommandId::Opt, "&Options");
    // No QActionGroup joins the three, so checking one does not by itself uncheck another.
    for (auto [id, caption] : {std::pair{CommandId::OptAutosave, "&Autosave"},
                               std::pair{CommandId::OptIgnore, "&Ignore Warnings"},
                               std::pair{CommandId::OptIgnoreErr, "Ignore &Errors"}})
        item(opt, id, caption)->setCheckable(true);
}

void vkr::ui::MainMenus::buildHelpMenu()
{
    QMenu* help = topMenu(CommandId::Help, "&Help");
    item(help, CommandId::WebHelp, "Icevault &Web Forum");
    separator(help, CommandId::HelpSep1);
    item(help, CommandId::HelpAbout, "&About...");
}

void vkr::ui::MainMenus::buildPopups()
{
    // Not in the menu bar: the roster and lines grids pop them up.
    QMenu* plyr = popup(CommandId::Plyr, "Player");
    item(plyr, CommandId::PlyrStats, "Show &Stats");
    item(plyr, CommandId::PlyrActive, "Set &Active");
    item(plyr, CommandId::Maxed, "Mark as maxed");
    item(plyr, CommandId::PlyrEdit, "&Edit");
    separator(plyr, CommandId::PlyrSep1);
    item(plyr, CommandId::PlyrZero, "&Zero Stats");
    item(plyr, CommandId::PlyrRelease, "&Release");
    item(plyr, CommandId::PlyrDelete, "&Delete");

    QMenu* lines = popup(CommandId::Lines, "Lines");
    item(lines, CommandId::LinesStats, "Show &Stats");
    item(lines, CommandId::LinesEdit, "&Edit");
    item(lines, CommandId::LinesClear, "&Clear Cell");
}

void vkr::ui::MainMenus::buildToolBar()
{
    toolBar_ = window_->addToolBar("tbMain");
    // QMainWindow's saveState and restoreState know a toolbar by its object name.
    toolBar_->setObjectName("tbMain");
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButton& b : ToolButtons) {
        QAction* a = toolBar_->addAction(toolBarIcon(b.id, window_->style()), b.text);
        // An id whose value is 2 gives tbMainButton2, so renumbering ToolButtonId renames the
        // buttons.
        a->setObjectName(QStringLiteral("tbMainButton%1").arg(static_cast<int>(b.id)));
        a->setData(static_cast<int>(b.id));
        // Recorded apart from the menu entries: the Save button and FileSave are two actions, and
        // enabling one does not enable the other.
        addToolButton(b.id, a);
        a->setToolTip(b.tip ? b.tip : b.text);
        if (b.gapAfter)
            toolBar_->addSeparator();
    }
    // One connection serves all the buttons; an action without data, such as a separator, is
    // passed over.
    connect(toolBar_, &QToolBar::actionTriggered, this, [this](QAction* a) {
        if (a->data().isValid())
            emit toolButtonClicked(static_cast<ToolButtonId>(a->data().toInt()));
    });
}

// FileSortTeam gives its sub-menu, while FileSave opens nothing and so throws.
QMenu* vkr::ui::MainMenus::menu(CommandId id) const
{
    QMenu* m = action(id)->menu();
    if (!m)
        throw std::out_of_range(vkr::commandObjectName(id).toStdString() + " is not a menu");
    return m;
}

void vkr::ui::MainMenus::applyRules(CommandId menu)
{
    // Without a callback the items stay as they were built.
    if (!state_)
        return;
    // The state is asked once per call, so all items of one menu are judged on the same values.
    for (const vkr::MenuItemMarks& m : vkr::MenuOpeningRules(menu, state_())) {
        QAction* a = action(m.item);
        a->setEnabled(m.enabled);
        // An unset value leaves the mark alone, while a set false clears it. setChecked emits
        // toggled but not triggered, so a refresh does not run commands connected to triggered.
        if (m.checked)
            a->setChecked(*m.checked);
    }
}

void vkr::ui::MainMenus::applyState()
{
    for (CommandId menu : vkr::MenusWithRules())
        applyRules(menu);
}

bool vkr::ui::MainMenus::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride before it looks for a matching shortcut, so the items are set in
    // time. The type is tested first because the cast holds only for key events. All shortcuts
    // given above use Ctrl; one without it would not get this refresh.
    if (event->type() == QEvent::ShortcutOverride
        && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        // The filter sits on the application and sees objects that are not widgets, for which this
        // is null. A dialog is its own window(), so keys pressed there refresh nothing.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == window_)
            applyState();
    }
    // The event is not consumed here, so the key goes on to the focused widget and the shortcuts.
    return QObject::eventFilter(watched, event);
}

} // namespace vkr::ui
