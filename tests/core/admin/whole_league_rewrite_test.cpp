// The tools that change every record of a file (Rerate All, Fix Names,
// Release All, Zero All, Clear All, Delete All Teams) replace the files
// whole: a write that fails or a crash at any step leaves every file as it
// was or every file changed, never some records of one and some of the other.

#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "LeaguePowerCut.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "admin/FixNames.h"
#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "admin/TeamTools.h"
#include "common/FileSetReplace.h"
#include "common/IoFaults.h"
#include "player/RerateAll.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace vkr;
using namespace std::string_literals;
using vkrtest::LeagueFixture;

namespace {

struct Tool {
    const char* name;
    std::function<void(League&)> run;
    int files;  // how many files the set replaces
};

const Tool Tools[] = {
    {"Rerate All", [](League& l) { rerateAllPlayers(l, RatingChoices{true, true, true, true, true, true, true}); },
     1},
    {"Fix Names", [](League& l) { fixNamesForStatReports(l); }, 2},
    {"Release All", [](League& l) { releaseAllPlayers(l); }, 2},
    {"Zero All", [](League& l) { clearAllPlayerStats(l); }, 1},
    {"Clear All", [](League& l) { zeroAllTeamStats(l, true, true); }, 2},
    {"Delete All Teams", [](League& l) { deleteAllTeams(l); }, 3},
};

std::vector<int> flushesNotNeeded(const Tool& tool) { return vkrtest::wholeFileSetFlushesNotNeeded(tool.files); }

// Two teams and five players of random bytes; names with blanks for Fix
// Names to trim.
LeagueFixture smallLeague()
{
    LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    fx.addTeam("BBB\0"s);
    const char* codes[] = {"AAA", "BBB", "AAA", "\0\0\0", "BBB"};
    for (int i = 0; i < 5; ++i) {
        const int n = fx.addPlayer(std::string(codes[i], 3), i == 0 ? "G\0"s : "LW");
        fx.player(n).setFirstName("  First ");
    }
    fx.team(2).setCity("  Albany ");
    return fx;
}

const char* const LeagueFiles[] = {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX"};

using Files = std::map<std::string, std::string>;

Files leagueFiles(const std::string& dir)
{
    Files f;
    for (const char* name : LeagueFiles)
        f[name] = vkrtest::readAll(dir + "/" + name);
    return f;
}

// The four files as the tool leaves them when nothing goes wrong.
Files newSet(const LeagueFixture& fx, const Tool& tool)
{
    vkrtest::TempDir dir;
    fx.write(dir.path());
    League l;
    l.open(dir.path());
    tool.run(l);
    l.close();
    return leagueFiles(dir.path());
}

// Opened as the program opens a league (finishing a replacement the crash
// cut short), the files are the old set or the new one; which one is said.
enum class Found { Old, New, Mix };
Found whatOpens(const std::string& dir, const Files& before, const Files& after)
{
    League l;
    l.open(dir);
    l.close();
    const Files now = leagueFiles(dir);
    return now == before ? Found::Old : now == after ? Found::New : Found::Mix;
}

// A tool run on the league in a folder of its own, for the kill and the
// power-cut loops: the files before and after it, and the league laid out
// afresh for each round.
struct ToolInFolder {
    const LeagueFixture& fx;
    const Tool& tool;
    vkrtest::TempDir dir;
    Files before, after;

    ToolInFolder(const LeagueFixture& league, const Tool& t) : fx(league), tool(t)
    {
        fx.write(dir.path());
        before = leagueFiles(dir.path());
        after = newSet(fx, tool);
    }
    void prepare() const { fx.write(dir.path()); }
    void run() const
    {
        League l;
        l.open(dir.path());
        tool.run(l);
    }
};

} // namespace

TEST(WholeLeagueRewrite, AFailedStepLeavesEveryFileAsItWas)
{
    const LeagueFixture fx = smallLeague();
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        const Files after = newSet(fx, tool);
        const Files before = [&] {
            vkrtest::TempDir d;
            fx.write(d.path());
            return leagueFiles(d.path());
        }();
        ASSERT_NE(after, before);
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE("step " + std::to_string(failAt) + " fails");
            vkrtest::TempDir dir;
            fx.write(dir.path());
            League l;
            l.open(dir.path());
            int steps = 0;
            std::string failedPath;
            bool threw = false;
            {
                io::ScopedFaultHook hook([&](io::Step, const std::string& path) {
                    if (++steps != failAt)
                        return 0;
                    failedPath = path;
                    return EIO;
                });
                try {
                    tool.run(l);
                } catch (const std::exception& e) {
                    threw = true;
                    // The message names the file that failed.
                    EXPECT_NE(std::string(e.what()).find(failedPath), std::string::npos) << e.what();
                }
            }
            // The league stays open on what is in place.
            ASSERT_TRUE(l.isOpen());
            l.close();
            const Found found = whatOpens(dir.path(), before, after);
            // A failure before the new set is committed changes nothing; one
            // after it is finished by opening the league again.
            EXPECT_EQ(found, threw ? Found::Old : Found::New);
            if (steps < failAt)
                break;  // the tool completed without reaching the step
        }
    }
}

TEST(WholeLeagueRewrite, AKillAtAnyStepOpensAsTheOldOrTheNewLeague)
{
    const LeagueFixture fx = smallLeague();
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        const ToolInFolder t(fx, tool);
        const auto prepare = [&] { t.prepare(); };
        const auto command = [&] { t.run(); };
        const int steps = vkrtest::crashAtEveryStep(
            prepare, command, [&](int) { EXPECT_NE(whatOpens(t.dir.path(), t.before, t.after), Found::Mix); });
        // Written, flushed and renamed at the least; the loop was killed at
        // every step the tool takes.
        EXPECT_GE(steps, 3);
        const auto taken = vkrtest::fileStepsOf(prepare, command);
        EXPECT_EQ(steps, static_cast<int>(taken.size()));
    }
}

// A power cut loses what was not flushed: every step still opens as the old
// league or the new one, and once the tool returned, as the new one. Each
// flush the tools take is needed for that (but one, see flushesNotNeeded):
// with any one of them dropped, some cut opens a mix or loses the change.
TEST(WholeLeagueRewrite, APowerCutAtAnyStepOpensAsTheOldOrTheNewLeague)
{
    const LeagueFixture fx = smallLeague();
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        const ToolInFolder t(fx, tool);
        const auto prepare = [&] { t.prepare(); };
        const auto command = [&] { t.run(); };
        const auto check = [&](const vkrtest::CutAt& at) {
            const Found found = whatOpens(t.dir.path(), t.before, t.after);
            if (at.afterEnd)
                EXPECT_EQ(found, Found::New);
            else
                EXPECT_NE(found, Found::Mix);
        };
        const int steps = vkrtest::powerCutAt({t.dir.path()}, prepare, command, check);
        EXPECT_EQ(steps, static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
        vkrtest::expectEveryFlushNeeded({t.dir.path()}, prepare, command, check, flushesNotNeeded(tool));
    }
}

TEST(WholeLeagueRewrite, BytesNoRecordHoldsAreCarriedOver)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    // A record past the count and a cut-off record at the end of each file.
    const std::string tail = std::string(PlayerRecord::Size, 'p') + "xyz";
    vkrtest::writeAll(dir.file("PLAYERV2.DAT"), vkrtest::readAll(dir.file("PLAYERV2.DAT")) + tail);
    vkrtest::writeAll(dir.file("PLAYER.NDX"), vkrtest::readAll(dir.file("PLAYER.NDX")) + "ndx");
    const std::string teamTail = std::string(TeamRecord::Size, 't') + "ab";
    vkrtest::writeAll(dir.file("TEAMV3.DAT"), vkrtest::readAll(dir.file("TEAMV3.DAT")) + teamTail);
    League l;
    l.open(dir.path());
    releaseAllPlayers(l);
    zeroAllTeamStats(l, true, false);
    l.close();
    EXPECT_TRUE(vkrtest::readAll(dir.file("PLAYERV2.DAT")).ends_with(tail));
    EXPECT_TRUE(vkrtest::readAll(dir.file("PLAYER.NDX")).ends_with("ndx"));
    EXPECT_TRUE(vkrtest::readAll(dir.file("TEAMV3.DAT")).ends_with(teamTail));
}
