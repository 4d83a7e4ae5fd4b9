/*
 * Works on the text of names and filters alone, without touching the disk. The save loop first
 * runs saveNameRefusal on the typed name, then hands finalSaveName the default suffix or the one
 * typeSuffix reads from the chosen filter entry.
 */
#include "SaveFileName.h"

#include "Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vkr::ui {

QString finalSaveName(const QString& typed, const QString& suffix)
{
    // Only the last path part is searched, so a dot in a folder name does not count: "a.b/report"
    // with "xlsx" becomes "a.b/report.xlsx".
    if (suffix.isEmpty() || QFileInfo(typed).fileName().contains(QLatin1Char('.')))
        return typed;
    return typed + QLatin1Char('.') + suffix;
}

QString typeSuffix(const QString& filter, int index)
{
    // value() yields an empty string for an index out of range, which then fails the bracket test.
    const QString entry = qtFilter(filter).split(QStringLiteral(";;")).value(index - 1);
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return {};
    // The type's first pattern names its extension.
    const QString pattern =
        entry.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!pattern.startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    // "*.xlsx" leaves "xlsx", but "*.*" leaves "*", which is no extension.
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return {};
    return suffix;
}

std::optional<QString> saveNameRefusal(const QString& typed)
{
    const QString name = QFileInfo(typed).fileName();
    if (name.trimmed().isEmpty())
        return QStringLiteral("The file name is blank.\n\nType a file name.");
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return QStringLiteral("%1 is not a file name: \"*\" and \"?\" stand for any characters.\n\n"
                              "Type a file name without them.")
            .arg(QDir::toNativeSeparators(typed));
    return std::nullopt;
}

} // namespace vkr::ui
