#pragma once
// A cell range of a table view as a printable grid: the columns as the view
// shows them (hidden ones left out, shown widths), the cells' texts, the
// view's column titles as the title row on every page; each cell keeps the
// alignment the view gives it.

#include "common/GridPrint.h"

#include <QList>
#include <QString>

class QTableView;

namespace vkr::ui {

struct ItemViewRange {
    int firstRow = 0;       // model rows
    int lastRow = -1;       // -1: the last row
    int firstColumn = 0;    // model columns
    int lastColumn = -1;    // -1: the last column
    bool withTitles = true; // the horizontal header as the title row
    QList<int> leaveOut;    // columns not printed although shown
};

// header: the page header with its codes ("/fb1", "/c", "/n"). The cells
// print in Arial at the view's point size.
vkr::GridPrintJob itemViewPrintJob(const QTableView& view, const ItemViewRange& range, const QString& header);

} // namespace vkr::ui
