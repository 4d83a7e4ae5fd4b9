/*
 * Packs a drag into a short Latin-1 text under a private MIME type and unpacks it again. Encoder
 * and decoder must agree on word order and count, since the decoder rejects whatever departs from
 * them.
 */
#include "PlayerDrag.h"

#include "DragCursors.h"

#include <QDrag>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

namespace vkr::ui {

QMimeData* encodePlayerDrag(const PlayerDrag& d, quintptr token)
{
    const QString text = d.fromLines ? QStringLiteral("%1 lines %2 %3").arg(token).arg(d.line).arg(d.slot)
                                     : QStringLiteral("%1 roster %2").arg(token).arg(d.rosterRow);
    auto* data = new QMimeData;
    data->setData(PlayerDragMimeType, text.toLatin1());
    return data;
}

std::optional<PlayerDrag> decodePlayerDrag(const QMimeData* data, quintptr token)
{
    if (!data || !data->hasFormat(PlayerDragMimeType))
        return std::nullopt;
    const QStringList parts = QString::fromLatin1(data->data(PlayerDragMimeType)).split(u' ');
    // The size test comes first, so parts[0] and parts[1] exist when they are read.
    if (parts.size() < 3 || parts[0] != QString::number(token))
        return std::nullopt;
    bool ok = true;
    auto number = [&](int i) {
        bool good = false;
        const int v = parts[i].toInt(&good);
        ok = ok && good;
        return v;
    };
    PlayerDrag d;
    if (parts[1] == u"roster" && parts.size() == 3) {
        d.rosterRow = number(2);
    } else if (parts[1] == u"lines" && parts.size() == 4) {
        d.fromLines = true;
        d.line = number(2);
        d.slot = number(3);
    } else {
        return std::nullopt;
    }
    return ok ? std::optional<PlayerDrag>(d) : std::nullopt;
}

void execPlayerDrag(QWidget* source, const PlayerDrag& d, quintptr token)
{
    // Not deleted here: Qt disposes of the drag object after exec(), and the drag owns its MIME
    // data.
    auto* drag = new QDrag(source);
    drag->setMimeData(encodePlayerDrag(d, token));
    // Without a display the pixmaps are null and the system's pointers stay.
    if (!penCursorPixmap().isNull())
        drag->setDragCursor(penCursorPixmap(), Qt::CopyAction);
    if (!noDropCursorPixmap().isNull())
        drag->setDragCursor(noDropCursorPixmap(), Qt::IgnoreAction);
    drag->exec(Qt::CopyAction);
}

} // namespace vkr::ui
