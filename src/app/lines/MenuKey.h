#pragma once
// The keyboard's ways to a grid's pop-up menu: the Menu key and Shift+F10.

#include <QEvent>
#include <QKeyEvent>
#include <QContextMenuEvent>

namespace vkr::ui {

inline bool isMenuKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier);
}

// Some platforms follow the Menu key's press with a context-menu event of
// their own; the grids open their menu from the key, so that event is eaten
// rather than opening a second menu.
inline bool isKeyboardContextMenu(const QEvent* e)
{
    return e->type() == QEvent::ContextMenu
           && static_cast<const QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard;
}

} // namespace vkr::ui
