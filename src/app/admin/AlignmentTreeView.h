#pragma once
// tvwAlignment: the alignment tree with its drag and drop. The view only
// reports: the node a mouse button went down on, the node dragged over and
// the drop; the alignment window decides what a drop does. While dragging,
// the node under the pointer is marked as the drop target (over empty space
// the last one stays marked) and the view scrolls by itself near its edges.

#include <QTreeWidget>

namespace vkr::ui {

class AlignmentTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit AlignmentTreeView(QWidget* parent = nullptr);

    static QString keyOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* itemByKey(const QString& key) const;

    // The node a drag may start from (nullptr: the next press starts none).
    void setDragItem(QTreeWidgetItem* item) { dragItem_ = item; }
    QTreeWidgetItem* dropHighlighted() const { return dropHighlighted_; }
    void setDropHighlighted(QTreeWidgetItem* item);

signals:
    void nodePressed(QTreeWidgetItem* item);
    void nodeDraggedOver(QTreeWidgetItem* item);
    void nodeDropped();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QTreeWidgetItem* dragItem_ = nullptr;
    QTreeWidgetItem* dropHighlighted_ = nullptr;
};

} // namespace vkr::ui
