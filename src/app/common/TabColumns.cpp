#include "TabColumns.h"

#include <QStringList>

#include <algorithm>

namespace vkr::ui {

QString tabsToColumns(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = plain.split(QLatin1Char('\n'));
    qsizetype stop = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i + 1 < cells.size(); ++i)
            stop = std::max(stop, cells[i].size() + 1);
    }
    QStringList out;
    for (const QString& line : lines) {
        QString laid;
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                laid += QString(stop - laid.size() % stop, QLatin1Char(' '));
            laid += cells[i];
        }
        out << laid.replace(QLatin1Char(' '), QChar(0x00A0));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace vkr::ui
