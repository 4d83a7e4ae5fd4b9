// The delimited and fixed-width player exports, byte for byte.

#include "ExportTest.h"

#include "stats/ExportError.h"
#include "stats/StatsExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace vkr;
using namespace std::string_literals;

namespace {

// The heading line holds 59 names with 58 separators and none after the last, unlike the record
// lines, which close their last field too.
const std::string Header59 =
    "Name;Short Name;Team;ShotPct;SOGPlus;Pos;Other Pos;Rook;GP;Goals;Asst;Pts;SOG;FOW;FOL;PPG;SHG;GWG;GTG;"
    "PIM;Mins;+/-;Pas C;Pas I;Cor W;Cor L;Ft W;Ft L;Ft D;Hits;Blks;Saves;Gls A;GAA;W;L;T;EN;ShO;Sv Pct;Sh Fat;"
    "Gm Fat;Inj Rt;Skate;Pass;Fchk;Phys;Int;Clr;Rock;Kill;Blk;FO;Speed;C;LW;RW;LD;RD";
// Record 2 with the game-league blocks, after its name.
const std::string TessmorStats = "J. Tessmor;ABC;23;4;C;RW;Y;10;5;7;12;40;3;2;1;2;1;0;14;250;+7;100;20;11;9;1;0;0;55;12;"
                                 "0;0;;0;0;0;0;0;;45;1:35;3;5;4;3;2;1;6;7;8;9;10;11;5;4;3;2;1;";
// The export keeps the NULs that fill the first name to 13 characters: 5 letters and 8 NULs here,
// 3 and 10 for Ode below.
const std::string TessmorName = "Tessmor, Arlen"s + std::string(8, '\0');

class PlayerExport : public ExportTest {
protected:
    void SetUp() override { openLeague(); }
};

TEST_F(PlayerExport, DelimitedHeaderAndLines)
{
    // The returned count is of players, so the heading line makes six lines out of five.
    EXPECT_EQ(ExportPlayersDelimited(league, o), 5);
    const auto l = lines();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], Header59);
    EXPECT_EQ(l[1], TessmorName + ";" + TessmorStats);
    // The pool goalie: an empty team, his stored averages cleaned, 0:05.
    EXPECT_EQ(l[2], "Brannock, Ode"s + std::string(10, '\0')
                        + ";Brannock;;0;0;G;;;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"
                          "300;25;2.5;9;4;1;1;2;0.9105;0;0:05;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
    // Starts at 1 to pass over the heading. Each record ends in a separator, so its 59 fields give
    // 59 of them.
    for (std::size_t i = 1; i < l.size(); ++i)
        EXPECT_EQ(std::count(l[i].begin(), l[i].end(), ';'), 59) << i;
    // This player's plus/minus and 600 seconds appear in full here; the fixed-width record has
    // room only for +12 and 10.
    EXPECT_NE(l[3].find(";+125;"), std::string::npos);
    EXPECT_NE(l[3].find(";10:00;"), std::string::npos);
    EXPECT_EQ(scratch().substr(scratch().size() - 2), "\r\n");
}

TEST_F(PlayerExport, CommaQuotesOnlyTheName)
{
    o.separator = ',';
    o.headers = false;
    ExportPlayersDelimited(league, o);
    std::string stats = TessmorStats;
    std::replace(stats.begin(), stats.end(), ';', ',');
    // The name holds a comma of its own, so it must be quoted to stay one field. The NULs stay
    // inside the quotes, and the other fields change only their separator.
    EXPECT_EQ(lines()[0], "\"" + TessmorName + "\"," + stats);
}

TEST_F(PlayerExport, RealStatisticsAndTheRatingColumns)
{
    o.gameStats = false;
    o.tSwitch = true;
    o.separator = '|';
    ExportPlayersDelimited(league, o);
    const auto l = lines();
    EXPECT_TRUE(l[0].ends_with("|RD|On Goal|Wide|Deflect|Defend|Sv/Reb|Sv/Hold|Sv/Clr|Goal")) << l[0];
    // The 59 separators of the plain record plus one for each of the eight added columns.
    EXPECT_EQ(std::count(l[1].begin(), l[1].end(), '|'), 67);
    EXPECT_NE(l[1].find("|80|0|0|0|"), std::string::npos) << l[1];  // GP of the real season
    EXPECT_NE(l[1].find("|-3|"), std::string::npos);
    // The 1 before the first blank is the last rating, RD. The eight added values follow, each set
    // to two characters with a leading blank.
    EXPECT_TRUE(l[1].ends_with("|1| 1| 2| 3| 4| 5| 6| 7| 8|")) << l[1];
    // The eight come from the real-life blocks whatever is chosen.
    o.gameStats = true;
    ExportPlayersDelimited(league, o);
    EXPECT_TRUE(lines()[1].ends_with("|1| 1| 2| 3| 4| 5| 6| 7| 8|"));
}

TEST_F(PlayerExport, SelectionOfATeamOrThePool)
{
    o.allPlayers = false;
    o.headers = false;
    struct Case {
        std::string text;
        bool pool;
        int count;
        std::string firstName;
    };
    // Codes are compared by exact bytes, case included, after the typed text is brought to three
    // characters. The pool flag selects by the stored code's first byte instead of by the text.
    const Case cases[] = {
        {"ABC", false, 2, "Tessmor"},     // "abc" is another team
        {"XYZ", false, 1, "Oyelaran"},
        {"pool", true, 1, "Brannock"},    // every code beginning with NUL
        {"QQ", false, 0, ""},             // blank-padded: matches no stored "QQ\0"
        {"ABCD", false, 2, "Tessmor"},    // cut to three
    };
    for (const auto& c : cases) {
        o.teamText = c.text;
        o.pool = c.pool;
        EXPECT_EQ(ExportPlayersDelimited(league, o), c.count) << c.text;
        EXPECT_EQ(lines().size(), static_cast<std::size_t>(c.count)) << c.text;
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // line begins with the name. A selection that matches nobody is no error: it returns 0 and
        // leaves an empty file.
        if (c.count > 0)
            EXPECT_EQ(lines()[0].rfind(c.firstName, 0), 0u) << c.text;
        else
            EXPECT_EQ(scratch(), "") << c.text;
        // The same options drive the fixed export, which must pick the same players. Its size is a
        // plain multiple of 180, since it has no heading line.
        EXPECT_EQ(ExportPlayersFixed(league, o), c.count) << c.text;
        EXPECT_EQ(scratch().size(), 180u * static_cast<std::size_t>(c.count)) << c.text;
    }
}

TEST_F(PlayerExport, FixedRecordsWithTheirCuts)
{
    o.separator = ',';  // ignored, as are the headers
    EXPECT_EQ(ExportPlayersFixed(league, o), 5);
    const std::string all = scratch();
    ASSERT_EQ(all.size(), 5u * 180);
    for (std::size_t r = 0; r < 5; ++r)
        EXPECT_EQ(all.substr(r * 180 + 178, 2), "\r\n") << r;
    // Fields stand at set columns without separators: the name takes 30, the short name 15 and the
    // team 3. ShotPct, SOGPlus and Rook are left out. Game fatigue of 1:35 shows only its minute,
    // and each rating gets one character, so 10 and 11 both end up as 1.
    const std::string tessmor = TessmorName + std::string(8, ' ') + "J. Tessmor     " + "ABC" + "C " + "RW         "
                                + "10" + "5  " + "7  " + "12 " + "40  " + "3   " + "2   " + "1 " + "2 " + "1 " + "0 "
                                + "14 " + "250 " + "+7 " + "100 " + "20  " + "11 " + "9  " + "1 " + "0 " + "0 " + "55  "
                                + "12 " + "0   " + "0  " + "    " + "0 0 0 0 0 " + "     " + "45 " + "1 " + "3 "
                                + "54321678911" + "54321" + "\r\n";
    EXPECT_EQ(all.substr(0, 180), tessmor);
    // NULs out of the stored averages before the cut, blanks kept.
    const std::string brannock = all.substr(180, 180);
    // A pool player's team is written as blanks, so the columns after it keep their places.
    EXPECT_EQ(brannock.substr(45, 3), "   ");
    EXPECT_EQ(brannock.substr(136, 4), "2.5 ");
    // The stored 0.9105 loses its last digit to the five-character field.
    EXPECT_EQ(brannock.substr(150, 5), "0.910");
    EXPECT_EQ(brannock.substr(158, 2), "0 ");
    const std::string oyelaran = all.substr(360, 180);
    EXPECT_EQ(oyelaran.substr(50, 11), "C LW RW LD ");
    // The value is +125, cut to the three characters of its field.
    EXPECT_EQ(oyelaran.substr(99, 3), "+12");
    EXPECT_EQ(oyelaran.substr(158, 2), "10");  // 600 seconds: ten minutes
}

TEST_F(PlayerExport, StaleScratchFileIsReplaced)
{
    // The old file is longer than the new one, so writing over it without emptying it first would
    // leave 4820 bytes of x behind the single record.
    vkrtest::writeAll(dir.file("$$temp$$.TXT"), std::string(5000, 'x'));
    o.allPlayers = false;
    o.teamText = "XYZ";
    o.headers = false;
    ExportPlayersFixed(league, o);
    EXPECT_EQ(scratch().size(), 180u);
}

TEST_F(PlayerExport, FailuresLeaveNoScratchFile)
{
    // The scratch file's name is taken by a folder that cannot be deleted.
    std::filesystem::create_directory(dir.file("$$temp$$.TXT"));
    // A file inside keeps the folder from being deleted as an empty one.
    vkrtest::writeAll(dir.file("$$temp$$.TXT/keep"), "x");
    try {
        ExportPlayersDelimited(league, o);
        FAIL() << "no error";
    } catch (const ExportError& e) {
        EXPECT_NE(e.code(), 0);
        EXPECT_STRNE(e.what(), "");
    }
    // The name must be free again, or the exports below would fail for the first reason and not
    // for the short player file.
    std::filesystem::remove_all(dir.file("$$temp$$.TXT"));

    // The player file loses its records while the league is open.
    std::filesystem::resize_file(dir.file("PLAYERV2.DAT"), 262 * 2);
    // The league was opened with five players, but the file now ends after 524 bytes, so the
    // failure comes from reading the players. The scratch file must be gone afterwards as well.
    EXPECT_THROW(ExportPlayersFixed(league, o), ExportError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("$$temp$$.TXT")));
    EXPECT_THROW(ExportTeamsDelimited(league, o), ExportError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("$$temp$$.TXT")));
}

} // namespace
