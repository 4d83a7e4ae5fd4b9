/*
 * Checks the menus and tool bar that MainMenus builds on a bare QMainWindow, with no league behind
 * them. The tests edit a MenuState directly, and a callback hands the menus a copy whenever they
 * ask for it. Changing that state alone moves nothing on screen: a test then opens a menu or calls
 * applyState(), and reads the enabled, checked and visible flags. Layout is compared with one
 * table of expected items, and everything is looked up by objectName, so renaming an item breaks
 * these tests.
 */
#include "mainwindow/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using vkr::ui::MainMenus;

namespace {

// The member order matters: menus is built from the address of window and from a callback that
// reads state, so both must be declared before it. The callback keeps this, so a Window has to
// stay where it was created.
struct Window {
    MenuState state;
    QMainWindow window;
    MainMenus* menus = new vkr::ui::MainMenus(&window, [this] { return state; });
    // Items and menus by objectName, as the user's scripts and the other
    // tests see them.
    QAction* item(const QString& name) const { return window.findChild<QAction*>(name); }
    // findChild searches nested children too, so submenus are found from the window, and it gives
    // null for an unknown name. The table test asserts on that; most other uses dereference the
    // result at once.
    QMenu* menu(const QString& name) const { return window.findChild<QMenu*>(name); }
};

// One expected row. menu is the item's direct parent, so a submenu appears in both roles:
// mnuFileSortTeam is an item of mnuFile and then the parent of mnuFileSortTeamCity. A row without
// a shortcut expects an empty one.
struct Item {
    const char* menu;
    const char* name;
    const char* caption;
    QKeySequence shortcut = {};
};

const QKeySequence Ctrl(Qt::Key k) { return QKeySequence(Qt::CTRL | k); }

// Every item in menu order, with the menu that holds it.
const Item Items[] = {
    {"mnuFile", "mnuFileOpen", "&Open...", Ctrl(Qt::Key_O)},
    {"mnuFile", "mnuFileSave", "&Save", Ctrl(Qt::Key_S)},
    {"mnuFile", "mnuBackup", "&Backup Utility", Ctrl(Qt::Key_B)},
    {"mnuFile", "mnuFileImport", "&Import Profile..."},
    {"mnuFile", "mnuFileExport", "&Export Profile..."},
    {"mnuFile", "mnuFileStats", "Export Player St&ats..."},
    {"mnuFile", "mnuFileTmStats", "Export Tea&m Stats..."},
    {"mnuFile", "mnuFileSortTeam", "Sort &Teams"},
    {"mnuFileSortTeam", "mnuFileSortTeamCity", "by &City within League"},
    {"mnuFileSortTeam", "mnuFileSortTeamDiv", "by City within &Division"},
    {"mnuFile", "mnuFileSortPlyr", "Sort P&layers"},
    {"mnuFileSortPlyr", "mnuFileSortPlyrAlphaLg", "&Alphabetically within League"},
    {"mnuFileSortPlyr", "mnuFileSortPlyrAlphaTm", "Alphabetically within &Team"},
    {"mnuFileSortPlyr", "mnuFileSortPlyrPosLg", "&Positionally within League"},
    {"mnuFileSortPlyr", "mnuFileSortPlyrPosTm", "P&ositionally within Team"},
    {"mnuFileSortPlyr", "mnuFileSortPlyrPtsReal", "Statistically within Team (&Real)"},
    {"mnuFileSortPlyr", "mnuFileSortPlyrPtsVESK", "&Statistically within Team (VESK)"},
    {"mnuFile", "mnuFileProtect", "Re&quire Password"},
    {"mnuFile", "mnuFileEnable", "Enable Prote&cted Functions"},
    {"mnuFile", "mnuImportBatch", "&Fix Names For Stat Reports"},
    {"mnuFile", "mnuNewSeason", "Start &New Season"},
    {"mnuFile", "mnuFilePrint", "&Print Profile", Ctrl(Qt::Key_P)},
    {"mnuFile", "mnuFilePrtset", "Print Set&up..."},
    {"mnuFile", "mnuFilePath_1", ""},
    {"mnuFile", "mnuFilePath_10", ""},
    {"mnuFile", "mnuFileSep5", ""},
    {"mnuFile", "mnuFileExit", "E&xit"},
    {"mnuEdit", "mnuEditAlign", "&Divisional Alignment"},
    {"mnuEdit", "mnuEditRecords", "League &Records"},
    {"mnuEdit", "mnuEditCode", "&Change Team Code..."},
    {"mnuEdit", "mnuEditPlyr", "&Player"},
    {"mnuEdit", "mnuEditUndo", "&Undo", Ctrl(Qt::Key_Z)},
    {"mnuTool", "mnuToolRoster", "Manage &Rosters", Ctrl(Qt::Key_R)},
    {"mnuTool", "mnuToolRel", "Release &All Players"},
    {"mnuToolRel", "mnuToolRelTeam", "Current &Team"},
    {"mnuToolRel", "mnuToolRelLeague", "Entire &League"},
    {"mnuTool", "mnuToolPool", "Create Player &Pool"},
    {"mnuTool", "mnuRerate", "Rerate All Players"},
    {"mnuTool", "mnuToolNew", "&New Team"},
    {"mnuTool", "mnuToolDel", "&Delete Team"},
    {"mnuToolDel", "mnuToolDelTeam", "Current &Team"},
    {"mnuToolDelTeam", "mnuToolDelTeamRel", "&Release Players"},
    {"mnuToolDelTeam", "mnuToolDelTeamDel", "&Delete Players"},
    {"mnuToolDel", "mnuToolDelLeague", "Entire &League"},
    {"mnuTool", "mnuToolClear", "&Zero Team Stats"},
    {"mnuToolClear", "mnuToolClearTeam", "Current &Team"},
    {"mnuToolClear", "mnuToolClearLeague", "Entire &League"},
    {"mnuTool", "mnuToolZero", "Zero Player &Stats"},
    {"mnuToolZero", "mnuToolZeroTeam", "Current &Team"},
    {"mnuToolZero", "mnuToolZeroLeague", "Entire &League"},
    {"mnuTool", "mnuToolPDel", "Delete Pla&yer"},
    {"mnuTool", "mnuToolUsage", "Display Player &Usage"},
    {"mnuTool", "mnuToolTmUsage", "Display &Team Usage"},
    {"mnuToolTmUsage", "mnuToolTmUsageTotal", "&Total Usage"},
    {"mnuToolTmUsage", "mnuToolTmUsageRemain", "&Remaining Usage"},
    {"mnuTool", "mnuToolFatigue", "Display &Fatigue Minutes by Position"},
    {"mnuTool", "mnuStats", "Stats"},
    {"mnuTool", "mnuBrevix", "&Brevix Utility"},
    {"mnuTool", "mnuFTP", "FTP"},
    {"mnuOpt", "mnuOptAutosave", "&Autosave"},
    {"mnuOpt", "mnuOptIgnore", "&Ignore Warnings"},
    {"mnuOpt", "mnuOptIgnoreErr", "Ignore &Errors"},
    {"mnuHelp", "mnuWebHelp", "Icevault &Web Forum"},
    {"mnuHelp", "mnuHelpAbout", "&About..."},
    {"mnuPlyr", "mnuPlyrStats", "Show &Stats"},
    {"mnuPlyr", "mnuPlyrActive", "Set &Active"},
    {"mnuPlyr", "mnuMaxed", "Mark as maxed"},
    {"mnuPlyr", "mnuPlyrEdit", "&Edit"},
    {"mnuPlyr", "mnuPlyrSep1", ""},
    {"mnuPlyr", "mnuPlyrZero", "&Zero Stats"},
    {"mnuPlyr", "mnuPlyrRelease", "&Release"},
    {"mnuPlyr", "mnuPlyrDelete", "&Delete"},
    {"mnuLines", "mnuLinesStats", "Show &Stats"},
    {"mnuLines", "mnuLinesEdit", "&Edit"},
    {"mnuLines", "mnuLinesClear", "&Clear Cell"},
};

// Emits by hand the signal Qt sends just before a menu pops up. The rules hooked to it run without
// a popup on screen, which would need closing again. The menu must exist, since the pointer is not
// checked.
void open(const Window& w, const char* menu) { emit w.menu(menu)->aboutToShow(); }

} // namespace

// Asks for rising positions within a menu, not adjacent ones, so separators and items left out of
// the table may lie between two rows. mnuFilePath_1 and mnuFilePath_10 stand for the whole run of
// paths in this way.
TEST(MainMenus, EveryItemSitsInItsMenuInOrderWithCaptionAndShortcut)
{
    Window w;
    // Keyed by menu, so the rows of a submenu can stand between those of its parent:
    // mnuFileSortPlyr is compared with mnuFileSortTeam, the previous row of mnuFile, and not with
    // the two sort items listed in between.
    std::map<QString, qsizetype> lastPosition;
    for (const Item& it : Items) {
        SCOPED_TRACE(it.name);
        QAction* a = w.item(it.name);
        QMenu* menu = w.menu(it.menu);
        ASSERT_TRUE(a);
        ASSERT_TRUE(menu);
        EXPECT_EQ(a->text(), it.caption);
        EXPECT_EQ(a->shortcut(), it.shortcut);
        const qsizetype pos = menu->actions().indexOf(a);
        ASSERT_GE(pos, 0) << "not in " << it.menu;
        // try_emplace stores pos only for a menu not met before, and then first is true. The
        // comparison is skipped in that case because last already holds pos itself, and a strict
        // greater-than would fail.
        auto [last, first] = lastPosition.try_emplace(it.menu, pos);
        if (!first) {
            EXPECT_GT(pos, last->second) << "out of order in " << it.menu;
        }
        last->second = pos;
    }
    // The bar is compared exactly, unlike the menus: an extra, missing or swapped entry fails.
    QStringList bar;
    for (QAction* a : w.window.menuBar()->actions())
        bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"mnuFile", "mnuEdit", "mnuTool", "mnuOpt", "mnuHelp"}));
}

// Nothing is opened or applied here, so this pins down the flags as the constructor leaves them.
TEST(MainMenus, StartsAsDesignedWithHiddenItemsAndPopups)
{
    Window w;
    for (const Item& it : Items)  // hidden items cannot be chosen, so Qt reports them disabled
        EXPECT_EQ(w.item(it.name)->isEnabled(), w.item(it.name)->isVisible()) << it.name;
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(w.item(QString("mnuFilePath_%1").arg(i))->isVisible()) << i;
    for (const char* hidden : {"mnuFileSep5", "mnuNewSeason", "mnuFTP"})
        EXPECT_FALSE(w.item(hidden)->isVisible()) << hidden;
    // These two are found by name like the others but must not hang on the menu bar.
    for (const char* popup : {"mnuPlyr", "mnuLines"}) {
        EXPECT_FALSE(w.window.menuBar()->actions().contains(w.menu(popup)->menuAction())) << popup;
        EXPECT_FALSE(w.menu(popup)->isVisible()) << popup;
    }
    for (const char* checkable : {"mnuFileProtect", "mnuOptAutosave", "mnuOptIgnore", "mnuOptIgnoreErr"}) {
        EXPECT_TRUE(w.item(checkable)->isCheckable()) << checkable;
        EXPECT_FALSE(w.item(checkable)->isChecked()) << checkable;
    }
}

// Runs three rounds on one window, so later rounds also prove that flags set earlier are undone:
// mnuToolDelTeam is greyed in the first and must come back in the second.
TEST(MainMenus, OpeningAMenuAppliesItsRules)
{
    Window w;
    w.state.functionsLocked = w.state.requirePassword = true;
    open(w, "mnuFile");
    EXPECT_FALSE(w.item("mnuFileSave")->isEnabled());
    EXPECT_FALSE(w.item("mnuFileSortTeam")->isEnabled());
    EXPECT_FALSE(w.item("mnuFileSortPlyr")->isEnabled());
    EXPECT_TRUE(w.item("mnuFileEnable")->isEnabled());
    EXPECT_TRUE(w.item("mnuFileProtect")->isChecked());
    EXPECT_FALSE(w.item("mnuFilePrint")->isEnabled());
    EXPECT_TRUE(w.item("mnuFileOpen")->isEnabled());
    // only the opened menu's items change
    EXPECT_TRUE(w.item("mnuEditUndo")->isEnabled());
    // These still have their starting flags, although no team is selected, because neither the
    // Edit nor the Tool menu has been opened yet.
    EXPECT_TRUE(w.item("mnuToolUsage")->isEnabled());

    open(w, "mnuEdit");  // also marks the current-team tool items
    EXPECT_FALSE(w.item("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(w.item("mnuToolDelTeam")->isEnabled());
    EXPECT_TRUE(w.item("mnuToolUsage")->isEnabled());

    // Clears the lock and the password flag before setting the new ones. Each menu has to be
    // opened again, as the flags on its items are left over from the round before.
    w.state = {};
    w.state.teamSelected = w.state.leagueDirty = true;
    w.state.ignoreWarnings = true;
    open(w, "mnuFile");
    open(w, "mnuTool");
    open(w, "mnuOpt");
    EXPECT_TRUE(w.item("mnuFileSave")->isEnabled());
    EXPECT_TRUE(w.item("mnuFileSortTeam")->isEnabled());
    EXPECT_FALSE(w.item("mnuFileEnable")->isEnabled());
    EXPECT_FALSE(w.item("mnuFileProtect")->isChecked());
    EXPECT_TRUE(w.item("mnuToolDelTeam")->isEnabled());
    EXPECT_TRUE(w.item("mnuToolUsage")->isEnabled());
    EXPECT_TRUE(w.item("mnuOptIgnore")->isChecked());
    EXPECT_FALSE(w.item("mnuOptIgnoreErr")->isChecked());

    w.state = {};
    // Covers all menus in one call with nothing opened; the items checked below come from File,
    // Edit, Tool and Options. mnuOptIgnore was ticked a moment ago, so finding it clear shows that
    // ticks are taken away as well.
    w.menus->applyState();
    for (const char* off : {"mnuFileSave", "mnuEditUndo", "mnuToolTmUsage", "mnuEditCode"})
        EXPECT_FALSE(w.item(off)->isEnabled()) << off;
    EXPECT_FALSE(w.item("mnuOptIgnore")->isChecked());
    // Stays available even with no team selected, unlike mnuToolDelTeam.
    EXPECT_TRUE(w.item("mnuToolZeroTeam")->isEnabled());
}

// Guards against a greyed item swallowing its shortcut: Qt ignores the keys of a disabled action,
// and the flag may date from a menu opened before the latest edit.
TEST(MainMenus, ShortcutSeesTheStateOfTheMomentNotOfTheLastOpening)
{
    Window w;
    w.window.show();
    w.window.activateWindow();
    // Shortcuts reach an action only through the active window, so the key clicks below would be
    // lost without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy saved(w.item("mnuFileSave"), &QAction::triggered);
    open(w, "mnuFile");  // nothing to save: Save greys out
    ASSERT_FALSE(w.item("mnuFileSave")->isEnabled());
    QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 0);

    // The menu is deliberately not opened and applyState() not called after this change. The
    // second Ctrl+S must still get through, and a count of 1 means that the first press added
    // nothing.
    w.state.leagueDirty = true;  // an edit since
    QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1);
}

TEST(MainMenus, ToolBarButtonsCarryTheirIdsAndAreNeverDisabled)
{
    Window w;
    // Id, caption and tool tip. The two texts differ only for id 6. The ids are not consecutive:
    // 41 and 42 stand between 3 and 5, and there is no 4.
    const std::tuple<int, const char*, const char*> buttons[] = {
        {1, "Open league", "Open league"},   {2, "Save", "Save"},
        {3, "Backup League", "Backup League"}, {41, "Import Profile", "Import Profile"},
        {42, "Export Profile", "Export Profile"}, {5, "Print", "Print"},
        {6, "Roster Mgmt", "Roster Management Tool"}, {7, "Stat Reports", "Stat Reports"},
        {8, "Brevix", "Brevix"}, {9, "Help", "Help"}, {10, "Exit", "Exit"},
    };
    QToolBar* bar = w.menus->toolBar();
    EXPECT_EQ(bar->objectName(), "tbMain");
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Reads the ids in the order the buttons stand on the bar; separators carry none and would
    // show up as 0.
    QList<int> order;
    for (QAction* a : bar->actions())
        if (!a->isSeparator())
            order << a->data().toInt();
    EXPECT_EQ(order, QList<int>({1, 2, 3, 41, 42, 5, 6, 7, 8, 9, 10}));

    QSignalSpy clicked(w.menus, &vkr::ui::MainMenus::toolButtonClicked);
    w.menus->applyState();  // a clean state with no team: menus grey out, buttons do not
    for (const auto& [id, text, tip] : buttons) {
        SCOPED_TRACE(id);
        QAction* a = w.menus->toolButton(static_cast<vkr::ui::ToolButtonId>(id));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), text);
        EXPECT_EQ(a->toolTip(), tip);
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        // takeFirst() below empties the spy again, so every button must bring exactly one signal
        // of its own. The assert also keeps takeFirst() from running on an empty list.
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.takeFirst().at(0).value<vkr::ui::ToolButtonId>(), static_cast<vkr::ui::ToolButtonId>(id));
    }
    // An id without a button throws instead of giving null, so callers may use the result
    // directly.
    EXPECT_THROW(w.menus->toolButton(static_cast<vkr::ui::ToolButtonId>(4)), std::out_of_range);
}
