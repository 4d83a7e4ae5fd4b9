// One team's statistics page: the rates, the two tables, their order and the
// header-click sort.
#include "stats/TeamLeaders.h"
#include "stats/TeamStats.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Points are stored as goals plus assists, as the page's ordering relies on them. Games and goals
// are narrowed to one byte, so values above 255 would wrap.
PlayerRecord player(const std::string& name, const char* code, const char* pos, int gp, int g, int a)
{
    PlayerRecord p;
    p.setLastName(name);
    p.setTeamCode(code);
    p.setPosition(pos);
    PlayerStatBlock s = p.GameStats();
    s.setGP(static_cast<std::uint8_t>(gp));
    s.setGoals(static_cast<std::uint8_t>(g));
    s.setAssists(static_cast<std::int16_t>(a));
    s.setPoints(static_cast<std::int16_t>(g + a));
    p.setGameStats(s);
    return p;
}

// Takes 1-based grid rows, both ends included, and subtracts one because cell() counts rows from 0
// but columns from 1.
std::vector<std::string> names(const ReportTable& t, int first, int last)
{
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r)
        out.push_back(t.cell(static_cast<std::size_t>(r - 1), 1).text);
    return out;
}

TEST(TeamStats, DetailedRatesOfOnePlayer)
{
    PlayerRecord p = player("Adams", "ABC", "C", 10, 20, 5);
    PlayerStatBlock s = p.GameStats();
    s.setSOG(100);
    s.setFOW(30);
    s.setFOL(20);
    s.setFightsWon(3);
    s.setFightsLost(1);
    s.setFightsDrawn(2);
    s.setMins(820);
    p.setGameStats(s);
    const TeamStatsBuild b = buildTeamStats({p, player("Zero", "ABC", "LW", 0, 0, 0)}, "ABC", true);
    ASSERT_EQ(b.table.columnCount(), 25);
    const std::size_t adams = 1, zero = 2;
    // 20 goals on 100 shots is 20.0, and 30 of 50 faceoffs is 60.0. The 6 fights count a draw as
    // half a win: (3 + 1) / 6 = 66.7. 820 minutes over 10 games is 82.0.
    const std::pair<int, const char*> cells[] = {{14, "20.0"}, {15, "50"}, {16, "60.0"}, {21, "6"},
                                                 {22, "66.7"}, {25, "82.0"}, {18, "0.0"}};
    for (const auto& [col, text] : cells)
        EXPECT_EQ(b.table.cell(adams, col).text, text) << col;
    // No shots and no games: a rate with a zero divisor shows 0.0.
    EXPECT_EQ(b.table.cell(zero, 14).text, "0.0");
    EXPECT_EQ(b.table.cell(zero, 25).text, "0.0");
    // The last argument picks the detailed table of 25 columns or the plain one of 14.
    EXPECT_EQ(buildTeamStats({p}, "ABC", false).table.columnCount(), 14);
}

TEST(TeamStats, TablesOrderAndAGoalieInBoth)
{
    PlayerRecord goalie = player("Keeper", "ABC", "G", 5, 0, 1);
    GoalieStatBlock g = goalie.GameGoalie();
    g.setGAAvg("2.50");
    goalie.setGameGoalie(g);
    PlayerRecord backup = player("Backup", "ABC", "G", 2, 0, 0);
    GoalieStatBlock g2 = backup.GameGoalie();
    g2.setGAAvg("1.75");
    backup.setGameGoalie(g2);
    const std::vector<PlayerRecord> players = {
        player("Few", "ABC", "C", 3, 2, 2),     // 4 points, 2 goals, fewer games than Many
        player("Many", "ABC", "LW", 9, 2, 2),   // 4 points, 2 goals
        player("Top", "ABC", "RW", 9, 5, 5),
        player("Other", "XYZ", "C", 9, 9, 9),   // another team
        goalie, backup,
    };
    const TeamStatsBuild b = buildTeamStats(players, "ABC", false);
    // Grid row 1 is the header, and the five ABC players, goalies included, fill rows 2 to 6.
    EXPECT_EQ(b.lastSkaterRow, 6);
    // Few and Many are level on points and goals, so fewer games puts Few ahead.
    EXPECT_EQ(names(b.table, 2, 6), (std::vector<std::string>{"Top", "Few", "Many", "Keeper", "Backup"}));
    // Index 8 is grid row 9: the goalie header follows two empty rows after the last skater.
    EXPECT_EQ(b.table.cell(8, 1).text, "Goalie");
    EXPECT_EQ(b.table.cell(8, 1).back, 0x000000u);
    // Backup, at 1.75 against 2.50, leads here although it comes last among the skaters.
    EXPECT_EQ(names(b.table, 10, 11), (std::vector<std::string>{"Backup", "Keeper"}));
    EXPECT_EQ(b.table.cell(9, 8).text, "1.75");
    EXPECT_EQ(b.table.cell(1, 1).back, 0xFFFFFFu);  // grid row 2
    EXPECT_EQ(b.table.cell(2, 1).back, LightGrey);   // grid row 3

    const TeamStatsBuild empty = buildTeamStats(players, "NON", false);
    EXPECT_EQ(empty.table.rows.size(), 4u);  // header, two empty rows, goalie header
    // The last skater row is then the header itself, so a range from row 2 up to it is empty.
    EXPECT_EQ(empty.lastSkaterRow, 1);
}

TEST(TeamStats, HeaderClicksRotateTheKeys)
{
    const std::vector<PlayerRecord> players = {player("B", "ABC", "C", 5, 1, 1), player("A", "ABC", "C", 5, 3, 0),
                                               player("C", "ABC", "C", 5, 2, 2)};
    TeamStatsBuild b = buildTeamStats(players, "ABC", false);
    // Carries the keys from click to click, so the clicks below depend on their order.
    SkaterSort sort;
    // The keys must be updated before the rows are sorted. Only rows 2 to lastSkaterRow move,
    // which keeps the header and the goalie table in place.
    auto click = [&](int col) {
        sort.headerClicked(col);
        sortRows(b.table, 2, b.lastSkaterRow, sort.keys, sort.orders);
        return names(b.table, 2, b.lastSkaterRow);
    };
    EXPECT_EQ(click(6), (std::vector<std::string>{"C", "A", "B"}));  // points, highest first
    EXPECT_EQ(click(6), (std::vector<std::string>{"B", "A", "C"}));  // again: lowest first
    EXPECT_EQ(click(4), (std::vector<std::string>{"A", "C", "B"}));  // goals, highest first
    // The newest column comes first. The second click on points turned its order round without
    // adding the column again, and the third place is still unused.
    EXPECT_EQ(sort.keys, (std::array<int, 3>{4, 6, 0}));
    EXPECT_EQ(sort.orders[1], SortDescending);  // the last points sort, turned round
    // Names start ascending on their first click, whereas points and goals start with the highest.
    EXPECT_EQ(click(1), (std::vector<std::string>{"A", "B", "C"}));  // names ascending
}

} // namespace
