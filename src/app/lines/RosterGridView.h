#pragma once
// grdRoster: the shown team's roster rows in a table, addressed as every
// command addresses the grid. Row 1 is the title row (the table's header),
// rows 2 .. lastRow() hold one player each; column 0 is the hidden record
// number, 1 the Active box, 2 the name, 10 and 30 are hidden key columns.
// The view decides nothing: it shows a core Roster and reports the events.

#include <QTableWidget>

namespace vkr {
class Roster;
}

namespace vkr::ui {

class RosterGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit RosterGridView(QWidget* parent = nullptr);

    // Shows every row of roster: texts, Active boxes, colours and tips.
    // Existing cells are updated in place, so this may run from inside the
    // grid's own events. Raises none of the signals below.
    void showRoster(const Roster& roster);

    int lastRow() const { return rowCount() + 1; }
    QString text(int row, int col) const;
    bool isActive(int row) const;
    // The current player row; 0 when none.
    int currentGridRow() const;
    // Makes the row current, on its Active box.
    void setCurrentGridRow(int row);
    // Makes the player cell (row, col) current.
    void setCurrentGridCell(int row, int col);
    // The cell under the pointer at the last mouse press (0, 0 off the grid).
    int dragRow() const { return dragRow_; }
    int dragCol() const { return dragCol_; }

signals:
    void activeBoxClicked(int row, bool active);
    void titleClicked(int col);
    void playerCellDoubleClicked(int row, int col);
    void menuRequested(int row, int col, const QPoint& globalPos);
    void dragRequested(int row, int col);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTableWidgetItem* cell(int row, int col) const;
    // The Player column never narrower than the table says, and as wide as
    // its longest name where the grid has room, so names are not cut short.
    void fitPlayerColumn();

    bool loading_ = false;
    int dragRow_ = 0;
    int dragCol_ = 0;
    bool dragArmed_ = false;
    QPoint pressPos_;
};

} // namespace vkr::ui
