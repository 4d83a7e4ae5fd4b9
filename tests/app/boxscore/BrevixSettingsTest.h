#pragma once
// Tests of the box-score windows start and end with the box-score settings
// empty; the windows close before the settings are cleared, since closing
// writes some of them.

#include <QSettings>

#include <gtest/gtest.h>

namespace vkrtest {

inline void clearBrevixSettings()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "Brevix");
    s.clear();
    s.sync();
}

class BrevixSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clearBrevixSettings(); }
    void TearDown() override
    {
        closeWindows();
        clearBrevixSettings();
    }
    virtual void closeWindows() {}
};

} // namespace vkrtest
