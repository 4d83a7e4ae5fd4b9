#include "ToolBarIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

constexpr int Size = 32;

template <class Draw>
QIcon drawn(Draw draw)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    draw(p);
    return QIcon(pixmap);
}

QIcon printerIcon()
{
    return drawn([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));   // paper going in
        p.setBrush(QColor(170, 170, 180));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 10));  // printed sheet
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
    });
}

QIcon chartIcon()
{
    return drawn([](QPainter& p) {
        p.drawLine(QPointF(4, 28), QPointF(28, 28));
        const QColor colours[] = {QColor(70, 110, 200), QColor(200, 80, 70), QColor(80, 160, 90)};
        const int heights[] = {12, 20, 8};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colours[i]);
            p.drawRect(QRectF(6 + i * 8, 28 - heights[i], 6, heights[i]));
        }
    });
}

} // namespace

QIcon toolBarIcon(int id, const QStyle* style)
{
    switch (id) {
    case 1: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 2: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 3: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case 41: return style->standardIcon(QStyle::SP_ArrowDown);
    case 42: return style->standardIcon(QStyle::SP_ArrowUp);
    case 5: return printerIcon();
    case 6: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case 7: return chartIcon();
    case 8: return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case 9: return style->standardIcon(QStyle::SP_DialogHelpButton);
    case 10: return style->standardIcon(QStyle::SP_DialogCloseButton);
    default: return {};
    }
}
