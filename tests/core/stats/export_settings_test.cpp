// The export window's choices in the settings store.

#include "TempDir.h"

#include "stats/ExportSettings.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Points the settings store at a temporary directory, then checks how ExportChoices are read from
// stored text and written back. Reading accepts odd values and falls back to a fixed choice for
// each key, while writing uses one exact spelling per choice. SetUp must run before a Settings
// object is made, because QSettings::setPath does not affect existing objects.
class ExportSettingsStore : public ::testing::Test {
protected:
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path())); }
    vkrtest::TempDir dir;
};

TEST_F(ExportSettingsStore, DefaultsWithNothingStored)
{
    EXPECT_EQ(readExportChoices(Settings()), ExportChoices{});
    // Spells the defaults out, since the line above would hold for whatever defaults the type has.
    EXPECT_EQ(ExportChoices{}, (ExportChoices{true, false, 0, true, true}));
}

TEST_F(ExportSettingsStore, OddStoredValues)
{
    struct Case {
        QString key, value;
        ExportChoices want;
    };
    ExportChoices team, fixed, real, noHeaders, bar;
    team.allPlayers = false;
    fixed.fixedWidth = true;
    real.gameStats = false;
    noHeaders.headers = false;
    bar.separatorIndex = 2;
    // Scope and Format match by exact case. ColHeaders is on for a number other than 0, so "-1" is
    // on and "x" is off. SepChar ignores a leading blank and turns "2.4" into 2, while 7, -1 and
    // "abc" end at index 0.
    const Case cases[] = {
        {"Scope", "team", team}, {"Scope", "all", team},     // only exactly "All" is All
        {"Format", "fixed", fixed}, {"Format", "delim", fixed},
        {"Stats", "vesk", real},
        {"ColHeaders", " 0", noHeaders}, {"ColHeaders", "x", noHeaders}, {"ColHeaders", "-1", {}},
        {"SepChar", " 2", bar}, {"SepChar", "7", {}}, {"SepChar", "-1", {}}, {"SepChar", "abc", {}},
        {"SepChar", "2.4", bar},
    };
    for (const auto& c : cases) {
        Settings s;
        // The store outlives each pass, so all five keys are set back to their default meaning
        // before one is changed; otherwise an earlier case would leak into this one.
        s.setValue("Export", "Scope", "All");
        s.setValue("Export", "Format", "Delim");
        s.setValue("Export", "Stats", "VESK");
        s.setValue("Export", "ColHeaders", "1");
        s.setValue("Export", "SepChar", "0");
        s.setValue("Export", c.key, c.value);
        EXPECT_EQ(readExportChoices(s), c.want) << c.key.toStdString() << "=" << c.value.toStdString();
    }
}

TEST_F(ExportSettingsStore, WrittenAsTheWindowWritesThem)
{
    Settings s;
    writeExportChoices(s, {false, true, 3, false, false});
    EXPECT_EQ(s.value("Export", "Scope"), "Team");
    // Numbers are stored with a leading blank, which the reader has to accept for the round trip
    // below to work.
    EXPECT_EQ(s.value("Export", "SepChar"), " 3");
    EXPECT_EQ(s.value("Export", "ColHeaders"), " 0");
    EXPECT_EQ(s.value("Export", "Format"), "Fixed");
    EXPECT_EQ(s.value("Export", "Stats"), "Real");
    EXPECT_EQ(readExportChoices(s), (ExportChoices{false, true, 3, false, false}));
    writeExportChoices(s, {});
    EXPECT_EQ(s.value("Export", "ColHeaders"), " 1");
    EXPECT_EQ(readExportChoices(s), ExportChoices{});
}

} // namespace
