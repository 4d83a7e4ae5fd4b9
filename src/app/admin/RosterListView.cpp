/*
 * Shows a roster as a three-column list sorted by text without regard to case, each item carrying
 * its player's record number. setRows fills the list in order and addRow relies on that order to
 * find its place. Callers work with row indexes and turn them into record numbers through recNo.
 * Right clicks and focus changes are reported as signals, leaving the response to the receiver.
 */
#include "RosterListView.h"

#include "common/Cp1252.h"

#include <QMouseEvent>

#include <algorithm>

namespace vkr::ui {

namespace {

constexpr int Columns = 3;
constexpr int RecNoRole = Qt::UserRole;

bool before(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

QListWidgetItem* rowItem(const QString& text, int recNo)
{
    auto* item = new QListWidgetItem(text);
    item->setData(RecNoRole, recNo);
    return item;
}

} // namespace

RosterListView::RosterListView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    // With the top-to-bottom flow, rows fill one column down and continue in the next, so a long
    // list scrolls sideways.
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RosterListView::setRows(const std::vector<vkr::RosterListRow>& rows)
{
    std::vector<std::pair<QString, int>> sorted;
    sorted.reserve(rows.size());
    for (const vkr::RosterListRow& r : rows)
        sorted.emplace_back(vkr::fromCp1252(r.text), r.recNo);
    // A stable sort keeps rows whose texts differ only in case in the order they were given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return before(a.first, b.first); });
    clear();
    for (const auto& [text, n] : sorted)
        addItem(rowItem(text, n));
}

int RosterListView::addRow(const QString& text, int recNo)
{
    // After the rows of equal text, as a sorted list adds them.
    int lo = 0, hi = count();
    // Finds the first row that sorts after the text. Adding "BAKER" to Adams, Baker, baker, Cole
    // tries row 2 (equal, so lo = 3), then row 3 (Cole is later, so hi = 3), and inserts at 3.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (before(text, item(mid)->text()))
            hi = mid;
        else
            lo = mid + 1;
    }
    insertItem(lo, rowItem(text, recNo));
    return lo;
}

int RosterListView::recNo(int row) const
{
    // item() gives null for a row outside the list, which is answered with 0.
    const QListWidgetItem* i = item(row);
    return i ? i->data(RecNoRole).toInt() : 0;
}

std::vector<int> RosterListView::recNos() const
{
    std::vector<int> out;
    for (int r = 0; r < count(); ++r)
        out.push_back(recNo(r));
    return out;
}

// Highest row first, so a caller can remove rows one by one without shifting those still to come.
std::vector<int> RosterListView::selectedRowsBottomUp() const
{
    std::vector<int> rows;
    for (int r = count() - 1; r >= 0; --r)
        if (item(r)->isSelected())
            rows.push_back(r);
    return rows;
}

int RosterListView::selectedCount() const { return static_cast<int>(selectedItems().size()); }

void RosterListView::selectEvery(bool on)
{
    // An empty list has no first or last index to build the range from.
    if (count() == 0)
        return;
    // One selection change for the whole list, whatever the selection mode's
    // own idea of select-all.
    const QItemSelection all(model()->index(0, 0), model()->index(count() - 1, 0));
    selectionModel()->select(all, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void RosterListView::mousePressEvent(QMouseEvent* event)
{
    // A right press skips the base handling, which in MultiSelection mode could toggle the row.
    if (event->button() != Qt::RightButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    // The row under the pointer becomes the current row; its selection stays.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    emit rowMenuRequested(index.row(), event->globalPosition().toPoint());
}

void RosterListView::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit focusEntered();
}

void RosterListView::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // Three columns fill the width; the rows keep the font's height.
    const int rowHeight = fontMetrics().height() + 2;
    // A viewport 300 pixels wide gives cells of 100. Below 3 pixels the division yields 0, so the
    // width is held at 1 to keep the grid size valid.
    setGridSize(QSize(std::max(1, viewport()->width() / Columns), rowHeight));
}

} // namespace vkr::ui
