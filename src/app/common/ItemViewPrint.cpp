/*
 * Turns a range of a table view into a GridPrintJob. The columns to print are chosen once, and
 * that list drives widths, titles and cells, so the three stay in step. Texts are converted to
 * Windows-1252 on the way. A view without a model gives a job with only header and font size set.
 */
#include "ItemViewPrint.h"

#include "common/Cp1252.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QTableView>

namespace vkr::ui {

namespace {

bool rightAligned(const QVariant& alignment)
{
    return alignment.isValid() && (Qt::Alignment(alignment.toInt()) & Qt::AlignRight);
}

// The alignment the view gives the cell; none set: the column's.
vkr::CellAlign cellAlign(const QVariant& alignment)
{
    // Right is tested before centre, and an alignment with neither flag, such as a purely vertical
    // one, counts as left.
    if (!alignment.isValid())
        return vkr::CellAlign::Column;
    const Qt::Alignment a(alignment.toInt());
    if (a & Qt::AlignRight)
        return vkr::CellAlign::Right;
    if (a & Qt::AlignHCenter)
        return vkr::CellAlign::Centre;
    return vkr::CellAlign::Left;
}

bool boldFont(const QVariant& font) { return font.isValid() && font.value<QFont>().bold(); }

} // namespace

vkr::GridPrintJob itemViewPrintJob(const QTableView& view, const ItemViewRange& range, const QString& header)
{
    vkr::GridPrintJob job;
    job.header = toCp1252(header);
    // A font sized in pixels reports -1 as its point size; 10 is used then.
    job.font.size = view.font().pointSizeF() > 0 ? view.font().pointSizeF() : 10;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return job;
    // With 20 rows, -1 and 50 both give 19, and 5 stays 5. An empty model gives -1, so the row
    // loop does not run.
    const int lastRow = range.lastRow < 0 ? model->rowCount() - 1 : std::min(range.lastRow, model->rowCount() - 1);
    const int lastCol =
        range.lastColumn < 0 ? model->columnCount() - 1 : std::min(range.lastColumn, model->columnCount() - 1);
    // A twip is 1/1440 inch: at 96 dpi a pixel is 15 twips and a column of 80 pixels is 1200 wide.
    // The lower bound of 1 prevents a division by zero.
    const double twipsPerPixel = 1440.0 / std::max(view.logicalDpiX(), 1);

    QList<int> columns;
    for (int c = std::max(range.firstColumn, 0); c <= lastCol; ++c)
        if (!view.isColumnHidden(c) && view.columnWidth(c) > 0 && !range.leaveOut.contains(c))
            columns << c;
    for (int c : columns) {
        // The first row of the range speaks for the whole column; the header's alignment stands in
        // when the range has no rows.
        const QVariant align = lastRow >= range.firstRow ? model->index(range.firstRow, c).data(Qt::TextAlignmentRole)
                                                         : model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        job.columns.push_back({view.columnWidth(c) * twipsPerPixel, rightAligned(align)});
    }
    if (range.withTitles) {
        vkr::GridPrintRow titles;
        titles.bold = true;
        for (int c : columns)
            titles.cells.push_back(toCp1252(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
        job.titleRows.push_back(std::move(titles));
    }
    for (int r = std::max(range.firstRow, 0); r <= lastRow; ++r) {
        if (view.isRowHidden(r))
            continue;
        vkr::GridPrintRow row;
        for (int c : columns) {
            const QModelIndex i = model->index(r, c);
            row.cells.push_back(toCp1252(i.data(Qt::DisplayRole).toString()));
            row.align.push_back(cellAlign(i.data(Qt::TextAlignmentRole)));
            // The row has a single bold flag, so one bold cell makes the entire row print bold.
            row.bold = row.bold || boldFont(i.data(Qt::FontRole));
        }
        job.rows.push_back(std::move(row));
    }
    return job;
}

} // namespace vkr::ui
