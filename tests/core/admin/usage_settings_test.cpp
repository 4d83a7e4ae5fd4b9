// The usage report's settings: per league directory, UsageDefaults for a
// league without any, values that cannot be used replaced at reading.
#include "admin/UsageSettings.h"

#include "TempDir.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace vkr;

namespace {

class UsageSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir_.path()));
    }
    vkrtest::TempDir dir_;
    const QString league = QStringLiteral("/leagues/east\\old");
};

} // namespace

TEST_F(UsageSettingsTest, NothingStoredGivesTheDefaults)
{
    Settings store;
    EXPECT_EQ(readUsageSettings(store, league), UsageSettings());
}

TEST_F(UsageSettingsTest, WrittenToTheLeagueAndToTheDefaults)
{
    Settings store;
    writeUsageSettings(store, league, {"60", "80", 1, "0.75"});
    Settings again;
    EXPECT_EQ(readUsageSettings(again, league), (UsageSettings{"60", "80", 1, "0.75"}));
    // Another league without settings of its own starts from the last ones used.
    EXPECT_EQ(readUsageSettings(again, "/leagues/west"), (UsageSettings{"60", "80", 1, "0.75"}));
    EXPECT_EQ(again.value("UsageDefaults", "VESKLen"), "60");
    // The directory is one section: its separators open no sub-sections.
    EXPECT_EQ(again.value(usageSection(league), "ProrateFactor"), "0.75");
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "VKRComm");
    EXPECT_FALSE(raw.childGroups().contains("leagues"));
}

TEST_F(UsageSettingsTest, LeagueSectionWinsOnlyWithASeasonLength)
{
    Settings store;
    writeUsageSettings(store, "/elsewhere", {"70", "84", 0, "1.00"});
    store.setValue(usageSection(league), "NHLLen", "50");
    // No VESKLen of its own: all four come from UsageDefaults.
    EXPECT_EQ(readUsageSettings(store, league), (UsageSettings{"70", "84", 0, "1.00"}));
    store.setValue(usageSection(league), "VESKLen", "40");
    EXPECT_EQ(readUsageSettings(store, league), (UsageSettings{"40", "50", 0, "1.00"}));
}

TEST_F(UsageSettingsTest, UnusableStoredValuesFallBackToDefaults)
{
    struct Case {
        const char* vesk;
        const char* real;
        const char* type;
        const char* factor;
        UsageSettings expect;
    };
    const Case cases[] = {
        {"0", "0", "0", "1.00", {"82", "82", 0, "1.00"}},
        {"6x", "", "1", "abc", {"82", "82", 1, "1.00"}},
        {"1000", "-5", "7", "1.5", {"82", "82", 0, "1.5"}},
        {"60", "82", "0.6", "2", {"60", "82", 1, "2"}},
        {"60", "82", "x", ".5", {"60", "82", 0, ".5"}},
        // What readNumber does not read whole is no number: an exponent, a
        // tab or a trailing blank; leading blanks are read.
        {"60", "82", "1e0", "1e2", {"60", "82", 0, "1.00"}},
        {"60", "82", "\t1", "\t2", {"60", "82", 0, "1.00"}},
        {"60", "82", "1 ", "2 ", {"60", "82", 0, "1.00"}},
        {"60", "82", " 1", " 2", {"60", "82", 1, " 2"}},
    };
    Settings store;
    const QString s = usageSection(league);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vesk) + " " + c.type + " " + c.factor);
        store.setValue(s, "VESKLen", c.vesk);
        store.setValue(s, "NHLLen", c.real);
        store.setValue(s, "ProrateType", c.type);
        store.setValue(s, "ProrateFactor", c.factor);
        EXPECT_EQ(readUsageSettings(store, league), c.expect);
    }
}
