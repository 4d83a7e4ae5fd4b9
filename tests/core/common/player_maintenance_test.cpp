// Deleting a player keeps the record numbers in every team's line slots
// right; clearing a player's statistics touches only those statistics.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "common/PlayerMaintenance.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

namespace {

constexpr std::size_t C = 0, LW = 6, G = 12;
// Line numbers as given to Lines(), which count from 1.
constexpr int PP1 = 6, SH2 = 9;

// Teams AAA (2), BBB (3), CCC (4); players 2..7. Player 7, the last record,
// is BBB's starting goalie and also stands in AAA's SH 2 line; player 2
// plays in AAA and still stands in a BBB line.
vkrtest::LeagueFixture smallLeague()
{
    // The s suffix keeps NULs inside the codes; without it "\0\0\0" would be an empty string. Two
    // slots cross teams on purpose: player 2 in a BBB line and player 7 in an AAA line. A deletion
    // that mended only the player's own team would leave both wrong.
    vkrtest::LeagueFixture fx;
    const int aaa = fx.addTeam("AAA\0"s);
    const int bbb = fx.addTeam("BBB\0"s);
    const int ccc = fx.addTeam("CCC\0"s);
    fx.addPlayer("AAA", "C\0"s);  // 2
    fx.addPlayer("AAA", "LW");    // 3
    fx.addPlayer("\0\0\0"s, "RD"); // 4
    fx.addPlayer("CCC", "LW");    // 5
    fx.addPlayer("AAA", "G\0"s);  // 6
    fx.addPlayer("BBB", "G\0"s);  // 7
    fx.setSlot(aaa, 1, C, 2);
    fx.setSlot(aaa, PP1, C, 2);
    fx.setSlot(aaa, 1, LW, 3);
    fx.setGoalie(aaa, 6);
    fx.setSlot(aaa, SH2, LW, 7);
    fx.setGoalie(bbb, 7);
    fx.setSlot(bbb, 3, LW, 2);
    fx.setSlot(ccc, 2, LW, 5);
    return fx;
}

// The files as they must be after deleting recNo while last is the last
// player record: the last records move into the hole and stay behind the new
// count, the deleted player's slots are cleared and the moved player's
// renumbered in every team.
vkrtest::LeagueFixture afterDelete(const vkrtest::LeagueFixture& fx, int recNo, int last = 7)
{
    // Builds the expected files without calling the code under test. Nothing is removed from the
    // copy, so the old last record stays in place past the count and the file lengths do not
    // change.
    vkrtest::LeagueFixture e = fx;
    if (recNo < last) {
        e.player(recNo) = e.player(last);
        e.indexRecord(recNo) = e.indexRecord(last);
    }
    for (auto& t : e.teams)
        for (int line = 1; line <= TeamRecord::NumLines; ++line) {
            // Works on a copy of the line, which setLines must store back.
            LineBlock b = t.Lines(line);
            for (std::size_t off : LineBlock::SlotOffsets) {
                // The order matters when the last player is the one deleted. Both numbers are then
                // equal, and testing for last first would write the deleted number back instead of
                // 0. The else also keeps a slot that was just renumbered from being looked at
                // again.
                if (b.i16(off) == recNo)
                    b.setI16(off, 0);
                else if (b.i16(off) == last)
                    b.setI16(off, static_cast<std::int16_t>(recNo));
            }
            t.setLines(line, b);
        }
    // The count includes the header record: deleting one of players 2 to 7 leaves 2 to 6, stored
    // as 6 and reported as five players.
    e.playerHeader.setRecordCount(static_cast<std::int16_t>(last - 1));
    e.indexHeader.setRecordCount(static_cast<std::int16_t>(last - 1));
    return e;
}

} // namespace

// The expected files do not depend on the team number passed in. The player's own team, another
// team, 0 and -1 must all give the same result.
TEST(DeletePlayer, MovesTheLastPlayerAndMendsTheSlotsOfEveryTeam)
{
    struct Case {
        int recNo, teamRecNo;
    };
    // Own team, no team, another team, a pool player, the last record.
    const Case cases[] = {{2, 2}, {2, 0}, {3, 4}, {4, -1}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("recNo " + std::to_string(c.recNo) + ", team " + std::to_string(c.teamRecNo));
        vkrtest::TempDir dir;
        const auto fx = smallLeague();
        fx.write(dir.path());
        League league;
        league.open(dir.path());
        DeletePlayer(league, c.recNo, c.teamRecNo);
        EXPECT_EQ(league.numPlayers(), 5);
        // Closed before the comparison, so the files are checked as they stay on disk.
        league.close();
        EXPECT_EQ(afterDelete(fx, c.recNo).differenceOnDisk(dir.path()), "");
    }
}

// Player 7 moves into record 2, so the number 2 means the deleted player before the call and the
// moved one after it. Old 2s must become 0 and old 7s must become 2. Renumbering first and
// clearing afterwards would wipe the moved player's slots as well.
TEST(DeletePlayer, MovedStartingGoalieIsRenumberedInAllLinesOfEveryTeam)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    League league;
    league.open(dir.path());
    DeletePlayer(league, 2, 2);

    const TeamRecord aaa = league.readTeam(2), bbb = league.readTeam(3);
    for (int line = 1; line <= TeamRecord::NumLines; ++line)
        EXPECT_EQ(bbb.Lines(line).G(), 2) << "line " << line;
    // Held 7 before, in a team the moved player does not belong to.
    EXPECT_EQ(aaa.Lines(SH2).LW(), 2);
    EXPECT_EQ(aaa.Lines(1).C(), 0);
    EXPECT_EQ(aaa.Lines(PP1).C(), 0);
    EXPECT_EQ(bbb.Lines(3).LW(), 0);
    EXPECT_EQ(league.readPlayer(2).TeamCode(), "BBB");
    // The index record must move together with the player record, or the two files would disagree
    // about who record 2 is.
    EXPECT_EQ(league.readIndex(2).TeamCode(), "BBB");
}

// With nothing to move, only the slots and the counts change. The files are not shortened, and the
// deleted record stays behind the count.
TEST(DeletePlayer, DeletingTheLastRecordKeepsTheFileLengths)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    const auto before = vkrtest::snapshot(dir.path());
    League league;
    league.open(dir.path());
    DeletePlayer(league, 7, 3);
    const auto after = vkrtest::snapshot(dir.path());
    for (const auto& [name, bytes] : before.bytes)
        EXPECT_EQ(after.bytes.at(name).size(), bytes.size()) << name;
    for (int line = 1; line <= TeamRecord::NumLines; ++line)
        EXPECT_EQ(league.readTeam(3).Lines(line).G(), 0);
    // Both headers carry the count and must agree: the header record and the five players left.
    EXPECT_EQ(league.readPlayerHeader().RecordCount(), 6);
    EXPECT_EQ(league.readIndexHeader().RecordCount(), 6);
}

// Always deletes record 2, so each pass brings the current last player into it, until on the final
// pass record 2 is itself the last and nothing moves. The expected files are carried from pass to
// pass, so an error in one shows in those after it.
TEST(DeletePlayer, DeletingEveryPlayerInTurnEmptiesTheLeague)
{
    vkrtest::TempDir dir;
    auto fx = smallLeague();
    fx.write(dir.path());
    League league;
    league.open(dir.path());
    for (int last = 7; last >= 2; --last) {
        SCOPED_TRACE("last " + std::to_string(last));
        DeletePlayer(league, 2, 2);
        fx = afterDelete(fx, 2, last);
        // With last at 7, players 2 to 6 remain, which is five; with last at 2, none.
        EXPECT_EQ(league.numPlayers(), last - 2);
        EXPECT_EQ(fx.differenceOnDisk(dir.path()), "");
    }
    for (int t = 2; t <= 4; ++t)
        for (int line = 1; line <= TeamRecord::NumLines; ++line)
            for (std::size_t off : LineBlock::SlotOffsets)
                EXPECT_EQ(league.readTeam(t).Lines(line).i16(off), 0);
    // Only the header record is left to count.
    EXPECT_EQ(league.readPlayerHeader().RecordCount(), 1);
    EXPECT_EQ(league.readIndexHeader().RecordCount(), 1);
    // Record 2 was valid on every pass above and is refused now, because the check follows the
    // current count.
    EXPECT_THROW(DeletePlayer(league, 2, 0), std::invalid_argument);
}

TEST(DeletePlayer, InvalidNumbersWriteNothing)
{
    struct Case {
        int recNo, teamRecNo;
    };
    // Valid players are 2 to 7 and valid teams 2 to 4. Record 1 is the header in both files and is
    // refused, although team numbers 0 and -1 are accepted as no team. 8 and 5 are the first
    // numbers past the ends.
    const Case cases[] = {{1, 2}, {0, 0}, {-3, 0}, {8, 2}, {2, 1}, {2, 5}, {8, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE("recNo " + std::to_string(c.recNo) + ", team " + std::to_string(c.teamRecNo));
        vkrtest::TempDir dir;
        smallLeague().write(dir.path());
        League league;
        league.open(dir.path());
        const auto before = vkrtest::snapshot(dir.path());
        EXPECT_THROW(DeletePlayer(league, c.recNo, c.teamRecNo), std::invalid_argument);
        // The count held in memory must survive a refusal too, not only the files.
        EXPECT_EQ(league.numPlayers(), 6);
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
    }
}

TEST(ClearPlayerStats, ZeroesOnlyLeaguePlayStatistics)
{
    for (bool alsoInjury : {false, true}) {
        SCOPED_TRACE(alsoInjury ? "with injury" : "without injury");
        vkrtest::TempDir dir;
        auto fx = smallLeague();
        // Gives the injury field a value other than 0, so the two runs differ: kept without the
        // flag, cleared with it.
        fx.player(3).setGamesInjured(4);
        fx.write(dir.path());
        League league;
        league.open(dir.path());
        const PlayerRecord written = ClearPlayerStats(league, 3, alsoInjury);

        std::string expected(fx.player(3).bytes().begin(), fx.player(3).bytes().end());
        // The end is not included: 259 to 262 clears bytes 259, 260 and 261, the last three of the
        // record.
        auto zero = [&](std::size_t from, std::size_t to) { std::fill(&expected[from], &expected[to], '\0'); };
        zero(76, 124);  // league-play statistics with their rating bytes
        zero(148, 172); // league-play goaltending, its two texts NUL
        zero(192, 207); // league-play penalties
        zero(259, 262); // last game's goals and assists
        if (alsoInjury)
            zero(207, 208);
        // The returned record is checked first, then the stored one against it, so a difference
        // between the two is caught.
        EXPECT_EQ(std::string(written.bytes().begin(), written.bytes().end()), expected);
        EXPECT_EQ(league.readPlayer(3), written);
        league.close();

        // With the cleared record put into the fixture, the comparison covers everything else:
        // other players, teams, index and headers must be as first written.
        fx.player(3) = PlayerRecord(written.bytes());
        EXPECT_EQ(fx.differenceOnDisk(dir.path()), "");
    }
}

// Accepts any exception type, unlike the deletion tests, but the folder must still be unchanged
// after all three refusals.
TEST(ClearPlayerStats, InvalidNumberWritesNothing)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    League league;
    league.open(dir.path());
    const auto before = vkrtest::snapshot(dir.path());
    for (int recNo : {0, 1, 8})
        EXPECT_ANY_THROW(ClearPlayerStats(league, recNo, true)) << recNo;
    EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
}
