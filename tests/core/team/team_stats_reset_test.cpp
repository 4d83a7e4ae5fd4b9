/*
 * Checks what resetting a team's statistics and setting the default strategy do to the stored
 * bytes. The expected record is the patterned one with the changed ranges written in by hand, so
 * bytes that should be kept are compared as strictly as the cleared ones. Two functions differ
 * only in the case of their first letter: zeroTeamStats changes a record in memory, and
 * ZeroTeamStats changes a team in the league's file.
 */
#include "TeamFixtures.h"
#include "TempDir.h"
#include "common/League.h"
#include "demoleague/DemoLeague.h"
#include "team/TeamDisplay.h"
#include "team/TeamStatsReset.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace vkr;

namespace {

// The patterned record with the zeroed ranges written in by hand.
std::string expectedZeroed(bool clearLines)
{
    // Each replacement is as long as the range it replaces, so the later offsets stay right.
    std::string b = teamtest::patternedTeam().text(0, TeamRecord::Size);
    b.replace(86, 2, "\0\0"s);                  // LongestStreak (CurrentStreak at 84 kept)
    b.replace(88, 10, std::string(10, ' '));    // Last10
    b.replace(98, 30, std::string(30, '\0'));   // the five W/L/T blocks
    b.replace(359, 65,                          // GameStats: every field a NUL and blanks
              "\0  "s "\0  "s "\0  "s "\0  "s "\0   "s "\0    "s "\0    "s "\0    "s "\0    "s "\0    "s
              "\0    "s "\0      "s "\0      "s "\0    "s);
    if (clearLines)
        for (int r = 0; r < 9; ++r) {
            // The clearing goes around the two reserved bytes at 10 and 11 of each 14-byte line
            // block.
            b.replace(164 + 14 * r, 10, std::string(10, '\0'));      // C, LD, RD, LW, RW
            b.replace(164 + 14 * r + 12, 2, std::string(2, '\0'));  // G; Reserved10 kept
        }
    return b;
}

TEST(TeamStatsReset, ZeroTeamStatsByteForByte)
{
    // With false the lines must survive the reset; with true they are emptied as well.
    for (bool clearLines : {false, true}) {
        SCOPED_TRACE(clearLines);
        TeamRecord rec = teamtest::patternedTeam();
        zeroTeamStats(rec, clearLines);
        EXPECT_EQ(rec.text(0, TeamRecord::Size), expectedZeroed(clearLines));
    }
}

TEST(TeamStatsReset, ZeroedTeamShowsEmptyLeagueBoxes)
{
    TeamRecord rec = teamtest::patternedTeam();
    zeroTeamStats(rec, false);
    const TeamForm form = teamFormFromRecord(rec, {0}, {}).form;
    for (const char* box : {"txtLGP", "txtLW", "txtLPts", "txtLPIM", "txtLast10"})
        EXPECT_EQ(form.text(box), "") << box;
    // These boxes are differences of cleared integers, 0 - 0, so they show 0 where the text fields
    // above show nothing.
    for (const char* box : {"txtRoadW", "txtRoadL", "txtTied2T"})
        EXPECT_EQ(form.text(box), "0") << box;
}

TEST(TeamStatsReset, ZeroTeamStatsInTheFileTouchesOnlyThatTeam)
{
    vkrtest::TempDir dir;
    vkrdemo::writeDemoLeague(dir.path(), {.teams = 3, .playersPerTeam = 4});
    League league;
    league.open(dir.path());
    const std::string before = vkrtest::readAll(league.teamFile().path());
    // The expectation comes from the in-memory reset, whose bytes the first test checks; this test
    // is about reaching the right record and no other.
    TeamRecord expected = league.readTeam(3);
    zeroTeamStats(expected, true);

    ZeroTeamStats(league, 3, true);

    std::string after = vkrtest::readAll(league.teamFile().path());
    const std::size_t at = 2 * TeamRecord::Size;
    EXPECT_EQ(after.substr(at, TeamRecord::Size), expected.text(0, TeamRecord::Size));
    // With team 3 put back, a difference that remains must lie in another team's record.
    after.replace(at, TeamRecord::Size, before.substr(at, TeamRecord::Size));
    EXPECT_EQ(after, before);
}

TEST(TeamStatsReset, DefaultStrategyByteForByte)
{
    TeamRecord rec = teamtest::patternedTeam();
    SetDefaultTeamStrategy(rec);
    std::string expected = teamtest::patternedTeam().text(0, TeamRecord::Size);
    // Forechecking is stored by mode: nine normal, nine offensive, nine defensive.
    expected.replace(495, 27, "222223311"s "333334422"s "111112200"s);
    // The shifts are 14 + 11 + 9 + 6 + 0 = 40 for forwards and 11 + 8 + 6 + 5 + 0 = 30 for
    // defence, the totals the validation demands. Short numbers have their blank in front here, as
    // in " 9", unlike those saved from the form, which are left-justified.
    expected.replace(522, 15, "14\0"s "11\0"s " 9\0"s " 6\0"s " 0\0"s);
    expected.replace(537, 15, "11\0"s " 8\0"s " 6\0"s " 5\0"s " 0\0"s);
    expected.replace(552, 8, "43214321");
    expected.replace(560, 6, " 5\0"s " 5\0"s);
    expected.replace(566, 8, " 75\0"s "120\0"s);
    EXPECT_EQ(rec.text(0, TeamRecord::Size), expected);
}

} // namespace
