/*
 * Looks up the stored spelling of a section and key before each read or write of QSettings.
 * value() and setValue() share findGroup and findKey for this; a store that fails is reported by
 * sync(), which turns the status into a FileError.
 */
#include "Settings.h"

#include "NumberText.h"
#include "RecordFile.h"

#include <QFile>

#include <QUrl>

namespace vkr {

Settings::Settings(const QString& appKey)
    : s_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", appKey))
{
}

QString Settings::findGroup(const QString& section) const
{
    for (const QString& g : s_->childGroups())
        if (g.compare(section, Qt::CaseInsensitive) == 0)
            return g;
    // No stored section matches, so a write will create it under the caller's spelling.
    return section;
}

QString Settings::findKey(const QString& group, const QString& key) const
{
    s_->beginGroup(group);
    QString found;
    for (const QString& k : s_->childKeys())
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            found = k;
            // Leaves the loop rather than the method, since endGroup() must still run or later
            // paths would be taken relative to this group.
            break;
        }
    s_->endGroup();
    return found;
}

QString Settings::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString group = findGroup(section);
    const QString k = findKey(group, key);
    if (k.isEmpty())
        return defaultValue;
    return s_->value(group + "/" + k, defaultValue).toString();
}

void Settings::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString group = findGroup(section);
    const QString old = findKey(group, key);
    // Without this, a store that tells "Color" from "color" would hold both, and findKey could
    // return the old one.
    if (!old.isEmpty() && old != key)
        s_->remove(group + "/" + old);
    s_->setValue(group + "/" + key, value);
}

void Settings::sync()
{
    s_->sync();
    switch (s_->status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw FileError(FileError::Kind::NoAccess, QFile::encodeName(fileName()).toStdString(),
                        "The settings cannot be written.");
    case QSettings::FormatError:
        throw FileError(FileError::Kind::Damaged, QFile::encodeName(fileName()).toStdString(),
                        "The settings file cannot be read.");
    }
}

QString Settings::sectionForPath(const QString& directory)
{
    // Slashes are encoded: "C:/Hockey" becomes "C:%2FHockey", one section.
    return QString::fromLatin1(QUrl::toPercentEncoding(directory, " :.-_~"));
}

bool Settings::isOn(const QString& text) { return readNumber(text.toStdString()) != 0; }

} // namespace vkr
