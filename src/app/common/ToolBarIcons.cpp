/*
 * Supplies the toolbar pictures: most come from the style's standard icons, while the printer and
 * the chart are painted here. Both painted ones go through drawn(), which prepares a transparent
 * 32 by 32 pixmap and a grey pen, then runs the given drawing on it.
 */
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
    // Order matters, since later shapes cover earlier ones: the body hides the paper's lower edge,
    // and the printed sheet lies over the body.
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
            // y grows downwards, so a bar's top is the baseline 28 less its height: the second bar
            // starts at x 14, y 8 and is 20 high.
            p.drawRect(QRectF(6 + i * 8, 28 - heights[i], 6, heights[i]));
        }
    });
}

} // namespace

QIcon toolBarIcon(vkr::ui::ToolButtonId id, const QStyle* style)
{
    using enum vkr::ui::ToolButtonId;
    // style must not be null for the standard icons; the painted ones do not use it.
    switch (id) {
    case OpenLeague: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case Save: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case Backup: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case ImportProfile: return style->standardIcon(QStyle::SP_ArrowDown);
    case ExportProfile: return style->standardIcon(QStyle::SP_ArrowUp);
    case Print: return printerIcon();
    case RosterManager: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case StatReports: return chartIcon();
    case Brevix: return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case Help: return style->standardIcon(QStyle::SP_DialogHelpButton);
    case Exit: return style->standardIcon(QStyle::SP_DialogCloseButton);
    // An id without a picture gets a null icon.
    default: return {};
    }
}
