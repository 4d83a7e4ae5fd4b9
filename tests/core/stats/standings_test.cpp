// The league table: groups, ranking, record texts, and the names cleaned
// of NULs and handed back once.
#include "stats/Standings.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

TeamRecord team(const std::string& city, const char* division, int w, int l, int t, int pts)
{
    TeamRecord r;
    r.setCity(city + std::string(21 - city.size(), ' '));
    r.setNickname(std::string("Nick") + std::string(17, ' '));
    r.setDivision(division);
    TeamStatBlock s;
    s.setGP(std::to_string(w + l + t) + std::string(1, '\0'));
    s.setW(std::to_string(w));
    s.setL(std::to_string(l));
    s.setT(std::to_string(t));
    s.setPts(std::to_string(pts));
    s.setGF("100");
    s.setGA(std::string("\0  ", 3));  // a cleared field
    r.setGameStats(s);
    return r;
}

// Two conferences; division 3 names conference 7, which does not exist.
LeagueRecord league()
{
    LeagueRecord r;
    r.setLeagueName(std::string("My\0League ", 10));
    r.setNumConferences("2");
    r.setConferenceNames(1, "East");
    r.setConferenceNames(2, "West");
    r.setNumDivisions("3");
    for (int j = 1; j <= 3; ++j) {
        DivisionBlock d;
        d.setDivisionName("Div" + std::to_string(j));
        r.setDivisions(j, d);
    }
    r.setDivisionConference(1, "1");
    r.setDivisionConference(2, "1");
    r.setDivisionConference(3, "7");
    return r;
}

std::vector<NumberedTeam> teams()
{
    return {
        {2, team("Alpha", "1", 5, 5, 0, 10)},
        {3, team("Bravo", "1", 6, 3, 1, 10)},  // equal points, more wins: first
        {4, team("Charlie", "0", 9, 0, 0, 18)},  // no division: League only
        {5, team("Delta", "3", 1, 1, 1, 99)},   // division of no conference
        {6, team("Echo", "2", 0, 0, 0, 4)},      // stored points shown as stored
    };
}

std::vector<std::string> column(const ReportTable& t, int col)
{
    std::vector<std::string> out;
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        out.push_back(t.cell(r, col).text);
    return out;
}

TEST(Standings, NormalGroupsByConferenceAndDivisionAndRanksByPointsThenWins)
{
    const StandingsBuild b = buildStandings(StandingsKind::Normal, league(), teams());
    const std::vector<std::string> names = {"", "", "", "Div1", "Bravo Nick", "Alpha Nick", "", "Div2", "Echo Nick",
                                            "", "", "", "",  ""};
    // Row 2 East, row 4 Div1, rows 5-6, row 8 Div2, row 9, row 11 West (no divisions).
    ASSERT_EQ(b.table.rows.size(), 11u);
    EXPECT_EQ(b.table.cell(1, 1).text, "East");
    EXPECT_TRUE(b.table.cell(1, 1).bold);
    EXPECT_EQ(b.table.cell(10, 1).text, "West");
    for (std::size_t r = 0; r < 9; ++r)
        EXPECT_EQ(b.table.cell(r, 2).text, names[r]) << "row " << r + 1;
    EXPECT_EQ(b.table.cell(3, 3).text, "GP");
    EXPECT_EQ(b.table.cell(3, 3).align, ReportCell::Align::Right);
    EXPECT_EQ(b.table.cell(8, 7).text, "4");  // Echo's stored points
    EXPECT_EQ(b.table.cell(4, 9).text, "0");  // a cleared field reads 0
    EXPECT_EQ(b.table.printHeader, "/c/fb1MyLeague/n/cBASIC STANDINGS");
    EXPECT_FALSE(b.table.gridLines);
}

TEST(Standings, ConferenceAndLeagueKinds)
{
    const StandingsBuild conf = buildStandings(StandingsKind::Conference, league(), teams());
    EXPECT_EQ(column(conf.table, 2),
              (std::vector<std::string>{"", "", "Bravo Nick", "Alpha Nick", "Echo Nick", "", ""}));
    EXPECT_EQ(conf.table.cell(1, 1).text, "East");
    EXPECT_EQ(conf.table.cell(6, 1).text, "West");

    const StandingsBuild all = buildStandings(StandingsKind::League, league(), teams());
    EXPECT_EQ(column(all.table, 2), (std::vector<std::string>{"", "", "Delta Nick", "Charlie Nick", "Bravo Nick",
                                                              "Alpha Nick", "Echo Nick"}));
    EXPECT_EQ(all.table.cell(1, 1).text, "MyLeague");
    EXPECT_EQ(all.table.printHeader, "/c/fb1MyLeague/n/cLEAGUE STANDINGS");

    LeagueRecord none = league();
    none.setNumConferences("0");
    const StandingsBuild empty = buildStandings(StandingsKind::Normal, none, teams());
    EXPECT_TRUE(empty.table.rows.empty());
    EXPECT_FALSE(empty.table.printHeader.empty());
}

TEST(Standings, ExpandedRecordTexts)
{
    std::vector<NumberedTeam> one = {{2, team("Alpha", "1", 6, 3, 1, 13)}};
    one[0].record.setLast10("WWLTWwl   ");
    WinLossTieBlock home;
    home.setW(7);  // more home wins than wins: a negative road figure
    home.setL(1);
    home.setT(2);
    one[0].record.setHomeWLT(home);
    const StandingsBuild b = buildStandings(StandingsKind::Expanded, league(), one);
    ASSERT_EQ(b.table.rows.size(), 9u);  // East, Div1 and Alpha, Div2, West
    const std::size_t row = 4;
    EXPECT_EQ(b.table.cell(row, 2).text, "Alpha");
    EXPECT_EQ(b.table.cell(row, 8).text, " 3- 1- 1");
    EXPECT_EQ(b.table.cell(row, 9).text, " 7- 1- 2");
    EXPECT_EQ(b.table.cell(row, 10).text, "-1- 2--1");
    EXPECT_EQ(b.table.printHeader, "/c/fb1MyLeague/n/cEXPANDED STANDINGS");
}

TEST(Standings, NamesWithNulsAreCleanedAndHandedBackOnce)
{
    std::vector<NumberedTeam> list = teams();
    list[0].record.setCity(std::string("Al\0pha", 6) + std::string(15, '\0'));
    list[1].record.setNickname(std::string("Ni\0ck", 5));
    const StandingsBuild b = buildStandings(StandingsKind::League, league(), list);
    ASSERT_EQ(b.cleaned.size(), 2u);
    EXPECT_EQ(b.cleaned[0].recNo, 2);
    EXPECT_EQ(b.cleaned[0].record.City(), "Alpha" + std::string(16, ' '));
    EXPECT_EQ(b.cleaned[1].record.Nickname().substr(0, 5), "Nick ");
    // Every other byte stays as read.
    TeamRecord expect = list[0].record;
    expect.setCity("Alpha" + std::string(16, ' '));
    EXPECT_TRUE(b.cleaned[0].record == expect);

    // Teams that get no row are not cleaned; a second build of clean records hands nothing back.
    const StandingsBuild normal = buildStandings(StandingsKind::Normal, league(), {b.cleaned[0]});
    EXPECT_TRUE(normal.cleaned.empty());
}

} // namespace
