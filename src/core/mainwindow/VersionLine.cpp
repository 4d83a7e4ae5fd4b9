/*
 * Turns a dotted version into the About line: "1.05.0" gives "Version 1.5.0", and a part that is
 * no number gives 0.
 */
#include "VersionLine.h"

#include <QStringList>

namespace vkr {

QString VersionLine(const QString& dottedVersion)
{
    const QStringList parts = dottedVersion.split(u'.');
    QStringList numbers;
    for (int i = 0; i < 3; ++i)
        numbers << QString::number(i < parts.size() ? parts[i].trimmed().toUInt() : 0u);
    return QStringLiteral("Version ") + numbers.join(u'.');
}

} // namespace vkr
