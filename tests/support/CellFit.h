#pragma once
// What a table view's cell needs to show its text uncut, measured by the
// view's own delegate and style (text, margins, the cell's font).

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace vkrtest {

inline int cellNeeds(const QTableView& view, int row, int column)
{
    QStyleOptionViewItem opt;
    opt.initFrom(&view);
    opt.font = view.font();
    opt.fontMetrics = view.fontMetrics();
    opt.widget = &view;
    const QModelIndex index = view.model()->index(row, column);
    return view.itemDelegateForIndex(index)->sizeHint(opt, index).width() + (view.showGrid() ? 1 : 0);
}

} // namespace vkrtest
