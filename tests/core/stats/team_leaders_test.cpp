// The team leaders page: rates, minutes and seconds, ranking and banding.
#include "stats/TeamLeaders.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Filled by position in braces. Everything after t defaults to 0, so a test that only needs a
// record can stop there.
struct Stats {
    const char* city;
    int gp, w, l, t;
    int ppa = 0, ppg = 0, oppPPA = 0, oppPPG = 0, ppMin = 0, shMin = 0, pim = 0;
};

NumberedTeam team(int recNo, const Stats& s)
{
    TeamRecord r;
    // The trailing NULs must not reach the page: the tests expect the bare city name.
    r.setCity(std::string(s.city) + std::string(3, '\0'));
    TeamStatBlock b;
    b.setGP(std::to_string(s.gp));
    b.setW(std::to_string(s.w));
    b.setL(std::to_string(s.l));
    b.setT(std::to_string(s.t));
    // Three goals a game, so the goals-for average is 3.00 for a team that has played.
    b.setGF(std::to_string(s.gp * 3));
    b.setGA(std::string("\0  ", 3));
    b.setPPA(std::to_string(s.ppa));
    b.setPPG(std::to_string(s.ppg));
    b.setOppPPA(std::to_string(s.oppPPA));
    b.setOppPPG(std::to_string(s.oppPPG));
    b.setPPMin(std::to_string(s.ppMin));
    b.setSHMin(std::to_string(s.shMin));
    b.setPIM(std::to_string(s.pim));
    r.setGameStats(b);
    return {recNo, r};
}

TEST(TeamLeaders, MinutesAndSeconds)
{
    // Seconds are rounded to the nearest whole and carried into the minutes: 2.995 minutes is
    // 179.7 seconds, shown as 3:00 and not 2:60. 0.99 is 59.4 seconds and stays 0:59.
    const std::pair<double, const char*> cases[] = {
        {4.1, "4:06"}, {4.5, "4:30"}, {12.5, "12:30"}, {0.99, "0:59"}, {2.995, "3:00"}, {40000.5, "40000:30"}};
    for (const auto& [q, shown] : cases)
        EXPECT_EQ(minutesAndSeconds(q), shown) << q;
}

TEST(TeamLeaders, RatesRankingAndBanding)
{
    // The percentage is two points a win and one a tie over twice the games. Alpha has 13/20 =
    // 0.650, level with Delta, so wins decide between them.
    const ReportTable t = buildTeamLeaders({
        team(2, {"Alpha", 10, 6, 3, 1, 20, 10, 40, 6, 41, 45, 120}),
        team(3, {"Bravo", 0, 0, 0, 0}),
        team(4, {"Charlie", 12, 7, 4, 1}),  // 15/24 = 0.625
        team(5, {"Delta", 20, 12, 6, 2}),   // 26/40 = 0.650, more wins than Alpha
        team(6, {"Echo", 8, 5, 2, 1}),      // 11/16 = 0.6875
    });
    ASSERT_EQ(t.rows.size(), 6u);
    EXPECT_EQ(t.cell(0, 6).text, "WPCT");
    EXPECT_EQ(t.cell(0, 1).back, 0x000000u);
    EXPECT_TRUE(t.cell(0, 1).bold);
    std::vector<std::string> order;
    for (std::size_t r = 1; r < t.rows.size(); ++r)
        order.push_back(t.cell(r, 1).text);
    EXPECT_EQ(order, (std::vector<std::string>{"Echo", "Delta", "Alpha", "Charlie", "Bravo"}));

    const std::size_t alpha = 3;
    EXPECT_EQ(t.cell(alpha, 6).text, "0.650");
    EXPECT_EQ(t.cell(alpha, 7).text, "3.00");
    EXPECT_EQ(t.cell(alpha, 8).text, "0.00");  // a cleared field reads 0
    // 10 goals on 20 power plays.
    EXPECT_EQ(t.cell(alpha, 11).text, "50.0");
    // 41 power-play minutes over 10 goals is 4.1 minutes a goal.
    EXPECT_EQ(t.cell(alpha, 12).text, "4:06");
    // 40 chances less 6 goals against leaves 34, and 34/40 is 85.0.
    EXPECT_EQ(t.cell(alpha, 13).text, "85.0");
    // 45 minutes over 6 goals against is 7.5 minutes.
    EXPECT_EQ(t.cell(alpha, 14).text, "7:30");
    EXPECT_EQ(t.cell(alpha, 16).text, "12.0");
    EXPECT_EQ(t.cell(alpha, 9).kind, ReportCell::Kind::Empty);

    const std::size_t bravo = 5;
    EXPECT_EQ(t.cell(bravo, 6).text, "0.000");
    // With no goals to divide by, the time per goal reads INF, while the percentages fall back to
    // zero.
    EXPECT_EQ(t.cell(bravo, 12).text, "INF");
    EXPECT_EQ(t.cell(bravo, 13).text, "0.0");

    // Grid row 2 (the first team) white, row 3 grey.
    EXPECT_EQ(t.cell(1, 1).back, 0xFFFFFFu);
    EXPECT_EQ(t.cell(2, 1).back, LightGrey);
    EXPECT_FALSE(t.cell(1, 1).bold);
}

TEST(TeamLeaders, EqualPercentageAndWinsPutFewerGamesFirst)
{
    // Fewer has 12/22 and the other two 12/24, so the percentage already puts it first.
    const ReportTable t = buildTeamLeaders({team(2, {"More", 12, 6, 6, 0}), team(3, {"Fewer", 11, 6, 5, 0}),
                                            team(4, {"Same", 12, 6, 6, 0})});
    EXPECT_EQ(t.cell(1, 1).text, "Fewer");  // 0.545 beats 0.500
    EXPECT_EQ(t.cell(2, 1).text, "More");    // equal in all keys: file order
    EXPECT_EQ(t.cell(3, 1).text, "Same");

    // No teams still gives the header row.
    EXPECT_EQ(buildTeamLeaders({}).rows.size(), 1u);
}

} // namespace
