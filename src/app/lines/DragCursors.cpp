#include "DragCursors.h"

#include <QPainter>
#include <QPainterPath>

namespace vkr::ui {

namespace {

constexpr int Size = 32;

QPixmap blank()
{
    QPixmap pm(Size, Size);
    if (!pm.isNull())
        pm.fill(Qt::transparent);
    return pm;
}

// A pen with its nib at the top left, where a drag pointer has its hot spot.
QPixmap drawPen()
{
    QPixmap pm = blank();
    if (pm.isNull())
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(1, 1);
    p.rotate(45);  // drawn along x, nib at the origin, body towards the lower right
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(7, -3.5);
    body.lineTo(26, -3.5);
    body.lineTo(26, 3.5);
    body.lineTo(7, 3.5);
    body.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 236, 140));
    p.drawPath(body);
    p.setBrush(Qt::black);
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(3, -1.5);
    nib.lineTo(3, 1.5);
    nib.closeSubpath();
    p.drawPath(nib);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(22, -3.5), QPointF(22, 3.5));
    return pm;
}

QPixmap drawNoDrop()
{
    QPixmap pm = blank();
    if (pm.isNull())
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(5, 5, 22, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 6));
    p.drawEllipse(ring);
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    p.setPen(QPen(Qt::black, 3.5));
    p.drawEllipse(ring);
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    return pm;
}

} // namespace

const QPixmap& penCursorPixmap()
{
    static const QPixmap pm = drawPen();
    return pm;
}

const QPixmap& noDropCursorPixmap()
{
    static const QPixmap pm = drawNoDrop();
    return pm;
}

} // namespace vkr::ui
