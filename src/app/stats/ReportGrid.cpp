/*
 * Fills a table widget from a ReportTable, replacing whatever it showed before. The grid is
 * emptied and resized first, then each cell becomes an item with its alignment, colours and font,
 * and is either spread over its neighbours or used to widen its column. Number cells also store
 * their value and decimals under the roles that ExportGrid reads, so a saved report keeps real
 * numbers. Report columns count from 1 and grid columns from 0, hence the c - 1 in every grid call
 * of the cell loop.
 */
#include "ReportGrid.h"

#include "GridHelpers.h"

#include "common/Cp1252.h"
#include "common/WinColourQt.h"
#include "stats/ReportTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vkr::ui {

namespace {

// Left, and any value not listed, falls through to the last return.
Qt::Alignment alignmentOf(ReportCell::Align a)
{
    switch (a) {
    case ReportCell::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ReportCell::Align::Centre: return Qt::AlignCenter;
    case ReportCell::Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

void showReport(QTableWidget& grid, const ReportTable& table)
{
    // clear() removes items and headers but not spans, so those are reset separately; old ones
    // would otherwise merge cells of the new report.
    grid.clear();
    grid.clearSpans();
    // Both counts are set before the cells, because setItem needs the position to exist.
    grid.setColumnCount(table.columnCount());
    grid.setRowCount(static_cast<int>(table.rows.size()));
    grid.horizontalHeader()->setVisible(table.headings);
    grid.verticalHeader()->setVisible(table.headings);
    grid.setShowGrid(table.gridLines);
    // Texts run on in one line, as the report reads, instead of wrapping.
    grid.setWordWrap(false);
    grid.setFrameShape(table.gridLines ? QFrame::StyledPanel : QFrame::NoFrame);
    // Gives the starting width: a column of 10 characters at 7 pixels each gets 10 * 7 + 8 = 78.
    const int charWidth = grid.fontMetrics().averageCharWidth();
    for (int c = 0; c < table.columnCount(); ++c)
        grid.setColumnWidth(c, table.columnWidths[static_cast<std::size_t>(c)] * charWidth + 8);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (int c = 1; c <= table.columnCount(); ++c) {
            const ReportCell& cell = table.cell(r, c);
            auto* item = new QTableWidgetItem(fromCp1252(cell.text));
            item->setTextAlignment(alignmentOf(cell.align));
            if (cell.kind == ReportCell::Kind::Number) {
                item->setData(GridNumberRole, cell.value);
                item->setData(GridDecimalsRole, cell.decimals);
            }
            item->setForeground(toQColor(cell.fore));
            item->setBackground(toQColor(cell.back));
            // A point size of 0 keeps the grid's own size, so a cell that is just bold changes
            // only its weight.
            if (cell.bold || cell.pointSize) {
                QFont f = grid.font();
                f.setBold(cell.bold);
                if (cell.pointSize)
                    f.setPointSize(cell.pointSize);
                item->setFont(f);
            }
            // The grid takes ownership of the item. It must be placed before the measuring below,
            // which reads text and font through the model.
            grid.setItem(static_cast<int>(r), c - 1, item);
            // A text runs on over the empty cells to its right, as a title does.
            int span = cell.span;
            // A span given by the report is kept; only a span of 1 grows, up to the next filled
            // cell or the last column. In five columns, a text in column 2 with 3 and 4 empty and
            // 5 filled gets a span of 3.
            if (span == 1 && cell.kind == ReportCell::Kind::Text && !cell.text.empty())
                while (c + span <= table.columnCount() && table.cell(r, c + span).kind == ReportCell::Kind::Empty)
                    ++span;
            if (span > 1) {
                grid.setSpan(static_cast<int>(r), c - 1, 1, span);
                // A spanning cell does not widen its column, or a long title would stretch the
                // first column it covers.
                continue;
            }
            // A text is never cut: its column is at least as wide as it.
            if (!cell.text.empty()) {
                const int need = cellWidthFor(grid, grid.model()->index(static_cast<int>(r), c - 1));
                // Columns only grow here: from 78, cells needing 90 and then 60 leave the column
                // at 90.
                if (grid.columnWidth(c - 1) < need)
                    grid.setColumnWidth(c - 1, need);
            }
        }
}

} // namespace vkr::ui
