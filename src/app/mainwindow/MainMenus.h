#pragma once
// The main window's menu bar, its two pop-up menus and the toolbar tbMain:
// every item with its caption, access key and shortcut, and the rules that
// enable and check items each time a menu opens. Every entry is built under
// its CommandId's objectName and recorded in the CommandSource, which the
// command families connect through; this class holds no state of its own.

#include "common/CommandSource.h"
#include "mainwindow/MenuRules.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QToolBar;

namespace vkr::ui {

class MainMenus : public CommandSource {
    Q_OBJECT
public:
    // Builds the menu bar, the pop-ups and the toolbar on window; state is
    // asked each time a menu opens.
    MainMenus(QMainWindow* window, std::function<MenuState()> state);

    // A menu's or sub-menu's entry (action(CommandId::FileSortTeam)) is the
    // action that opens it; menu() gives the menu or pop-up itself and
    // throws for an entry that is not one.
    QMenu* menu(vkr::CommandId id) const;
    QToolBar* toolBar() const { return toolBar_; }
    // Applies the enable and check rules of every menu now.
    void applyState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildToolMenu();
    void buildOptionsMenu();
    void buildHelpMenu();
    void buildPopups();
    void buildToolBar();
    void named(QMenu* menu, vkr::CommandId id);
    QAction* named(QAction* a, vkr::CommandId id, int index);
    QMenu* topMenu(vkr::CommandId id, const QString& caption);
    QMenu* subMenu(QMenu* parent, vkr::CommandId id, const QString& caption);
    QMenu* popup(vkr::CommandId id, const QString& caption);
    QAction* item(QMenu* menu, vkr::CommandId id, const QString& caption, const QKeySequence& shortcut);
    QAction* item(QMenu* menu, vkr::CommandId id, const QString& caption);
    QAction* element(QMenu* menu, vkr::CommandId id, int index);
    QAction* separator(QMenu* menu, vkr::CommandId id);
    void applyRules(vkr::CommandId menu);

    QMainWindow* window_;
    std::function<MenuState()> state_;
    QToolBar* toolBar_ = nullptr;
};

} // namespace vkr::ui
