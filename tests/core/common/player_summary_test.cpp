/*
 * Checks the text of two message boxes: the summary of one player and the table of games that
 * players can give to their other positions. Two sample players, a centre and a goalie, are built
 * in memory and passed either straight to the formatter or through a league written to a temporary
 * directory and opened again. Expected strings are spelled out in full, down to padding, tabs and
 * CRLF, so a change in spacing fails as surely as a wrong number. The reader-based tests must
 * write the league files before opening them, and they address players by record number, which
 * starts at 2 for the first player.
 */
#include "FixtureLeague.h"
#include "TempDir.h"
#include "common/PlayerSummary.h"
#include "common/UsageByPosition.h"

#include <gtest/gtest.h>

using namespace vkr;
using vkrtest::makePlayer;

namespace {

// Takes plain ints so that calls stay short. The casts narrow silently: gp, g, ppg and shg have to
// fit 0 to 255, the other values a signed 16-bit field.
PlayerStatBlock stats(int gp, int g, int a, int pts, int pm, int ppg, int shg)
{
    PlayerStatBlock s;
    s.setGP(static_cast<std::uint8_t>(gp));
    s.setGoals(static_cast<std::uint8_t>(g));
    s.setAssists(static_cast<std::int16_t>(a));
    s.setPoints(static_cast<std::int16_t>(pts));
    s.setPlusMinus(static_cast<std::int16_t>(pm));
    s.setPPG(static_cast<std::uint8_t>(ppg));
    s.setSHG(static_cast<std::uint8_t>(shg));
    return s;
}

// The average and the percentage are passed as text because the record stores them that way; the
// formatter has to turn "2.345" or "1" into a fixed number of decimals.
GoalieStatBlock goalie(const char* gaa, const char* sv, int w, int l, int t, int sho)
{
    GoalieStatBlock g;
    g.setGAAvg(gaa);
    g.setSvPct(sv);
    g.setW(static_cast<std::uint8_t>(w));
    g.setL(static_cast<std::uint8_t>(l));
    g.setT(static_cast<std::uint8_t>(t));
    g.setShO(static_cast<std::uint8_t>(sho));
    return g;
}

PlayerRecord skater()
{
    // The six characters are ranks for C, LW, RW, LD, RD and G in that order, a blank meaning no
    // rank. "12    " makes C the first position and LW the second.
    PlayerRecord p = makePlayer("J. Tessmor", "C", "12    ");
    p.setFirstName("Jon");
    p.setDefenseRating(1, 3);
    p.setRealStats(stats(80, 31, 104, 135, 0, 9, 1));
    p.setGameStats(stats(7, 2, 3, 5, -4, 0, 0));
    // Fatigue is held in seconds: 754 = 12 * 60 + 34, which the box shows as 12:34.
    p.setGameFatigue(754);
    p.setFaceoff(61);
    p.setForecheck(7);
    p.setPenaltyKill(12);
    return p;
}

PlayerRecord keeper()
{
    PlayerRecord p = makePlayer("@Vance", "G", "2    1");
    // The explicit length 5 keeps the two trailing NULs in the string; a plain literal would end
    // at the first one. Together with the leading space they check that the title is trimmed to
    // "Ed".
    p.setFirstName(std::string(" Ed\0\0", 5));
    p.setDefenseRating(6, 9);
    p.setRealStats(stats(55, 0, 0, 0, 0, 0, 0));
    p.setGameStats(stats(3, 0, 0, 0, 0, 0, 0));
    p.setRealGoalie(goalie("2.345", ".912", 30, 15, 8, 4));
    p.setGameGoalie(goalie("12.5", "1", 1, 2, 0, 0));
    return p;
}

} // namespace

TEST(PlayerSummary, SkaterText)
{
    const MessageText box = playerSummary(skater());
    EXPECT_EQ(box.title, "Jon J. Tessmor");
    // A missing digit is padded with two spaces, not one: 80 follows "GP:" after one space, 7
    // after three. A plus/minus of 0 is shown as E, and the defense rating stands in brackets
    // after the first position.
    EXPECT_EQ(box.text, "Position(s):  C (3);  LW\r\n\r\n"
                        "REAL  -  GP: 80    G: 31    A: 104    Pts: 135    +/-:     E    PPG:   9    SHG:   1\r\n"
                        "VESK  -  GP:   7    G:   2    A:     3    Pts:     5    +/-:    -4    PPG:   0    SHG:   0\r\n"
                        "\r\nGame Fatigue: 12:34    Faceoff: 61    Forechk: 7    Pen. Kill: 12");
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::OK);
}

TEST(PlayerSummary, GoalieTextEvenWithSkaterRanks)
{
    const MessageText box = playerSummary(keeper());
    EXPECT_EQ(box.title, "Ed @Vance");
    // Positions are listed by rank, so G (rank 1) comes before C (rank 2) although C is first in
    // storage. 2.345 is rounded to 2.35, "1" is filled out to 1.000, and the fatigue line of
    // skaters is absent.
    EXPECT_EQ(box.text, "Position(s):  G (9);  C\r\n\r\n"
                        "REAL  -  GP: 55    GAA:   2.35    Sv Pct:   .912    W-L-T: 30-15-  8    ShO:   4\r\n"
                        "VESK  -  GP:   3    GAA: 12.50    Sv Pct: 1.000    W-L-T:   1-  2-  0    ShO:   0\r\n");
}

TEST(PlayerSummary, DetailsOfTheSkaterLines)
{
    // Positive values carry a plus sign, and the seconds keep two digits: 60 gives 1:00, and 3599
    // = 59 * 60 + 59 gives 59:59.
    const struct {
        int pm;
        int fatigue;
        const char* pmText;
        const char* fatigueText;
    } cases[] = {{5, 60, "+/-:   +5", "Game Fatigue: 1:00"},
                 {-12, 0, "+/-:  -12", "Game Fatigue: 0:00"},
                 {123, 3599, "+/-: +12", "Game Fatigue: 59:59"}};
    for (auto c : cases) {
        PlayerRecord p = skater();
        p.setRealStats(stats(1, 0, 0, 0, c.pm, 0, 0));
        p.setGameFatigue(static_cast<std::int16_t>(c.fatigue));
        const std::string text = playerSummary(p).text;
        EXPECT_NE(text.find(c.pmText), std::string::npos) << c.pm << ": " << text;
        EXPECT_NE(text.find(c.fatigueText), std::string::npos) << c.fatigue << ": " << text;
    }
}

TEST(PlayerSummary, PlayerWithoutRanksDoesNotFail)
{
    const std::string skaterText = playerSummary(makePlayer("Blank", "RW", "      ")).text;
    // Sixteen characters cover the heading and two line ends, which shows that nothing is listed
    // between them.
    EXPECT_EQ(skaterText.substr(0, 16), "Position(s):\r\n\r\n");
    EXPECT_NE(skaterText.find("Game Fatigue"), std::string::npos);
    // With no ranks at all the goalie lines still appear, so the layout follows the player's
    // position and not the rank of G.
    const std::string goalieText = playerSummary(makePlayer("Blank", "G", "      ")).text;
    EXPECT_NE(goalieText.find("GAA:"), std::string::npos);
}

TEST(PlayerSummary, ReadFromTheLeagueFile)
{
    vkrtest::TempDir dir;
    vkrtest::writeFixtureLeague(dir.path(), {TeamRecord()}, {skater(), keeper()});
    League league;
    league.open(dir.path());
    // Record 2 is the skater and 3 the keeper. Record 4 is past the last player and 0 is no
    // record; both give an empty result instead of an exception.
    EXPECT_EQ(ShowPlayerSummary(playerReader(league), 3), playerSummary(keeper()));
    EXPECT_EQ(ShowPlayerSummary(playerReader(league), 4), std::nullopt);
    EXPECT_EQ(ShowPlayerSummary(playerReader(league), 0), std::nullopt);
}

TEST(UsageByPosition, TableText)
{
    vkrtest::TempDir dir;
    PlayerRecord wing = makePlayer("Wing", "LW", "21 3  ");  // also C and LD
    wing.setRealStats(stats(55, 0, 0, 0, 0, 0, 0));
    wing.setGameStats(stats(60, 0, 0, 0, 0, 0, 0));
    PlayerRecord rookie = makePlayer("Kid", "RD", "    1 ");
    rookie.setRealStats(stats(19, 0, 0, 0, 0, 0, 0));
    // Has 80 games but no rank, so he must add nothing to the table, not even to the C row.
    PlayerRecord none = makePlayer("None", "C", "      ");
    none.setRealStats(stats(80, 0, 0, 0, 0, 0, 0));
    vkrtest::writeFixtureLeague(dir.path(), {TeamRecord()}, {keeper(), wing, rookie, none});
    League league;
    league.open(dir.path());
    // Record 3 is listed twice and 99 does not exist. The LW row still shows 55 and not 110, so a
    // repeated player counts once and an unknown number is skipped.
    const std::vector<int> players = {2, 3, 4, 5, 3, 99};

    const std::string head = "    \t\t        Games Available to Other Positions\r\n\r\n"
                             "    \t   GP\t      C\t   LW\t   RW\t    LD\t   RD\r\n"
                             "    \t   -----\t    ----\t   -----\t   -----\t    ----\t   -----\r\n";
    const std::string dash = "       -";
    // A row belongs to the players' first position: the GP cell, then one cell per column, with a
    // dash where row and column are the same position. G has a row but no column, hence no dash.
    auto row = [&](const char* pos, std::vector<std::string> cells) {
        std::string s = pos;
        for (const auto& c : cells)
            s += "\t" + c;
        return s + "\r\n";
    };
    const std::string zero = "      0";
    const struct {
        bool remaining, tSwitch;
        const char* title;
        std::string text;
    } cases[] = {
        {false, false, "Total Allowed Usage by Position",
         head + row("C", {zero, dash, zero, zero, zero, zero}) + row("LW", {"    55", "    55", dash, zero, "    55", zero})
             + row("RW", {zero, zero, zero, dash, zero, zero}) + row("LD", {zero, zero, zero, zero, dash, zero})
             + row("RD", {"    19", zero, zero, zero, zero, dash}) + row("G", {"    55", "    55", zero, zero, zero, zero})},
        // "/T": the goalie's 55 become 57, the wing's 56, the rookie keeps 19.
        {false, true, "Total Allowed Usage by Position",
         head + row("C", {zero, dash, zero, zero, zero, zero}) + row("LW", {"    56", "    56", dash, zero, "    56", zero})
             + row("RW", {zero, zero, zero, dash, zero, zero}) + row("LD", {zero, zero, zero, zero, dash, zero})
             + row("RD", {"    19", zero, zero, zero, zero, dash}) + row("G", {"    57", "    57", zero, zero, zero, zero})},
        // Remaining: the wing played more than he has, so he gives 0.
        {true, false, "Remaining Usage by Position",
         head + row("C", {zero, dash, zero, zero, zero, zero}) + row("LW", {zero, zero, dash, zero, zero, zero})
             + row("RW", {zero, zero, zero, dash, zero, zero}) + row("LD", {zero, zero, zero, zero, dash, zero})
             + row("RD", {"    19", zero, zero, zero, zero, dash}) + row("G", {"    52", "    52", zero, zero, zero, zero})},
    };
    for (const auto& c : cases) {
        const MessageText box = ShowUsageByPosition(playerReader(league), players, c.remaining, c.tSwitch);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, c.text) << c.remaining << c.tSwitch;
    }
}

TEST(UsageByPosition, SwitchIsTheWholeCommandLine)
{
    // The match ignores case but must cover the entire string, so a further switch after /T turns
    // it off.
    EXPECT_TRUE(isUsageSwitch("/T"));
    EXPECT_TRUE(isUsageSwitch("/t"));
    EXPECT_FALSE(isUsageSwitch("/T /X"));
    EXPECT_FALSE(isUsageSwitch(""));
}
