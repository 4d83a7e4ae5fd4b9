#pragma once
// The main window's menu bar, its two pop-up menus and the toolbar tbMain:
// every item with its caption, access key and shortcut, and the rules that
// enable and check items each time a menu opens. The window connects the
// commands; this class holds no state of its own.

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

    // Items by objectName ("mnuFileOpen", "mnuFilePath_3", ...); nullptr when none.
    // A sub-menu's item ("mnuFileSortTeam") is the action that opens it.
    QAction* action(const QString& name) const override;
    // Menus and pop-ups by objectName ("mnuFile", "mnuPlyr", "mnuLines").
    QMenu* menu(const QString& name) const;
    QToolBar* toolBar() const { return toolBar_; }
    // Toolbar buttons by their id (1, 2, 3, 41, 42, 5 ... 10); nullptr for others.
    QAction* toolButton(int id) const;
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
    QMenu* topMenu(const QString& name, const QString& caption);
    QMenu* subMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* item(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut);
    QAction* item(QMenu* menu, const QString& name, const QString& caption);
    QAction* separator(QMenu* menu, const QString& name);
    void applyRules(const QString& menu);

    QMainWindow* window_;
    std::function<MenuState()> state_;
    QToolBar* toolBar_ = nullptr;
};

} // namespace vkr::ui
