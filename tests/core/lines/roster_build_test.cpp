/*
 * Checks how a player record becomes a roster row and how a team's roster is put together from a
 * league on disk. makeRosterRow turns one record into the texts and sort values of the columns.
 * buildTeamRoster picks the players by team code, sorts and colours their rows, and lists the
 * goalies separately. Player record numbers start at 2, so the first player written is record 2.
 */
#include "FixtureLeague.h"
#include "TempDir.h"
#include "lines/RosterBuild.h"

#include <gtest/gtest.h>

using namespace vkr;
using vkrtest::makePlayer;

namespace {

PlayerRecord tessmor()
{
    PlayerRecord p = makePlayer("J. Tessmor", "C", "132   ");
    auto s = p.RealStats();
    s.setGP(70);
    s.setGoals(5);
    s.setAssists(31);
    s.setPoints(36);
    s.setPIM(44);
    s.setSOG(40);
    p.setRealStats(s);
    p.setGameFatigue(1325);
    // The six ratings are 11 to 16; the row has columns for the first five, so 16 does not appear
    // below.
    for (int k = 1; k <= 6; ++k)
        p.setDefenseRating(k, static_cast<std::uint8_t>(10 + k));
    p.setSkating(1);
    p.setSpeed(2);
    p.setPassing(3);
    p.setForecheck(4);
    p.setPhysical(5);
    p.setIntimidate(6);
    p.setClear(7);
    p.setRock(8);
    p.setPenaltyKill(9);
    p.setBlock(10);
    p.setFaceoff(11);
    p.setAssistRating(-12);
    p.setGamesInjured(3);
    return p;
}

} // namespace

TEST(RosterBuild, RowShowsEveryColumnOfThePlayer)
{
    // Ranks 132 make him a C with RW second and LW third, yet the secondary column lists them in
    // position order. The shot percentage is 5 goals on 40 shots, 12.5. Block comes before penalty
    // killing, hence 10 before 9. Column 1 is the Active box and has no text.
    const RosterRow row = makeRosterRow(7, tessmor());
    const std::vector<std::string> expected = {
        "7", "", "Tessmor, J.", "C", "LW RW", "70", "5", "31", "36", "44", "1", "12.5", "22:05",
        "11", "12", "13", "14", "15", "1", "2", "3", "4", "5", "6", "7", "8", "10", "9", "11", "-12", "3"};
    for (int col = 0; col <= RosterLastCol; ++col)
        EXPECT_EQ(row.text(col), expected[static_cast<std::size_t>(col)]) << "column " << col;
    EXPECT_TRUE(row.active);
    EXPECT_EQ(row.recNo(), 7);
    EXPECT_EQ(row.value(ColPosRank), 1);
    EXPECT_EQ(row.value(ColGamesInjured), 3);
}

TEST(RosterBuild, EmptyCellsForMissingRanksAndShots)
{
    PlayerRecord p = makePlayer("Nobody", "D", "      ");
    // Not only 1 but 3 too makes a player inactive.
    p.setInactive(3);
    const RosterRow row = makeRosterRow(2, p);
    EXPECT_FALSE(row.active);
    EXPECT_EQ(row.text(ColPos), "D");
    EXPECT_EQ(row.text(ColSecondary), "");
    EXPECT_EQ(row.text(ColPosRank), "");
    EXPECT_TRUE(row.isEmpty(ColPosRank));
    // Without shots there is nothing to divide by, so the cell stays empty.
    EXPECT_EQ(row.text(ColShotPct), "");
    EXPECT_EQ(makeRosterRow(2, makePlayer("G2", "G", "2    1")).text(ColSecondary), "C");
    EXPECT_EQ(makeRosterRow(2, makePlayer("G2", "C", "1    2")).text(ColSecondary), "G");
}

TEST(RosterBuild, FatigueAsMinutesAndSeconds)
{
    // Minutes are not folded into hours: 7500 seconds are 125 minutes.
    const std::pair<int, const char*> cases[] = {{307, "05:07"}, {7500, "125:00"}, {1325, "22:05"}, {0, "00:00"}};
    for (auto [secs, text] : cases)
        EXPECT_EQ(GetFatigue(secs), text) << secs;
}

TEST(RosterBuild, TeamRosterFromTheLeague)
{
    vkrtest::TempDir dir;
    PlayerRecord inactiveGoalie = makePlayer("Zorn", "G", "     1");
    inactiveGoalie.setInactive(1);
    std::vector<PlayerRecord> players = {
        makePlayer("Brill", "LW", " 1    "),         // 2
        makePlayer("Other", "C", "1     ", "XYZ"),   // 3: another team
        makePlayer("Ames", "C", "1     "),           // 4
        inactiveGoalie,                              // 5
        makePlayer("Case", "C", "1     ", "abc"),    // 6: code differs in case
        makePlayer("Abel", "G", "     1"),           // 7
        makePlayer("Pool", "C", "1     ", std::string(3, '\0')),  // 8
        makePlayer("Rankless", "RW", "      "),      // 9: no primary slot
    };
    players[0].setGamesInjured(2);
    TeamRecord team;
    team.setTeamCode(std::string("ABC\0", 4));
    vkrtest::writeFixtureLeague(dir.path(), {team}, players);
    League league;
    league.open(dir.path());

    // Other, Case and Pool are left out: the code must match in letter case as well.
    const TeamRoster tr = buildTeamRoster(league, "ABC");
    std::vector<int> order;
    for (const RosterRow& r : tr.roster.rows)
        order.push_back(r.recNo());
    // Primary slot, then name: C, LW, G (active Abel, inactive Zorn), no slot last.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 7, 5, 9}));
    EXPECT_EQ(tr.roster.lastRow(), 6);
    EXPECT_EQ(tr.goalies, (std::vector<GoalieEntry>{{"Abel", 7}, {"Zorn", 5}}));
    // The result is the place in the list counted from 0, or -1 for a number not in it.
    EXPECT_EQ(goalieIndex(tr.goalies, 5), 1);
    EXPECT_EQ(goalieIndex(tr.goalies, 0), -1);

    // Stripes by row parity; the injured LW (row 3) red over columns 1..30.
    const Roster& r = tr.roster;
    // Even rows are white and odd rows light grey, unless an injury covers them.
    EXPECT_EQ(r.cellBack(2, 1), colours::White);
    EXPECT_EQ(r.cellBack(3, 1), colours::InjuredRed);
    EXPECT_EQ(r.cellBack(3, 30), colours::InjuredRed);
    EXPECT_EQ(r.cellBack(4, 2), colours::White);
    EXPECT_EQ(r.cellBack(5, 2), colours::LightGrey);
    EXPECT_EQ(r.cellFore(2, 13), colours::Blue);
    EXPECT_EQ(r.cellFore(2, 12), colours::Black);
    EXPECT_EQ(r.cellText(1, 2), "Player");
    EXPECT_EQ(r.cellBack(1, 5), colours::Black);
    EXPECT_EQ(r.cellFore(1, 5), colours::White);
    EXPECT_TRUE(r.cellBold(1));
    EXPECT_EQ(r.cellTip(3, 2), "Out for  2 games");
    EXPECT_EQ(r.cellTip(3, 1), std::nullopt);
    EXPECT_EQ(r.cellTip(2, 5), std::nullopt);

    // A prefix of the code is no match, and a code of NULs finds nobody, not even Pool, who
    // carries the same three NULs.
    EXPECT_TRUE(buildTeamRoster(league, "AB").roster.rows.empty());
    EXPECT_TRUE(buildTeamRoster(league, std::string(3, '\0')).roster.rows.empty());
}
