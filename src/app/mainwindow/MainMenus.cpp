#include "MainMenus.h"

#include "common/ToolBarIcons.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace vkr::ui {

namespace {

constexpr int RecentEntries = 10;

struct ToolButton {
    int id;
    const char* text;
    const char* tip;  // nullptr: the same as the text
    bool gapAfter;
};

// Left to right; the ids are what the window dispatches on.
constexpr ToolButton ToolButtons[] = {
    {1, "Open league", nullptr, false},
    {2, "Save", nullptr, false},
    {3, "Backup League", nullptr, true},
    {41, "Import Profile", nullptr, false},
    {42, "Export Profile", nullptr, false},
    {5, "Print", nullptr, true},
    {6, "Roster Mgmt", "Roster Management Tool", false},
    {7, "Stat Reports", nullptr, false},
    {8, "Brevix", nullptr, true},
    {9, "Help", nullptr, false},
    {10, "Exit", nullptr, false},
};

} // namespace

vkr::ui::MainMenus::MainMenus(QMainWindow* window, std::function<MenuState()> state)
    : CommandSource(window), window_(window), state_(std::move(state))
{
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

QMenu* vkr::ui::MainMenus::topMenu(const QString& name, const QString& caption)
{
    QMenu* m = window_->menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    connect(m, &QMenu::aboutToShow, this, [this, name] { applyRules(name); });
    return m;
}

QMenu* vkr::ui::MainMenus::subMenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* vkr::ui::MainMenus::item(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* a = item(menu, name, caption);
    a->setShortcut(shortcut);
    return a;
}

QAction* vkr::ui::MainMenus::item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction* vkr::ui::MainMenus::separator(QMenu* menu, const QString& name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

void vkr::ui::MainMenus::buildFileMenu()
{
    QMenu* file = topMenu("mnuFile", "&File");
    item(file, "mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, "mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    item(file, "mnuBackup", "&Backup Utility", QKeySequence(Qt::CTRL | Qt::Key_B));
    separator(file, "mnuFileSep1");
    item(file, "mnuFileImport", "&Import Profile...");
    item(file, "mnuFileExport", "&Export Profile...");
    item(file, "mnuFileStats", "Export Player St&ats...");
    item(file, "mnuFileTmStats", "Export Tea&m Stats...");
    QMenu* sortTeam = subMenu(file, "mnuFileSortTeam", "Sort &Teams");
    item(sortTeam, "mnuFileSortTeamCity", "by &City within League");
    item(sortTeam, "mnuFileSortTeamDiv", "by City within &Division");
    QMenu* sortPlyr = subMenu(file, "mnuFileSortPlyr", "Sort P&layers");
    item(sortPlyr, "mnuFileSortPlyrAlphaLg", "&Alphabetically within League");
    item(sortPlyr, "mnuFileSortPlyrAlphaTm", "Alphabetically within &Team");
    item(sortPlyr, "mnuFileSortPlyrPosLg", "&Positionally within League");
    item(sortPlyr, "mnuFileSortPlyrPosTm", "P&ositionally within Team");
    item(sortPlyr, "mnuFileSortPlyrPtsReal", "Statistically within Team (&Real)");
    item(sortPlyr, "mnuFileSortPlyrPtsVESK", "&Statistically within Team (VESK)");
    separator(file, "mnuFileSep2");
    item(file, "mnuFileProtect", "Re&quire Password")->setCheckable(true);
    item(file, "mnuFileEnable", "Enable Prote&cted Functions");
    item(file, "mnuImportBatch", "&Fix Names For Stat Reports");
    item(file, "mnuNewSeason", "Start &New Season")->setVisible(false);  // nothing shows it
    separator(file, "mnuFileSep3");
    item(file, "mnuFilePrint", "&Print Profile", QKeySequence(Qt::CTRL | Qt::Key_P));
    item(file, "mnuFilePrtset", "Print Set&up...");
    separator(file, "mnuFileSep4");
    // The recent leagues: the window captions and shows the entries in use.
    for (int i = 1; i <= RecentEntries; ++i)
        item(file, QStringLiteral("mnuFilePath_%1").arg(i), QString())->setVisible(false);
    separator(file, "mnuFileSep5")->setVisible(false);
    item(file, "mnuFileExit", "E&xit");
}

void vkr::ui::MainMenus::buildEditMenu()
{
    QMenu* edit = topMenu("mnuEdit", "&Edit");
    item(edit, "mnuEditAlign", "&Divisional Alignment");
    item(edit, "mnuEditRecords", "League &Records");
    separator(edit, "mnuEditSep1");
    item(edit, "mnuEditCode", "&Change Team Code...");
    item(edit, "mnuEditPlyr", "&Player");
    separator(edit, "mnuEditSep2");
    item(edit, "mnuEditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
}

void vkr::ui::MainMenus::buildToolMenu()
{
    QMenu* tool = topMenu("mnuTool", "&Tools");
    item(tool, "mnuToolRoster", "Manage &Rosters", QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* rel = subMenu(tool, "mnuToolRel", "Release &All Players");
    item(rel, "mnuToolRelTeam", "Current &Team");
    item(rel, "mnuToolRelLeague", "Entire &League");
    item(tool, "mnuToolPool", "Create Player &Pool");
    item(tool, "mnuRerate", "Rerate All Players");
    separator(tool, "mnuToolSep1");
    item(tool, "mnuToolNew", "&New Team");
    QMenu* del = subMenu(tool, "mnuToolDel", "&Delete Team");
    QMenu* delTeam = subMenu(del, "mnuToolDelTeam", "Current &Team");
    item(delTeam, "mnuToolDelTeamRel", "&Release Players");
    item(delTeam, "mnuToolDelTeamDel", "&Delete Players");
    item(del, "mnuToolDelLeague", "Entire &League");
    QMenu* clear = subMenu(tool, "mnuToolClear", "&Zero Team Stats");
    item(clear, "mnuToolClearTeam", "Current &Team");
    item(clear, "mnuToolClearLeague", "Entire &League");
    separator(tool, "mnuToolSep2");
    QMenu* zero = subMenu(tool, "mnuToolZero", "Zero Player &Stats");
    item(zero, "mnuToolZeroTeam", "Current &Team");
    item(zero, "mnuToolZeroLeague", "Entire &League");
    item(tool, "mnuToolPDel", "Delete Pla&yer");
    separator(tool, "mnuToolSep3");
    item(tool, "mnuToolUsage", "Display Player &Usage");
    QMenu* tmUsage = subMenu(tool, "mnuToolTmUsage", "Display &Team Usage");
    item(tmUsage, "mnuToolTmUsageTotal", "&Total Usage");
    item(tmUsage, "mnuToolTmUsageRemain", "&Remaining Usage");
    item(tool, "mnuToolFatigue", "Display &Fatigue Minutes by Position");
    separator(tool, "mnuToolSep4");
    item(tool, "mnuStats", "Stats");
    item(tool, "mnuBrevix", "&Brevix Utility");
    item(tool, "mnuFTP", "FTP")->setVisible(false);  // nothing shows it either
}

void vkr::ui::MainMenus::buildOptionsMenu()
{
    QMenu* opt = topMenu("mnuOpt", "&Options");
    for (auto [name, caption] : {std::pair{"mnuOptAutosave", "&Autosave"},
                                 std::pair{"mnuOptIgnore", "&Ignore Warnings"},
                                 std::pair{"mnuOptIgnoreErr", "Ignore &Errors"}})
        item(opt, name, caption)->setCheckable(true);
}

void vkr::ui::MainMenus::buildHelpMenu()
{
    QMenu* help = topMenu("mnuHelp", "&Help");
    item(help, "mnuWebHelp", "Icevault &Web Forum");
    separator(help, "mnuHelpSep1");
    item(help, "mnuHelpAbout", "&About...");
}

void vkr::ui::MainMenus::buildPopups()
{
    // Not in the menu bar: the roster and lines grids pop them up.
    auto* plyr = new QMenu("Player", window_);
    plyr->setObjectName("mnuPlyr");
    plyr->menuAction()->setObjectName("mnuPlyr");
    item(plyr, "mnuPlyrStats", "Show &Stats");
    item(plyr, "mnuPlyrActive", "Set &Active");
    item(plyr, "mnuMaxed", "Mark as maxed");
    item(plyr, "mnuPlyrEdit", "&Edit");
    separator(plyr, "mnuPlyrSep1");
    item(plyr, "mnuPlyrZero", "&Zero Stats");
    item(plyr, "mnuPlyrRelease", "&Release");
    item(plyr, "mnuPlyrDelete", "&Delete");

    auto* lines = new QMenu("Lines", window_);
    lines->setObjectName("mnuLines");
    lines->menuAction()->setObjectName("mnuLines");
    item(lines, "mnuLinesStats", "Show &Stats");
    item(lines, "mnuLinesEdit", "&Edit");
    item(lines, "mnuLinesClear", "&Clear Cell");
}

void vkr::ui::MainMenus::buildToolBar()
{
    toolBar_ = window_->addToolBar("tbMain");
    toolBar_->setObjectName("tbMain");
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButton& b : ToolButtons) {
        QAction* a = toolBar_->addAction(toolBarIcon(b.id, window_->style()), b.text);
        a->setObjectName(QStringLiteral("tbMainButton%1").arg(b.id));
        a->setData(b.id);
        a->setToolTip(b.tip ? b.tip : b.text);
        if (b.gapAfter)
            toolBar_->addSeparator();
    }
    connect(toolBar_, &QToolBar::actionTriggered, this, [this](QAction* a) {
        if (a->data().isValid())
            emit toolButtonClicked(a->data().toInt());
    });
}

QAction* vkr::ui::MainMenus::action(const QString& name) const { return window_->findChild<QAction*>(name); }

QMenu* vkr::ui::MainMenus::menu(const QString& name) const { return window_->findChild<QMenu*>(name); }

QAction* vkr::ui::MainMenus::toolButton(int id) const
{
    for (QAction* a : toolBar_->actions())
        if (!a->isSeparator() && a->data().toInt() == id)
            return a;
    return nullptr;
}

void vkr::ui::MainMenus::applyRules(const QString& menu)
{
    if (!state_)
        return;
    for (const vkr::MenuItemMarks& m : vkr::MenuOpeningRules(menu, state_())) {
        QAction* a = action(m.item);
        if (!a)
            continue;
        a->setEnabled(m.enabled);
        if (m.checked)
            a->setChecked(*m.checked);
    }
}

void vkr::ui::MainMenus::applyState()
{
    for (const QString& menu : vkr::MenusWithRules())
        applyRules(menu);
}

bool vkr::ui::MainMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride
        && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == window_)
            applyState();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vkr::ui
