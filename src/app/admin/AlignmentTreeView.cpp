#include "AlignmentTreeView.h"

#include "lines/DragCursors.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace vkr::ui {

namespace {

// A node drag of this view carries the view's address, so that a drag from
// another window is never taken for one.
const QString AlignmentDragMimeType = QStringLiteral("application/x-vkrcomm-alignment-drag");

QByteArray tokenOf(const QObject* view) { return QByteArray::number(reinterpret_cast<quintptr>(view)); }

} // namespace

AlignmentTreeView::AlignmentTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("tvwAlignment");
    setHeaderHidden(true);
    setColumnCount(1);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setAutoScroll(true);
}

QString AlignmentTreeView::keyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem* AlignmentTreeView::itemByKey(const QString& key) const
{
    for (QTreeWidgetItemIterator it(const_cast<AlignmentTreeView*>(this)); *it; ++it)
        if (keyOf(*it) == key)
            return *it;
    return nullptr;
}

void AlignmentTreeView::setDropHighlighted(QTreeWidgetItem* item)
{
    if (item == dropHighlighted_)
        return;
    if (dropHighlighted_) {
        dropHighlighted_->setData(0, Qt::BackgroundRole, QVariant());
        dropHighlighted_->setData(0, Qt::ForegroundRole, QVariant());
    }
    dropHighlighted_ = item;
    if (item) {
        item->setBackground(0, palette().brush(QPalette::Highlight));
        item->setForeground(0, palette().brush(QPalette::HighlightedText));
    }
}

void AlignmentTreeView::mousePressEvent(QMouseEvent* e)
{
    emit nodePressed(itemAt(e->position().toPoint()));
    QTreeWidget::mousePressEvent(e);
}

void AlignmentTreeView::startDrag(Qt::DropActions)
{
    if (!dragItem_)
        return;
    auto* data = new QMimeData;
    data->setData(AlignmentDragMimeType, tokenOf(this));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Drawn by the program: a drag never fails for want of a cursor file.
    if (!penCursorPixmap().isNull())
        drag->setDragCursor(penCursorPixmap(), Qt::MoveAction);
    drag->exec(Qt::MoveAction);
    setDropHighlighted(nullptr);
}

void AlignmentTreeView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->data(AlignmentDragMimeType) == tokenOf(this)) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
    } else
        e->ignore();
}

void AlignmentTreeView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->data(AlignmentDragMimeType) != tokenOf(this)) {
        e->ignore();
        return;
    }
    // The base view scrolls near the edges; what a drop does is decided on the drop.
    QTreeWidget::dragMoveEvent(e);
    if (QTreeWidgetItem* item = itemAt(e->position().toPoint()))
        emit nodeDraggedOver(item);
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void AlignmentTreeView::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->data(AlignmentDragMimeType) != tokenOf(this)) {
        e->ignore();
        return;
    }
    emit nodeDropped();
    // The window has moved the node itself; the drag must not remove anything.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    stopAutoScroll();
}

} // namespace vkr::ui
