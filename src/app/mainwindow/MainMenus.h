#pragma once
// The main window's menu bar, its two pop-up menus and the toolbar tbMain:
// every item with its caption, access key and shortcut, and the rules that
// enable and check items each time a menu opens. The window connects the
// commands; this class holds no state of its own.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// What the enable and check rules read when a menu opens.
struct MenuState {
    bool leagueOpen = false;
    bool teamSelected = false;
    bool teamDirty = false;
    bool leagueDirty = false;
    bool functionsLocked = false;
    bool autoSave = false;
    bool ignoreWarnings = false;
    bool ignoreErrors = false;
    bool requirePassword = false;
    int currentTab = 0;
};

class MainMenus : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar, the pop-ups and the toolbar on window; state is
    // asked each time a menu opens.
    MainMenus(QMainWindow* window, std::function<MenuState()> state);

    // Items by objectName ("mnuFileOpen", "mnuFilePath_3", ...); nullptr when none.
    QAction* action(const QString& name) const;
    // Menus and pop-ups by objectName ("mnuFile", "mnuPlyr", "mnuLines").
    QMenu* menu(const QString& name) const;
    QToolBar* toolBar() const { return toolBar_; }
    // Toolbar buttons by their id (1 = the first button).
    QAction* toolButton(int id) const;
    // Applies the enable and check rules of every menu now.
    void applyState();

private:
    QMainWindow* window_;
    std::function<MenuState()> state_;
    QToolBar* toolBar_ = nullptr;
};
