// The orders of the eight sort commands: keys compared by character code,
// the position and goalie groups, the statistic, and file order kept among
// equal keys.

#include "FixtureLeague.h"
#include "mainwindow/FileSortOrder.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

namespace {

PlayerRecord skater(const std::string& name, const std::string& pos, const std::string& code, int realPts,
                    int realGoals, int gamePts, int gameGoals)
{
    PlayerRecord p = vkrtest::makePlayer(name, pos, "      ", code);
    PlayerStatBlock real, game;
    real.setPoints(static_cast<std::int16_t>(realPts));
    real.setGoals(static_cast<std::uint8_t>(realGoals));
    game.setPoints(static_cast<std::int16_t>(gamePts));
    game.setGoals(static_cast<std::uint8_t>(gameGoals));
    p.setRealStats(real);
    p.setGameStats(game);
    return p;
}

PlayerRecord goalie(const std::string& name, const std::string& code, const std::string& realGaa,
                    const std::string& gameGaa)
{
    PlayerRecord p = vkrtest::makePlayer(name, "G", "      ", code);
    GoalieStatBlock real, game;
    real.setGAAvg(realGaa);
    game.setGAAvg(gameGaa);
    p.setRealGoalie(real);
    p.setGameGoalie(game);
    // Skater points a goalie may carry play no part.
    PlayerStatBlock s;
    s.setPoints(50);
    p.setRealStats(s);
    return p;
}

// Records 2 .. 11.
std::vector<PlayerRecord> players()
{
    const std::string pool = "\0\0\0"s;
    return {
        skater("B. Smith", "C", "BBB", 10, 5, 1, 0),   // 2
        skater("@Zed", "LW", "AAA", 10, 6, 5, 1),      // 3
        goalie("A. Smith", "AAA", "2.50", "3.10"),     // 4
        skater("Adams", "RD", pool, 3, 0, 0, 0),       // 5
        skater("B. Smith", "LD", "AAA", 10, 7, 5, 1),  // 6: same sort name as 2
        skater("zed", "RW", "BBB", 0, 0, 0, 0),        // 7
        goalie("C. Jones", "BBB", "3.00", ""),         // 8
        skater("Jones", "C\0"s, "AAA", 20, 0, 2, 0),   // 9
        goalie("@Able", pool, "2.00", ""),             // 10
        goalie("Able", "BBB", "2.75", "1.50"),         // 11
    };
}

} // namespace

TEST(FileSortOrder, PlayerOrderOfEveryCommand)
{
    struct Case {
        PlayerSort kind;
        std::vector<int> order;
    };
    const Case cases[] = {
        // "@" before capitals before lower case; "Jones" before "Jones, C."; the two "Smith, B." in file order.
        {PlayerSort::AlphaLeague, {10, 3, 11, 5, 9, 8, 4, 2, 6, 7}},
        // The pool first; each team's skaters by name, then its goalies by name.
        {PlayerSort::AlphaTeam, {5, 10, 3, 9, 6, 4, 2, 7, 11, 8}},
        // Centres, left wings, right wings, defence, goalies.
        {PlayerSort::PosLeague, {9, 2, 3, 7, 5, 6, 10, 11, 8, 4}},
        {PlayerSort::PosTeam, {5, 10, 9, 3, 6, 4, 2, 7, 11, 8}},
        // Most points first, goals breaking ties; goalies by lowest average.
        {PlayerSort::StatsReal, {5, 10, 9, 6, 3, 4, 2, 7, 11, 8}},
        // Equal points and goals fall back on the name; no average reads 0.
        {PlayerSort::StatsGame, {5, 10, 3, 6, 9, 4, 2, 7, 8, 11}},
    };
    const auto ps = players();
    for (const auto& c : cases)
        EXPECT_EQ(playerSortOrder(ps, c.kind), c.order) << "kind " << static_cast<int>(c.kind);
}

TEST(FileSortOrder, SortNameIsSurnameCommaInitialWithTheMarkKept)
{
    EXPECT_EQ(playerSortKey(2, vkrtest::makePlayer("J. Doe", "C", "      "), PlayerSort::AlphaLeague).sortName,
              "Doe, J.        ");
    EXPECT_EQ(playerSortKey(2, vkrtest::makePlayer("@J. Doe", "C", "      "), PlayerSort::AlphaLeague).sortName,
              "@Doe, J.       ");
    EXPECT_EQ(playerSortKey(2, vkrtest::makePlayer("\0\0\0"s, "C", "      ", "\0\0\0"s), PlayerSort::AlphaTeam).teamCode,
              std::string(4, '\0'));
}

TEST(FileSortOrder, TeamOrderByCityAndByDivision)
{
    auto team = [](const std::string& city, const std::string& division) {
        TeamRecord t;
        t.setCity(city);
        t.setDivision(division);
        return t;
    };
    const std::vector<TeamRecord> teams = {
        team("Boston", "2"),                          // 2: NUL-padded
        team("Albany", "1"),                          // 3
        team("Boston" + std::string(15, ' '), "0"),   // 4: blank-padded sorts after NUL-padded
        team("Boston", "x"),                          // 5: equal to 2; no digit counts 0
        team("albany", "1"),                          // 6
    };
    EXPECT_EQ(teamSortOrder(teams, TeamSort::City), (std::vector<int>{3, 2, 5, 4, 6}));
    EXPECT_EQ(teamSortOrder(teams, TeamSort::DivisionCity), (std::vector<int>{5, 4, 3, 6, 2}));
}
