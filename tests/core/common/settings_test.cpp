// The settings store reports a write it could not make.

#include "TempDir.h"
#include "UnwritableSettings.h"
#include "common/RecordFile.h"
#include "common/Settings.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace vkr;

TEST(Settings, ASyncThatCannotWriteThrowsNamingTheStore)
{
    vkrtest::TempDir dir;
    // Must come before any Settings is made: QSettings does not apply a new path to objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path()));
    {
        Settings s;
        s.setValue("Options", "AutoSave", "-1");
        EXPECT_NO_THROW(s.sync());
    }
    // A new object reads the value back, and section and key are found whatever their case.
    EXPECT_EQ(Settings().value("options", "autosave"), "-1");

    vkrtest::UnwritableSettings unwritable;
    Settings s;
    s.setValue("Options", "AutoSave", "0");
    try {
        s.sync();
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The error must carry both the kind and the path of the store.
        EXPECT_EQ(e.kind(), FileError::Kind::NoAccess);
        EXPECT_EQ(QString::fromStdString(e.path()), s.fileName());
        EXPECT_TRUE(e.path().ends_with("VKRComm.conf")) << e.path();
    }
}
