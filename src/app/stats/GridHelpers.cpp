/*
 * Fits grid columns to their contents and saves what a grid shows to a file. For a save,
 * ExportGrid asks for the target, visibleTable copies the visible cells into a GridTable, and the
 * writer matching the chosen file type gets that table; one message then reports the outcome.
 * Cells that carry GridNumberRole travel as numbers with their decimals, the others as the text
 * they show. Column fitting rests on cellWidthFor, which measures a single cell through the view's
 * delegate.
 */
#include "GridHelpers.h"

#include "common/WaitCursor.h"
#include "stats/GridFiles.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace vkr::ui {

namespace {

// The order matters: ExportGrid switches on the position of the chosen type, counted from 1, so a
// type added or moved here needs its case changed there.
const QString GridFilter =
    QStringLiteral("Excel Workbook (*.xlsx)|*.xlsx|HTML File (*.htm)|*.htm|Tab-delimited File(*.txt)|*.txt");

// A cell counts as a number only if GridNumberRole is set. Value 2.5 with 2 decimals, shown as
// "2.50", becomes GridNumber{2.5, 2, "2.50"}; without the role just the text is passed on.
QVariant cellValue(const QModelIndex& i)
{
    const QVariant shown = i.data(Qt::DisplayRole);
    const QVariant number = i.data(GridNumberRole);
    if (!number.isValid())
        return shown;
    return QVariant::fromValue(GridNumber{number.toDouble(), i.data(GridDecimalsRole).toInt(), shown.toString()});
}

// The cells the user sees, in view order, the column titles first.
GridTable visibleTable(const QAbstractItemView& view)
{
    GridTable t;
    const QAbstractItemModel* m = view.model();
    if (!m)
        return t;
    // Hidden rows, hidden columns and a header are known only for a table view. For any other view
    // this is null, and all cells are taken without titles.
    const auto* table = qobject_cast<const QTableView*>(&view);
    // Titles and cells both follow this one list, so they stay aligned when columns are hidden.
    std::vector<int> cols;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!table || !table->isColumnHidden(c))
            cols.push_back(c);
    if (table && !table->horizontalHeader()->isHidden()) {
        std::vector<QVariant> titles;
        for (int c : cols)
            titles.push_back(m->headerData(c, Qt::Horizontal, Qt::DisplayRole));
        t.rows.push_back(std::move(titles));
        t.titleRows = 1;
    }
    for (int r = 0; r < m->rowCount(); ++r) {
        if (table && table->isRowHidden(r))
            continue;
        std::vector<QVariant> row;
        for (int c : cols)
            row.push_back(cellValue(m->index(r, c)));
        t.rows.push_back(std::move(row));
    }
    return t;
}

void tell(QWidget* parent, const QString& text) { dialogs().message(parent, text, Buttons::OK, Icon::None); }

} // namespace

int cellWidthFor(const QTableView& view, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    opt.initFrom(&view);
    opt.font = view.font();
    opt.fontMetrics = view.fontMetrics();
    opt.widget = &view;
    // The grid line takes one pixel of the column's width, so it is added when the grid is shown.
    return view.itemDelegateForIndex(index)->sizeHint(opt, index).width() + (view.showGrid() ? 1 : 0);
}

void AutoSizeGridColumns(QTableView& grid)
{
    const QAbstractItemModel* m = grid.model();
    if (!m)
        return;
    const QHeaderView* header = grid.horizontalHeader();
    for (int c = 0; c < m->columnCount(); ++c) {
        // With the header hidden, only the cells count, and a column without text ends up one
        // average character wide.
        int widest = header->isHidden() ? 0 : header->sectionSizeHint(c);
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            // Empty cells are skipped, as the delegate may ask for padding even without text. With
            // a title of 40 pixels, a widest cell of 55 and a character of 7, the column becomes
            // 62.
            if (!m->data(i, Qt::DisplayRole).toString().isEmpty())
                widest = std::max(widest, cellWidthFor(grid, i));
        }
        grid.setColumnWidth(c, widest + grid.fontMetrics().averageCharWidth());
    }
}

QString gridExportLogFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void ExportGrid(QAbstractItemView& grid, const FileDialogRequest& dialog, const GuardedLeague& guarded, QWidget* parent)
{
    // Works on a copy, so the caller's request keeps its own filter and file name.
    FileDialogRequest request = dialog;
    request.filter = GridFilter;
    request.fileName = QStringLiteral("standings");
    // A name typed without an extension gets the chosen type's (.xlsx for
    // the workbook, so spreadsheet programs open it without a warning).
    const auto choice = dialogs().saveFileWithType(parent, request, guarded);
    if (!choice)
        return;
    const QString file = choice->path;
    bool ok = false;
    QString failure, logError;
    {
        // The inner block ends the wait cursor's life before the message box opens.
        WaitCursor wait;
        const GridTable table = visibleTable(grid);
        switch (choice->filterIndex) {
        case 1: {
            // Native separators are used because the user reads this path in the failure text.
            const QString log = QDir::toNativeSeparators(gridExportLogFolder() + "/excellog.txt");
            ok = saveGridWorkbook(table, file, QStringLiteral("Error Accts"), log, &logError);
            failure = "Error saving file. File not saved.\rPlease refer to " + log + " for more info.";
            break;
        }
        case 2:
            ok = saveGridHtml(table, file, gridExportLogFolder() + "/htmllog.txt", &logError);
            failure = QStringLiteral("Error saving file. File not saved");
            break;
        case 3:
            ok = saveGridText(table, file);
            failure = QStringLiteral("Error saving file. File not saved");
            break;
        // An unknown type writes nothing and ends without a message.
        default:
            return;
        }
    }
    QString text = ok ? QStringLiteral("File Saved") : failure;
    // Added after success as well as failure: a file can be saved although its log could not be.
    // The text export has no log, so it never gets here.
    if (!logError.isEmpty())
        text += "\rThe log could not be written: " + logError;
    tell(parent, text);
}

} // namespace vkr::ui
