#pragma once
// grdLines: nine lines ("Line 1" .. "SH 2") by five slots ("C" .. "RD"),
// addressed from 1 as the line slots are. The view decides nothing: it shows
// the cell texts and reports key, mouse and drop events with their cell.

#include "PlayerDrag.h"

#include <QTableWidget>

namespace vkr::ui {

class LinesGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit LinesGridView(QWidget* parent = nullptr);

    // Drops are read only when they carry this token (the page's).
    void setDragToken(quintptr token) { token_ = token; }

    void setCellText(int line, int slot, const QString& text);
    QString cellText(int line, int slot) const;
    int currentLine() const { return currentRow() + 1; }
    int currentSlot() const { return currentColumn() + 1; }
    // Makes one cell current and the only one selected.
    void SelectLinesCell(int line, int slot);
    // The cell a point of the viewport lies on; a point below the last line
    // or right of the last slot lands on them.
    std::pair<int, int> cellAt(const QPoint& viewportPos) const;

signals:
    void clearKeyPressed();
    void menuRequested(int line, int slot, const QPoint& globalPos);
    void slotDoubleClicked(int line, int slot);
    void dragRequested(int line, int slot, bool shiftAlone);
    void playerDropped(const vkr::ui::PlayerDrag& drag, int line, int slot);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    quintptr token_ = 0;
    bool dragArmed_ = false;
    bool shiftAlone_ = false;
    QPoint pressPos_;
};

} // namespace vkr::ui
