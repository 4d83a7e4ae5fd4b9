#pragma once
// What a command family connects its commands to: the main window's menu
// entries by CommandId and the toolbar's buttons by ToolButtonId. The main
// window's menus are one; the families of every subsystem know only this,
// not how the menus are built. Every handler is connected here, so the
// source knows how many each entry has.

#include "ToolButtonId.h"
#include "mainwindow/CommandId.h"

#include <QObject>
#include <functional>
#include <map>
#include <utility>

class QAction;

namespace vkr::ui {

class CommandSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The built entry (index: the element of an array entry, from 1). Throws
    // std::out_of_range when no such entry was built: a wrong id is a fault
    // in the program, never a silent no-op.
    QAction* action(vkr::CommandId id, int index = 0) const;
    // The toolbar button; throws std::out_of_range when none was built.
    QAction* toolButton(ToolButtonId id) const;

    // Runs handler, in context's thread and lifetime, when the entry is chosen.
    void connectCommand(vkr::CommandId id, int index, QObject* context, std::function<void()> handler);
    void connectCommand(vkr::CommandId id, QObject* context, std::function<void()> handler)
    {
        connectCommand(id, 0, context, std::move(handler));
    }
    // Runs handler when the button is clicked (the buttons are never disabled).
    void connectToolButton(ToolButtonId id, QObject* context, std::function<void()> handler);

    // How many handlers were connected to the entry or the button.
    int handlerCount(vkr::CommandId id, int index = 0) const;
    int handlerCount(ToolButtonId id) const;

signals:
    // A toolbar button was clicked.
    void toolButtonClicked(vkr::ui::ToolButtonId id);

protected:
    // The builder records every entry and button it makes.
    void addEntry(vkr::CommandId id, int index, QAction* action);
    void addToolButton(ToolButtonId id, QAction* action);

private:
    struct Built {
        QAction* action = nullptr;
        int handlers = 0;
    };
    Built& entry(vkr::CommandId id, int index);
    const Built& entry(vkr::CommandId id, int index) const;
    Built& button(ToolButtonId id);
    const Built& button(ToolButtonId id) const;

    std::map<std::pair<vkr::CommandId, int>, Built> entries_;
    std::map<ToolButtonId, Built> buttons_;
};

} // namespace vkr::ui
