/*
 * Shows a Roster in a table widget and turns mouse, keyboard and check box events into signals
 * that carry grid rows. Callers count the title as row 1 while the table counts players from 0, so
 * rows are converted at the edge by tableRow() and gridRow(). showRoster() writes the cells under
 * the loading_ flag, which keeps its own writes from being reported as clicks. A drag goes through
 * press, move and release: the press arms it, a long enough move reports it, and the release
 * disarms it.
 */
#include "RosterGridView.h"

#include "common/WinColourQt.h"
#include "common/Cp1252.h"
#include "lines/MenuKey.h"
#include "lines/Roster.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace vkr::ui {

namespace {

// Player rows begin at table row 0.
int tableRow(int gridRow) { return gridRow - RosterFirstPlayerRow; }
// The inverse of tableRow(): with players starting at grid row 2, table row 0 is grid row 2 and
// table row 5 is grid row 7.
int gridRow(int tableRow) { return tableRow + RosterFirstPlayerRow; }

// A column's width from the table: characters of the grid's font, a digit
// being the widest usual one.
int tableWidth(const QWidget* grid, int col)
{
    // The 10 extra pixels leave room around the text.
    return RosterColumns[col].width * grid->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 10;
}

bool alignedRight(int col)
{
    return RosterColumns[col].kind == RosterCellKind::Number || col == ColFatigue;
}

} // namespace

RosterGridView::RosterGridView(QWidget* parent) : QTableWidget(parent)
{
    setObjectName("grdRoster");
    setColumnCount(RosterLastCol + 1);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setSortIndicatorShown(false);
    titles->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: black; color: white;"
                                         " font-weight: bold; border: none; padding: 0px 2px; }"));
    for (int col = 0; col <= RosterLastCol; ++col) {
        const RosterColumn& c = RosterColumns[col];
        auto* title = new QTableWidgetItem(QString::fromLatin1(c.title));
        title->setTextAlignment((c.titleRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        setHorizontalHeaderItem(col, title);
        // A width of 0 marks a key column. It is hidden but still filled, so text() can read it.
        if (c.width == 0)
            setColumnHidden(col, true);
        else
            setColumnWidth(col, tableWidth(this, col));
    }
    connect(titles, &QHeaderView::sectionClicked, this, [this](int col) { emit titleClicked(col); });

    // itemChanged also fires for text, colour and tip changes made by code, hence both tests:
    // loading_ drops those of showRoster(), and the column test leaves just the Active box.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (loading_ || item->column() != ColActive)
            return;
        emit activeBoxClicked(gridRow(item->row()), item->checkState() == Qt::Checked);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { emit playerCellDoubleClicked(gridRow(r), c); });

    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in viewport coordinates, which indexAt() expects and which
    // viewport()->mapToGlobal() turns into a screen point. A click off the rows asks for no menu.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex at = indexAt(pos);
        if (at.isValid())
            emit menuRequested(gridRow(at.row()), at.column(), viewport()->mapToGlobal(pos));
    });
}

// Null for the title row and for a row or column outside the grid; text(), isActive() and
// setCurrentGridCell() rely on this for their range checks.
QTableWidgetItem* RosterGridView::cell(int row, int col) const
{
    if (col < 0 || col > RosterLastCol || row < RosterFirstPlayerRow || row > lastRow())
        return nullptr;
    return item(tableRow(row), col);
}

void RosterGridView::showRoster(const Roster& roster)
{
    // Without this flag, setting a check state would raise activeBoxClicked in the middle of the
    // refill, and its handler could call showRoster() again.
    loading_ = true;
    // lastRow() follows from this count: 20 players give 21. Rows beyond a shorter roster are
    // removed with their items.
    setRowCount(static_cast<int>(roster.rows.size()));
    for (int row = RosterFirstPlayerRow; row <= roster.lastRow(); ++row) {
        const RosterRow& r = roster.row(row);
        for (int col = 0; col <= RosterLastCol; ++col) {
            QTableWidgetItem* it = item(tableRow(row), col);
            // Items are made only for new cells. Replacing an existing one would delete it,
            // perhaps while its own itemChanged is still being handled.
            if (!it) {
                it = new QTableWidgetItem;
                it->setTextAlignment((alignedRight(col) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                it->setFlags(col == ColActive ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
                                              : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(tableRow(row), col, it);
            }
            if (col == ColActive)
                it->setCheckState(r.active ? Qt::Checked : Qt::Unchecked);
            else
                it->setText(fromCp1252(r.text(col)));
            it->setBackground(toQColor(roster.cellBack(row, col)));
            it->setForeground(toQColor(roster.cellFore(row, col)));
            const auto tip = roster.cellTip(row, col);
            // An empty text clears the tip left by the player shown here before.
            it->setToolTip(tip ? fromCp1252(*tip) : QString());
        }
    }
    loading_ = false;
    fitPlayerColumn();
    viewport()->update();
}

// Takes the widest name, cut to the room left by the other visible columns, but at least the
// table's width. With a minimum of 150, a widest name of 210 and room for 180 the column gets 180;
// with room for 120 it gets 150 and the columns overrun the view.
void RosterGridView::fitPlayerColumn()
{
    QStyleOptionViewItem look;
    initViewItemOption(&look);
    int widest = 0;
    for (int r = 0; r < rowCount(); ++r)
        widest = std::max(widest, itemDelegate()->sizeHint(look, model()->index(r, ColPlayer)).width());
    int room = viewport()->width();
    for (int col = 0; col <= RosterLastCol; ++col)
        if (col != ColPlayer && !isColumnHidden(col))
            room -= columnWidth(col);
    setColumnWidth(ColPlayer, std::max(tableWidth(this, ColPlayer), std::min(widest, room)));
}

// The room for names depends on the viewport's width, so the column is fitted again after each
// resize.
void RosterGridView::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    fitPlayerColumn();
}

QString RosterGridView::text(int row, int col) const
{
    if (row == RosterTitleRow && col >= 0 && col <= RosterLastCol)
        return horizontalHeaderItem(col)->text();
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

bool RosterGridView::isActive(int row) const
{
    const QTableWidgetItem* it = cell(row, ColActive);
    return it && it->checkState() == Qt::Checked;
}

// Qt gives -1 when no cell is current; that becomes 0, which is no grid row.
int RosterGridView::currentGridRow() const { return currentRow() < 0 ? 0 : gridRow(currentRow()); }

// A row outside the players, such as 0 for none, leaves the current cell as it is.
void RosterGridView::setCurrentGridRow(int row)
{
    if (row >= RosterFirstPlayerRow && row <= lastRow())
        setCurrentCell(tableRow(row), ColActive);
}

void RosterGridView::setCurrentGridCell(int row, int col)
{
    if (cell(row, col))
        setCurrentCell(tableRow(row), col);
}

// Menu keys are answered in keyPressEvent(); eatKeyboardContextMenu() sees each event first, and
// what it takes does not reach the table.
bool RosterGridView::event(QEvent* e) { return eatKeyboardContextMenu(e) || QTableWidget::event(e); }

void RosterGridView::keyPressEvent(QKeyEvent* e)
{
    if (isMenuKey(e) && currentIndex().isValid()) {
        e->accept();
        emit menuRequested(gridRow(currentRow()), currentColumn(), currentCellPoint(this));
        return;
    }
    QTableWidget::keyPressEvent(e);
}

// The cell is noted before the table handles the press, so dragRow() and dragCol() are already
// right for anything the press sets off. Any button records the cell, but only the left one over a
// cell arms a drag.
void RosterGridView::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    dragRow_ = at.isValid() ? gridRow(at.row()) : 0;
    dragCol_ = at.isValid() ? at.column() : 0;
    dragArmed_ = e->button() == Qt::LeftButton && at.isValid();
    pressPos_ = e->position().toPoint();
    QTableWidget::mousePressEvent(e);
}

void RosterGridView::mouseMoveEvent(QMouseEvent* e)
{
    if (dragArmed_ && (e->buttons() & Qt::LeftButton)
        && (e->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        // Disarmed before the signal, because the receiver may run the whole drag before
        // returning; one press thus reports one drag at most.
        dragArmed_ = false;
        emit dragRequested(dragRow_, dragCol_);
        return;
    }
    // While a drag is armed the table is not told of the move, so it cannot change the selection
    // under the pointer.
    if (!dragArmed_)
        QTableWidget::mouseMoveEvent(e);
}

void RosterGridView::mouseReleaseEvent(QMouseEvent* e)
{
    dragArmed_ = false;
    QTableWidget::mouseReleaseEvent(e);
}

} // namespace vkr::ui
