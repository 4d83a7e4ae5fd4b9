#pragma once
// Saving the contents of a statistics grid as a workbook, an HTML page or a
// tab-delimited text file. Each writer replaces the file whole (the old one
// stays when writing fails) and reports success as a bool; the workbook and
// the HTML writers note what happened in their log file, and put why the log
// itself could not be written in logError (left as it was when it could).

#include <QString>
#include <QVariant>

#include <vector>

namespace vkr {

// A number as a grid shows it: the value and its decimals go to the
// workbook, the text as shown to the page and the text file.
struct GridNumber {
    double value = 0;
    int decimals = 0;
    QString text;
};

struct GridTable {
    // The cells row by row; numbers (plain or GridNumber) stay numbers in the
    // workbook.
    std::vector<std::vector<QVariant>> rows;
    // How many of the first rows are column titles.
    int titleRows = 0;
};

// An .xlsx workbook with one sheet of the given name.
bool saveGridWorkbook(const GridTable& grid, const QString& path, const QString& sheetName, const QString& logPath,
                      QString* logError = nullptr);
// A page holding one table; every cell's text is escaped.
bool saveGridHtml(const GridTable& grid, const QString& path, const QString& logPath,
                  QString* logError = nullptr);
// Cells separated by tabs, rows ended by CR LF.
bool saveGridText(const GridTable& grid, const QString& path);

// The bytes the HTML and text writers put in their files (Windows-1252).
std::string gridHtml(const GridTable& grid, const QString& title);
std::string gridText(const GridTable& grid);

} // namespace vkr

Q_DECLARE_METATYPE(vkr::GridNumber)
