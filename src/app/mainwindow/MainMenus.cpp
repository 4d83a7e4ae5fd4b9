#include "MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

MainMenus::MainMenus(QMainWindow* window, std::function<MenuState()> state)
    : QObject(window), window_(window), state_(std::move(state))
{
    toolBar_ = window->addToolBar("tbMain");
    toolBar_->setObjectName("tbMain");
}

QAction* MainMenus::action(const QString& name) const { return window_->findChild<QAction*>(name); }

QMenu* MainMenus::menu(const QString& name) const { return window_->findChild<QMenu*>(name); }

QAction* MainMenus::toolButton(int id) const
{
    const auto actions = toolBar_->actions();
    return id >= 1 && id <= actions.size() ? actions[id - 1] : nullptr;
}

void MainMenus::applyState() {}
