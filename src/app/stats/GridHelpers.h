#pragma once
// What the statistics window does with its grids: fit the columns to their
// widest text, and save a grid's contents as a workbook, an HTML page or a
// tab-delimited file.

#include "common/Dialogs.h"

#include <Qt>

class QAbstractItemView;
class QTableView;
class QWidget;

namespace vkr::ui {

// A number cell keeps its value and decimals beside the text it shows, so a
// saved workbook gets numbers, not texts.
constexpr int GridNumberRole = Qt::UserRole + 40;
constexpr int GridDecimalsRole = Qt::UserRole + 41;

// Every column one character wider than its widest text.
void AutoSizeGridColumns(QTableView& grid);

// Asks for the file and its type through a save dialog set up as the caller
// keeps it (title, folder), proposes "standings" and writes the grid's
// visible cells, the column titles first when the grid shows them. Cancel
// ends it quietly; the outcome is told in a message box.
void ExportGrid(QAbstractItemView& grid, const FileDialogRequest& dialog, QWidget* parent);

// Where the workbook and HTML exports keep their log files (the program's
// folder is not writable).
QString gridExportLogFolder();

} // namespace vkr::ui
