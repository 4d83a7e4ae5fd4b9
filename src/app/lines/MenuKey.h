#pragma once
// The keyboard's ways to a grid's pop-up menu: the Menu key and Shift+F10.

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>

namespace vkr::ui {

inline bool isMenuKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier);
}

// Some platforms follow the Menu key's press with a context-menu event of
// their own; the grids open their menu from the key, so that event is eaten
// rather than opening a second menu.
inline bool eatKeyboardContextMenu(QEvent* e)
{
    if (e->type() != QEvent::ContextMenu
        || static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard)
        return false;
    e->accept();
    return true;
}

// Where a menu asked for from the keyboard appears: the current cell's middle.
inline QPoint currentCellPoint(const QAbstractItemView* view)
{
    return view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center());
}

} // namespace vkr::ui
