#pragma once
// Window tests start and end with the settings stores they touch empty, so no
// test reads what another one left behind. The windows are closed first
// (closeWindows), since closing writes some of the settings.

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace vkrtest {

// Empties one of the program's settings stores ("VKRComm", "Brevix").
inline void clearSettingsStore(const QString& application)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", application);
    s.clear();
    s.sync();
}

class SettingsClearingTest : public ::testing::Test {
protected:
    explicit SettingsClearingTest(std::initializer_list<QString> stores = {QStringLiteral("VKRComm")})
        : stores_(stores)
    {
    }
    void SetUp() override { clearSettings(); }
    void TearDown() override
    {
        closeWindows();
        clearSettings();
    }
    // Closes what the test opened, before the settings are cleared.
    virtual void closeWindows() {}
    void clearSettings() const
    {
        for (const QString& store : stores_)
            clearSettingsStore(store);
    }

private:
    std::vector<QString> stores_;
};

} // namespace vkrtest
