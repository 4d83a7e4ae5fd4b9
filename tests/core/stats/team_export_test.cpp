// The delimited and fixed-width team exports, byte for byte.

#include "ExportTest.h"

#include "stats/StatsExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace vkr;
using namespace std::string_literals;

namespace {

// Fifty names joined by 49 separators, with none at the end; the line end is left out too, so
// tests that compare the whole file add "\r\n".
const std::string Header50 =
    "Abbr;City;Nickname;Div;GP;W;L;T;Pts;GF;GA;PPA;PPG;PP Min;Opp PPA;Opp PPG;SH Min;PIM;SHG;Home W;Home L;"
    "Home T;Road W;Road L;Road T;Div W;Div L;Div T;OT W;OT L;Lead 2 W;Lead 2 L;Lead 2 T;Trail 2 W;Trail 2 L;"
    "Trail 2 T;Even 2 W;Even 2 L;Even 2 T;Long Streak;SOG;Opp SOG;FOW;FOL;Cor W;Cor L;Pass Comp;Pass Inc;EN;ShO";

using TeamExport = ExportTest;

TEST_F(TeamExport, DelimitedLines)
{
    openLeague();
    o.allPlayers = false;  // the scope is not the team exports' business
    o.teamText = "XYZ";
    // The result counts teams, not lines: three here, although the header makes a fourth line.
    EXPECT_EQ(ExportTeamsDelimited(league, o), 3);
    const auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], Header50);
    // Road and Even 2 figures are what remains of the season record. Road W is 18 - 10 = 8, and
    // Even 2 W is 18 wins less 12 when leading and 2 when trailing, which gives 4.
    EXPECT_EQ(l[1], "ABC;Portvale;Otters;2;30;18;9;3;39;101;80;60;15;120;55;10;110;400;2;"
                    "10;4;1;8;5;2;6;3;1;2;1;12;1;0;2;6;1;4;2;2;5;"
                    "41;542;3;2;11;9;100;20;2;3");
    // A cleared block: GP empty, the rest 0; more home wins than wins.
    EXPECT_EQ(l[2], "XYZ;Lakeshore;Pike;\0;;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"
                    "1;0;0;-1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"
                    "0;0;0;0;0;0;0;0;0;0"s);
    EXPECT_TRUE(l[3].starts_with("QQ;Nowhere;Ghosts;1;"));
    for (const auto& line : l)
        EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 49);
}

TEST_F(TeamExport, RealStatisticsZeroTheSituationalColumns)
{
    openLeague();
    o.gameStats = false;
    o.headers = false;
    o.separator = ',';  // never quoted
    ExportTeamsDelimited(league, o);
    EXPECT_EQ(lines()[0], "ABC,Portvale,Otters,2,82,40,30,12,92,250,230,300,60,600,290,50,580,1200,0,"
                          "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                          "0,0,0,0,0,0,0,0,0,0");
}

TEST_F(TeamExport, FixedRecords)
{
    openLeague();
    EXPECT_EQ(ExportTeamsFixed(league, o), 3);
    const std::string all = scratch();
    // Each record is 192 bytes including its CR LF. There are no separators, so a field is found
    // by offset alone.
    ASSERT_EQ(all.size(), 3u * 192);
    const std::string abc = "ABC" "Portvale             " "Otters               " "2"
                            "30 18 9  3  39 " "101 80  60  15  " "120   " "55  10  " "110   " "400  " "2 "
                            "10" "4 1 8 5 2 6 3 1 2 1 12" "1 0 2 6 1 4 2 2 5 "
                            "41   542  3    2    11   9    100  20   " "2 3 " "\r\n";
    EXPECT_EQ(all.substr(0, 192), abc);
    const std::string xyz = all.substr(192, 192);
    EXPECT_EQ(xyz.substr(3, 21), "Lakeshore            ");
    // The cleared division byte is copied as a NUL, not turned into a blank.
    EXPECT_EQ(xyz.substr(45, 1), "\0"s);
    // A cleared GP is written as 0 here, whereas the delimited line leaves that cell empty.
    EXPECT_EQ(xyz.substr(46, 3), "0  ");
    // The two-byte situational fields start at 104, so 110 is the fourth, Road W: no wins less one
    // home win.
    EXPECT_EQ(xyz.substr(110, 2), "-1");
    // No players: "0" and blanks in every total.
    const std::string qq = all.substr(384, 192);
    EXPECT_EQ(qq.substr(0, 3), "QQ ");
    EXPECT_EQ(qq.substr(102, 2), "0 ");
    // Eight totals of five bytes, two of two bytes and the line end make up the last 46 bytes.
    EXPECT_EQ(qq.substr(146, 46), "0    0    0    0    0    0    0    0    0 0 \r\n");

    o.gameStats = false;
    ExportTeamsFixed(league, o);
    const std::string real = scratch().substr(0, 192);
    std::string zeros;
    // These placeholder zeros have the blank first, unlike computed numbers, which start at the
    // left of their field.
    for (int i = 0; i < 21; ++i)
        zeros += " 0";
    EXPECT_EQ(real.substr(104, 42), zeros);
    EXPECT_EQ(real.substr(58, 3), "92 ");
    EXPECT_EQ(real.substr(102, 2), "0 ");  // a computed zero: digit first
}

TEST_F(TeamExport, TotalsNeverWrapAndAreCutInTheFixedRecord)
{
    // Two players of XYZ whose sums pass 255 and 32767.
    for (int i = 0; i < 2; ++i) {
        PlayerRecord p = vkrtest::makePlayer("Bulk", "C\0"s, "1     ", "XYZ");
        PlayerStatBlock s;
        // Twice 200 is 400, too much for one byte, and twice 30000 is 60000, too much for a signed
        // 16-bit number. The totals therefore have to be summed in a wider type than the players'
        // own fields.
        s.setSHG(200);
        s.setSOG(30000);
        p.setGameStats(s);
        fixture.players.push_back(p);
    }
    TeamStatBlock b = fixture.teams[0].GameStats();
    b.setPts(vkrtest::statText("1000", 4));
    b.setW(vkrtest::statText("5", 3));
    fixture.teams[0].setGameStats(b);  // ABC: 5 wins, 12 + 2 of them leading or trailing
    openLeague();
    o.headers = false;
    ExportTeamsDelimited(league, o);
    EXPECT_NE(lines()[1].find(";400;"), std::string::npos) << lines()[1];
    EXPECT_NE(lines()[1].find(";60000;"), std::string::npos);
    EXPECT_NE(lines()[0].find(";1000;"), std::string::npos);
    EXPECT_NE(lines()[0].find(";-9;"), std::string::npos);  // Even 2 W: 5 - 14
    ExportTeamsFixed(league, o);
    const std::string all = scratch();
    // Pts has three bytes, so 1000 keeps its leading digits and loses the last one.
    EXPECT_EQ(all.substr(58, 3), "100");
    EXPECT_EQ(all.substr(138, 2), "-9");
    // Adding 192 skips the ABC record. SHG has two bytes, so 400 is cut to 40, while 60000 just
    // fits the five bytes of SOG.
    EXPECT_EQ(all.substr(192 + 102, 2), "40");
    EXPECT_EQ(all.substr(192 + 146, 5), "60000");
}

TEST_F(TeamExport, DamagedNumberTextsGiveTheirLeadingDigits)
{
    // A points text damaged into "5e9" is 5 points, not five billion.
    TeamStatBlock b = fixture.teams[0].GameStats();
    b.setPts(vkrtest::statText("5e9", 4));
    // No digit comes first, so this reads as 0 and is not taken as a hexadecimal number.
    b.setGF(vkrtest::statText("&HF", 5));
    fixture.teams[0].setGameStats(b);
    openLeague();
    o.headers = false;
    ExportTeamsDelimited(league, o);
    const std::string line = lines()[0];
    std::vector<std::string> cells;
    // The last cell ends at line.size(), which moves at one past it and stops the loop. Comparing
    // with <= keeps a final empty cell.
    for (std::size_t at = 0, next; at <= line.size(); at = next + 1) {
        next = std::min(line.find(';', at), line.size());
        cells.push_back(line.substr(at, next - at));
    }
    // Stops the test here if the line is short, before cells 8 and 9 are read.
    ASSERT_GT(cells.size(), 9u) << line;
    EXPECT_EQ(cells[8], "5") << line;  // Pts
    EXPECT_EQ(cells[9], "0") << line;  // GF
    ExportTeamsFixed(league, o);
    EXPECT_EQ(scratch().substr(58, 3), "5  ");
}

TEST_F(TeamExport, LeagueWithoutTeams)
{
    fixture.teams.clear();
    openLeague();
    EXPECT_EQ(ExportTeamsDelimited(league, o), 0);
    EXPECT_EQ(scratch(), Header50 + "\r\n");
    o.headers = false;
    EXPECT_EQ(ExportTeamsDelimited(league, o), 0);
    // An export with no lines must still create its file, so existence is checked apart from the
    // content.
    EXPECT_TRUE(std::filesystem::exists(dir.file("$$temp$$.TXT")));
    EXPECT_EQ(scratch(), "");
    EXPECT_EQ(ExportTeamsFixed(league, o), 0);
    EXPECT_EQ(scratch(), "");
}

} // namespace
