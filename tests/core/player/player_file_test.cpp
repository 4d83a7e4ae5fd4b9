// The player window's writes: a save with its index record, a new empty
// player and a clone, each against the exact bytes of the files.

#include "LeagueFixture.h"
#include "LeaguePowerCut.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "player/CalcModes.h"
#include "player/PlayerFields.h"
#include "player/PlayerFile.h"
#include "player/PlayerForm.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

namespace {

class PlayerFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx.addTeam("AAA\0"s);
        fx.addPlayer("AAA", "C\0"s);  // 2
        fx.addPlayer("\0\0\0"s, "LW"); // 3, in the pool
        fx.addPlayer("AAA", "G\0"s);  // 4
        fx.write(tmp.path());
        lg.open(tmp.path());
    }
    std::string file(const char* name) const { return vkrtest::readAll(tmp.file(name)); }

    vkrtest::TempDir tmp;
    vkrtest::LeagueFixture fx;
    League lg;
};

std::string zeros(std::size_t n) { return std::string(n, '\0'); }

// The player window's form for rec with a new first name, position RD and
// team AAA chosen.
Form editedForm(const PlayerRecord& rec)
{
    Form form(playerFieldTable());
    playerToForm(rec, form);
    form.setText("txtFName", "New");
    form.setText("txtPos", "RD");
    form.setText("cmbTeam", "AAA");
    return form;
}

} // namespace

TEST_F(PlayerFile, NewPlayerWritesZeroRecordsAndRaisesBothCounts)
{
    const std::string players = file("PLAYERV2.DAT"), index = file("PLAYER.NDX");
    EXPECT_EQ(AddPlayer(lg), 5);
    EXPECT_EQ(lg.numPlayers(), 4);
    fx.playerHeader.setRecordCount(5);
    fx.indexHeader.setRecordCount(5);
    EXPECT_EQ(vkrtest::byteDifference(file("PLAYERV2.DAT"), fx.playerBytes() + zeros(262)), "");
    EXPECT_EQ(vkrtest::byteDifference(file("PLAYER.NDX"), fx.indexBytes() + zeros(10)), "");
}

TEST_F(PlayerFile, CloneCopiesTheRecordAndIndexByteForByte)
{
    const PlayerRecord source = lg.readPlayer(3);
    EXPECT_EQ(ClonePlayer(lg, 3, source), 5);
    EXPECT_EQ(lg.numPlayers(), 4);
    EXPECT_EQ(lg.readPlayer(5), fx.player(3));
    EXPECT_EQ(lg.readIndex(5), fx.indexRecord(3));
    EXPECT_EQ(lg.readPlayerHeader().RecordCount(), 5);
    EXPECT_EQ(lg.readIndexHeader().RecordCount(), 5);
    // The header's other bytes stay.
    EXPECT_EQ(file("PLAYERV2.DAT").substr(2, 260), fx.playerBytes().substr(2, 260));
}

TEST_F(PlayerFile, SaveWritesPositionAndChosenTeamIntoBothFiles)
{
    PlayerRecord rec = lg.readPlayer(3);
    Form form = editedForm(rec);
    EXPECT_EQ(SavePlayer(lg, 3, form, rec.GameFatigue() < 0 ? 0 : rec.GameFatigue(), rec), "");
    const PlayerIndexRecord ix = lg.readIndex(3);
    EXPECT_EQ(ix.TeamCode(), "AAA");
    EXPECT_EQ(ix.Position(), "RD");
    EXPECT_EQ(ix.Unknown3(), fx.indexRecord(3).Unknown3());
    EXPECT_EQ(ix.Unknown7(), fx.indexRecord(3).Unknown7());
    EXPECT_EQ(lg.readPlayer(3), rec);
    EXPECT_EQ(rec.TeamCode(), "AAA");
    EXPECT_EQ(rec.FirstName(), "New"s + zeros(10));

    // No team chosen: both keep the stored code.
    form.setText("cmbTeam", "");
    form.setText("txtPos", "G");
    SavePlayer(lg, 3, form, 0, rec);
    EXPECT_EQ(lg.readIndex(3).TeamCode(), "AAA");
    EXPECT_EQ(lg.readIndex(3).Position(), "G\0"s);
}

TEST_F(PlayerFile, ConversionFailureStillWritesTheRecordWithTheOldValue)
{
    PlayerRecord rec = lg.readPlayer(2);
    const auto oldGoals = rec.RealStats().Goals();
    Form form(playerFieldTable());
    playerToForm(rec, form);
    form.setText("cmbTeam", "");
    form.setText("txtRGls", "999");
    form.setText("txtLName", "Changed");
    EXPECT_EQ(SavePlayer(lg, 2, form, 0, rec), "Overflow");
    const PlayerRecord stored = lg.readPlayer(2);
    EXPECT_EQ(stored.RealStats().Goals(), oldGoals);
    EXPECT_EQ(stored.LastName(), "Changed"s + zeros(8));
    EXPECT_EQ(stored, rec);
}

TEST(CalcModes, ReadFromAndWrittenToTheSettings)
{
    vkrtest::TempDir tmp;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(tmp.path()));
    Settings s;
    EXPECT_EQ(readCalcModes(s), (CalcModes{0, 0}));
    writeCalcModes(s, {1, 2});
    EXPECT_EQ(s.value("Options", "CalcGAA"), " 1");
    EXPECT_EQ(s.value("Options", "CalcSvPct"), " 2");
    EXPECT_EQ(readCalcModes(s), (CalcModes{1, 2}));
    s.setValue("Options", "CalcGAA", "7");
    EXPECT_EQ(readCalcModes(s), (CalcModes{0, 2}));
    s.setValue("Options", "CalcGAA", " 2");
    EXPECT_EQ(readCalcModes(s), (CalcModes{2, 0}));  // both computing goals: the percentage gives way
}

// The lock table for every pair of modes, and the one pair refused.
TEST(CalcModes, ComputedBoxesForEveryPairOfModes)
{
    const char* expected[3][3] = {
        {"GAvg Pct", "GAvg Saves", "GAvg GoalsA"},
        {"Mins Pct", "Mins Saves", "Mins GoalsA"},
        {"GoalsA Pct", "GoalsA Saves", nullptr},
    };
    for (int gaa = 0; gaa < 3; ++gaa)
        for (int pct = 0; pct < 3; ++pct) {
            const CalcModes m{gaa, pct};
            if (!expected[gaa][pct]) {
                EXPECT_TRUE(bothComputeGoals(m));
                EXPECT_NE(modeRefusal({gaa, 0}, ModeMenu::SavePct, 2), "");
                EXPECT_NE(modeRefusal({0, pct}, ModeMenu::Average, 2), "");
                continue;
            }
            const std::string want = expected[gaa][pct];
            for (const char* s : {"GAvg", "Mins", "GoalsA", "Saves", "Pct"})
                EXPECT_EQ(computedByModes(m, s), want.find(s) != std::string::npos) << gaa << "/" << pct << " " << s;
            EXPECT_EQ(modeRefusal(m, ModeMenu::Average, gaa), "");
            EXPECT_EQ(modeRefusal(m, ModeMenu::SavePct, pct), "");
        }
    // The load leaves the computed boxes of both rows; a skater's minutes are loaded.
    EXPECT_EQ(boxesLoadSkips({1, 1}, true),
              (std::vector<std::string>{"txtRMins", "txtRSaves", "txtLMins", "txtLSaves"}));
    EXPECT_EQ(boxesLoadSkips({1, 1}, false), (std::vector<std::string>{"txtRSaves", "txtLSaves"}));
}

namespace {

// One team, one rostered player and one without a team.
void writePlayerWritesLeague(const std::string& dir)
{
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    fx.addPlayer("AAA", "C\0"s);
    fx.addPlayer("\0\0\0"s, "LW");
    fx.write(dir);
}

// The player window's three writes: a save, a new player and a clone.
std::vector<std::pair<const char*, std::function<void(League&)>>> playerWriteRoutes()
{
    return {
        {"save", [](League& lg) {
             PlayerRecord rec = lg.readPlayer(3);
             SavePlayer(lg, 3, editedForm(rec), 0, rec);
         }},
        {"new", [](League& lg) { AddPlayer(lg); }},
        {"clone", [](League& lg) { ClonePlayer(lg, 2, lg.readPlayer(2)); }},
    };
}

} // namespace

TEST(PlayerFileWrites, AFailedWritePutsBackTheRecordsAndCountsBefore)
{
    const auto make = writePlayerWritesLeague;
    const auto routes = playerWriteRoutes();
    for (const auto& [name, run] : routes) {
        SCOPED_TRACE(name);
        vkrtest::expectEveryFailedWritePutsBack(make, [&run](League& lg) {
            return vkrtest::failureOf([&] { run(lg); });
        });
    }
}

// A power cut at any step of a save, a new player or a clone (each a batch
// whose journal takes two appends or more, every later one flushed before the
// write it guards) opens as the old league or the new one, the new one once
// it returned; with any single flush dropped, some cut does not.
TEST(PlayerFileWrites, APowerCutAtAnyStepOpensAsTheOldOrTheNewLeague)
{
    const auto make = writePlayerWritesLeague;
    const auto routes = playerWriteRoutes();
    for (const auto& [name, run] : routes) {
        SCOPED_TRACE(name);
        vkrtest::expectLeaguePowerCutsEndOldOrNew(make, run);
    }
}
