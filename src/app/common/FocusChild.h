#pragma once
// A page puts the focus on one of its own controls by objectName (where a
// check that stopped a save points the user).

#include <QString>
#include <QWidget>

namespace vkr::ui {

// Focuses the child of page named name; false when the page has none.
inline bool focusChild(QWidget& page, const QString& name)
{
    QWidget* w = page.findChild<QWidget*>(name);
    if (!w)
        return false;
    w->setFocus();
    return true;
}

} // namespace vkr::ui
