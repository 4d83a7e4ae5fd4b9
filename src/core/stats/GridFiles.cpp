/*
 * Turns a GridTable into a workbook, an HTML page or tab-separated text and puts the result in
 * place of the target file. The workbook is built cell by cell in the temporary file that
 * replaceFile names, while the page and the text are first built in memory as Windows-1252 bytes.
 * Workbook and page saves run through saveWith, which turns an exception from the replacement into
 * false and logs the outcome; the text save has no log. A GridNumber splits on the way: its value
 * and decimals go to the workbook, its text to the other two.
 */
#include "GridFiles.h"

#include "common/Cp1252.h"
#include "common/ReplaceFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <stdexcept>
#include <xlsxwriter.h>

namespace vkr {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The pointer leads into the variant's own storage, so it is valid only while v lives unchanged;
// null means that v holds some other type.
const GridNumber* gridNumber(const QVariant& v)
{
    return v.typeId() == qMetaTypeId<GridNumber>() ? static_cast<const GridNumber*>(v.constData()) : nullptr;
}

// The text a cell shows.
QString shownText(const QVariant& v)
{
    if (const GridNumber* n = gridNumber(v))
        return n->text;
    return v.toString();
}

// The cell format that shows a number with its decimals; one per count of
// decimals and boldness, made once per workbook.
class NumberFormats {
public:
    explicit NumberFormats(lxw_workbook* wb) : wb_(wb) {}
    // Null stands for the default format, so a caller with no decimals to show must pass its own
    // format for bold.
    lxw_format* get(int decimals, bool bold)
    {
        if (decimals <= 0)
            return nullptr;
        // A new map entry starts as null, which marks a format not made yet. The reference stores
        // the new format in the map, so later cells with the same key share it.
        lxw_format*& f = made_[{decimals, bold}];
        if (!f) {
            f = workbook_add_format(wb_);
            // Two decimals give the pattern "0.00".
            format_set_num_format(f, ("0." + std::string(static_cast<std::size_t>(decimals), '0')).c_str());
            if (bold)
                format_set_bold(f);
        }
        return f;
    }

private:
    lxw_workbook* wb_;
    std::map<std::pair<int, bool>, lxw_format*> made_;
};

// What happened, in the log the failure message points to. A log that
// cannot be written says why in logError, so the message does not send the
// user to a file that is not there.
void writeLog(const QString& logPath, const QString& path, const QString& outcome, QString* logError)
{
    // An empty log path turns logging off.
    if (logPath.isEmpty())
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + "  " + path + "\r\n" + outcome + "\r\n";
    try {
        // The folder comes first, as the log cannot be created in one that does not exist.
        makeFolder(QFile::encodeName(QFileInfo(logPath).absolutePath()).toStdString());
        writeFileBytes(QFile::encodeName(logPath).toStdString(), toCp1252(line));
    } catch (const std::exception& e) {
        // The failure stays here: a log that cannot be written does not change whether the save
        // succeeded. The caller may pass null for logError.
        if (logError)
            *logError = QString::fromLocal8Bit(errorText(e));
    }
}

void writeWorkbook(const GridTable& grid, const std::string& file, const QString& sheetName)
{
    lxw_workbook* wb = workbook_new(file.c_str());
    if (!wb)
        throw std::runtime_error("The workbook could not be created.");
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.toUtf8().constData());
    if (!ws) {
        // Closing also frees the workbook, so it must happen before the throw, which would
        // otherwise leak it.
        workbook_close(wb);
        throw std::runtime_error("The sheet name cannot be used.");
    }
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    NumberFormats numberFormats(wb);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        // With titleRows = 1 only row 0 is bold; the other rows get null, the default format.
        lxw_format* f = static_cast<int>(r) < grid.titleRows ? bold : nullptr;
        for (std::size_t c = 0; c < grid.rows[r].size(); ++c) {
            const QVariant& v = grid.rows[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            // GridNumber is tested first because it carries its own decimals: with 2 decimals in a
            // title row it gets a bold "0.00" format, with 0 it takes the row's format f. Plain
            // numbers keep the row's format, everything else goes in as text, and an empty text
            // leaves the cell unwritten.
            if (const GridNumber* n = gridNumber(v))
                worksheet_write_number(ws, row, col, n->value,
                                       n->decimals > 0 ? numberFormats.get(n->decimals, f == bold) : f);
            else if (isNumber(v))
                worksheet_write_number(ws, row, col, v.toDouble(), f);
            else if (const QString text = v.toString(); !text.isEmpty())
                worksheet_write_string(ws, row, col, text.toUtf8().constData(), f);
        }
    }
    // The library assembles the file only here, so a full disk or an unwritable path shows up in
    // this result. The call also frees the workbook with its formats; none of them may be used
    // afterwards.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(err));
}

QString htmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            // Characters the page's code page cannot hold go as references.
            if (ch.unicode() > 0x7F && toCp1252(QString(ch)) == "?")
                out += "&#" + QString::number(ch.unicode()) + ";";
            else
                out += ch;
        }
    }
    return out;
}

QString cellText(const QVariant& v)
{
    // Works on a copy. A tab or line break inside a cell would start a new column or row in the
    // file, so each becomes one blank.
    QString t = shownText(v);
    for (QChar& ch : t)
        if (ch == '\t' || ch == '\r' || ch == '\n')
            ch = ' ';
    return t;
}

template <class Write>
bool saveWith(const QString& path, const QString& logPath, QString* logError, Write&& write)
{
    try {
        // The write callback gets the path of a temporary file, not the target, and reports
        // failure by throwing.
        replaceFile(QFile::encodeName(path).toStdString(), write);
    } catch (const std::exception& e) {
        writeLog(logPath, path, QString("Not saved: ") + QString::fromLocal8Bit(errorText(e)), logError);
        return false;
    }
    // Logged only after the replacement is done, so "Saved." means the target already holds the
    // new contents.
    writeLog(logPath, path, "Saved.", logError);
    return true;
}

} // namespace

std::string gridHtml(const GridTable& grid, const QString& title)
{
    QString page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>"
                   + htmlEscaped(title) + "</title>\r\n</head>\r\n<body>\r\n<table border=\"1\">\r\n";
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const char* cell = static_cast<int>(r) < grid.titleRows ? "th" : "td";
        page += "<tr>";
        // Both markers are filled in one pass, so a cell text that itself contains "%1" or "%2"
        // comes out unchanged.
        for (const QVariant& v : grid.rows[r])
            page += QString("<%1>%2</%1>").arg(cell, htmlEscaped(shownText(v)));
        page += "</tr>\r\n";
    }
    page += "</table>\r\n</body>\r\n</html>\r\n";
    // The encoding has to agree with the charset named in the page's head.
    return toCp1252(page);
}

std::string gridText(const GridTable& grid)
{
    QString text;
    for (const auto& row : grid.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The tab goes before each cell but the first, so a row has no trailing tab; an empty
            // row still gives a line end.
            if (c > 0)
                text += '\t';
            text += cellText(row[c]);
        }
        text += "\r\n";
    }
    return toCp1252(text);
}

bool saveGridWorkbook(const GridTable& grid, const QString& path, const QString& sheetName, const QString& logPath,
                      QString* logError)
{
    return saveWith(path, logPath, logError, [&](const std::string& temp) { writeWorkbook(grid, temp, sheetName); });
}

bool saveGridHtml(const GridTable& grid, const QString& path, const QString& logPath, QString* logError)
{
    // The title is the file name without its folder and last extension: "stats.final.html" gives
    // "stats.final".
    const std::string page = gridHtml(grid, QFileInfo(path).completeBaseName());
    return saveWith(path, logPath, logError, [&](const std::string& temp) { writeFileBytes(temp, page); });
}

bool saveGridText(const GridTable& grid, const QString& path)
{
    try {
        // The text is built before the replacement begins, so a failure while building it leaves
        // the target untouched.
        replaceFileWithBytes(QFile::encodeName(path).toStdString(), gridText(grid));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vkr
