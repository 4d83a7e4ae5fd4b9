#pragma once
// What the statistics window does with its grids: fit the columns to their
// widest text, and save a grid's contents as a workbook, an HTML page or a
// tab-delimited file.

#include "common/Dialogs.h"

#include <Qt>

class QAbstractItemView;
class QModelIndex;
class QTableView;
class QWidget;

namespace vkr::ui {

// A number cell keeps its value and decimals beside the text it shows, so a
// saved workbook gets numbers, not texts.
constexpr int GridNumberRole = Qt::UserRole + 40;
constexpr int GridDecimalsRole = Qt::UserRole + 41;

// Every column one character wider than its widest text, the cells' with
// the view's padding and the column title's as the header draws it.
void AutoSizeGridColumns(QTableView& grid);

// The width a cell of the view needs to show its text uncut, as the view's
// delegate lays it out (text, margins, the cell's font), and the grid line.
int cellWidthFor(const QTableView& view, const QModelIndex& index);

// Asks for the file and its type through a save dialog set up as the caller
// keeps it (title, folder), proposes "standings" and writes the grid's
// visible cells, the column titles first when the grid shows them. Cancel
// ends it quietly; the outcome is told in a message box.
void ExportGrid(QAbstractItemView& grid, const FileDialogRequest& dialog, const GuardedLeague& guarded, QWidget* parent);

// Where the workbook and HTML exports keep their log files (the program's
// folder is not writable).
QString gridExportLogFolder();

} // namespace vkr::ui
