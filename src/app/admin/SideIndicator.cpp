/*
 * Paints a circle from one flag; setting the flag only schedules the repaint.
 */
#include "SideIndicator.h"

#include <QPainter>

namespace vkr::ui {

SideIndicator::SideIndicator(QWidget* parent) : QWidget(parent) { setFixedSize(sizeHint()); }

void SideIndicator::setFilled(bool filled)
{
    filled_ = filled;
    update();
}

void SideIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1.5));
    p.setBrush(filled_ ? QBrush(Qt::red) : QBrush(Qt::NoBrush));
    // Inset by 2 on each side, the 14 by 14 widget holds a 10 by 10 circle, which leaves room for
    // the pen's width.
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
}

} // namespace vkr::ui
