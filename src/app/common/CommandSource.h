#pragma once
// What a command family connects its commands to: the menu items by
// objectName and the toolbar's clicks. The main window's menus are one; the
// families of every subsystem know only this, not how the menus are built.

#include <QObject>
#include <QString>

class QAction;

namespace vkr::ui {

class CommandSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Items by objectName ("mnuFileOpen", "mnuFilePath_3", ...); nullptr when none.
    virtual QAction* action(const QString& name) const = 0;

signals:
    // A toolbar button was clicked; the families dispatch on its id.
    void toolButtonClicked(int id);
};

} // namespace vkr::ui
