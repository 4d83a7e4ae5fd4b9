#include "TabColumns.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace vkr::ui {

namespace {

// A cell counts towards its column unless it is the last of a line shorter
// than the table's rows: such a text (a title over the table, a note under
// it) runs on from where its column starts.
bool inColumn(qsizetype cell, qsizetype cellsInLine, qsizetype cellsInRow)
{
    return cell + 1 < cellsInLine || cellsInLine == cellsInRow;
}

} // namespace

QString tabsToColumns(const QString& text)
{
    // Gap between two columns.
    constexpr qsizetype Gap = 3;
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::vector<QStringList> lines;
    qsizetype cellsInRow = 0;
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
        lines.push_back(line.split(QLatin1Char('\t')));
        cellsInRow = std::max(cellsInRow, lines.back().size());
    }
    // The first column keeps its texts as they are, left-aligned; the others
    // hold numbers and their headings, trimmed and right-aligned.
    std::vector<qsizetype> width(static_cast<std::size_t>(cellsInRow), 0);
    for (const QStringList& cells : lines)
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (inColumn(i, cells.size(), cellsInRow)) {
                const qsizetype w = i == 0 ? cells[i].size() : cells[i].trimmed().size();
                width[static_cast<std::size_t>(i)] = std::max(width[static_cast<std::size_t>(i)], w);
            }
    QStringList out;
    for (const QStringList& cells : lines) {
        QString laid;
        qsizetype columnEnd = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const qsizetype w = width[static_cast<std::size_t>(i)];
            if (i > 0)
                columnEnd += Gap;
            if (!inColumn(i, cells.size(), cellsInRow)) {
                laid += QString(columnEnd - laid.size(), QLatin1Char(' ')) + cells[i];
                break;
            }
            columnEnd += w;
            const QString cell = i == 0 ? cells[i] : cells[i].trimmed();
            if (i == 0)
                laid += cell + QString(w - cell.size(), QLatin1Char(' '));
            else
                laid += QString(columnEnd - laid.size() - cell.size(), QLatin1Char(' ')) + cell;
        }
        // Trailing blanks would only widen the box.
        while (laid.endsWith(QLatin1Char(' ')))
            laid.chop(1);
        out << laid.replace(QLatin1Char(' '), QChar(0x00A0));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace vkr::ui
