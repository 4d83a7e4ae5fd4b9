/*
 * Links neighbours in pairs; with a no-focus label between A and B, A links straight to B.
 */
#include "TabChain.h"

#include <QWidget>

namespace vkr::ui {

void chainTabOrder(const std::vector<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace vkr::ui
