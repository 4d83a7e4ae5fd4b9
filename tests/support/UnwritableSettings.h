#pragma once
// While it lives, the settings store lies below a regular file, where no
// folder or file can be made: a store that cannot be written even by root,
// for whom permissions do not count. Afterwards the store is where it was.

#include "TempDir.h"

#include <QFileInfo>
#include <QSettings>

namespace vkrtest {

class UnwritableSettings {
public:
    UnwritableSettings()
    {
        // The store is <base>/VKRComm/<application>.conf.
        const QFileInfo store(QSettings(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "VKRComm").fileName());
        base_ = QFileInfo(store.absolutePath()).absolutePath();
        writeAll(blocker_.file("file"), "");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(blocker_.file("file") + "/config"));
    }
    ~UnwritableSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base_); }
    UnwritableSettings(const UnwritableSettings&) = delete;
    UnwritableSettings& operator=(const UnwritableSettings&) = delete;

private:
    TempDir blocker_;
    QString base_;
};

} // namespace vkrtest
