/*
 * Sets Qt's application-wide override cursor while the guard lives; a flag makes early restore and
 * destructor pop it once.
 */
#include "WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace vkr::ui {

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    active_ = true;
}

WaitCursor::~WaitCursor() { restore(); }

void WaitCursor::restore()
{
    if (active_) {
        QApplication::restoreOverrideCursor();
        active_ = false;
    }
}

} // namespace vkr::ui
