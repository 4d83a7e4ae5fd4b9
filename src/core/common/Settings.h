#pragma once
// The per-user settings store: QSettings in its native format, organisation
// "VKRComm", one file per application key ("VKRComm", "Brevix"). Values are
// strings with a default at each read; key and section names are matched
// without regard to letter case. Every writer ends with sync(), which
// reports a store that could not be written.

#include <QSettings>
#include <QString>
#include <memory>

namespace vkr {

class Settings {
public:
    explicit Settings(const QString& appKey = QStringLiteral("VKRComm"));

    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Replaces a value stored under any letter case of the same key.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes what was changed to the store. A store that cannot be written
    // (or read back) throws FileError naming the settings file: the values
    // set since are not kept.
    void sync();
    // Where the store keeps its values (shown to the user who must edit one by hand).
    QString fileName() const { return s_->fileName(); }

    // A section named after a league directory: "/" would open sub-sections.
    static QString sectionForPath(const QString& directory);
    // Options are on when the numeric value of their text is not 0.
    static bool isOn(const QString& text);
    static QString onOff(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

private:
    QString findGroup(const QString& section) const;
    QString findKey(const QString& group, const QString& key) const;
    std::unique_ptr<QSettings> s_;
};

} // namespace vkr
