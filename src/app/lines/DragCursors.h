#pragma once
// The two pointers of a player drag, drawn here rather than read from files:
// a pen where the drop is taken, a barred circle where it is not.

#include <QPixmap>

namespace vkr::ui {

// Both are drawn once and kept; a null pixmap (no display) leaves the
// system's own drag pointer in place, so a drag never fails for want of one.
const QPixmap& penCursorPixmap();
const QPixmap& noDropCursorPixmap();

} // namespace vkr::ui
