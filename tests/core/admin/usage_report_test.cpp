// The usage report's figures and cell texts, computed over hand-made players.
#include "admin/UsageReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace vkr;

namespace {

// `ranks` holds one character for each of the six position slots, a blank meaning no rank. With
// fewer than five characters the substr in the loop would throw.
PlayerRecord player(int realGP, int leagueGP, const std::string& position = "C ", const std::string& ranks = "1     ")
{
    PlayerRecord p;
    auto real = p.RealStats();
    // The cast keeps only eight bits, so game counts above 255 would wrap.
    real.setGP(static_cast<std::uint8_t>(realGP));
    p.setRealStats(real);
    auto game = p.GameStats();
    game.setGP(static_cast<std::uint8_t>(leagueGP));
    p.setGameStats(game);
    p.setPosition(position);
    for (int i = 1; i <= 6; ++i)
        p.setPosRank(i, ranks.substr(static_cast<std::size_t>(i - 1), 1));
    return p;
}

PlayerReader readerOf(const std::map<int, PlayerRecord>& players)
{
    // The map is captured by value, because the tests pass temporaries that are gone before
    // CalcUsage calls the reader.
    return [players](int recNo) -> std::optional<PlayerRecord> {
        auto it = players.find(recNo);
        if (it == players.end())
            return std::nullopt;
        return it->second;
    };
}

// An empty factor stands for automatic proration from the two season lengths; any other text also
// sets the flag that makes the given factor count.
UsageInputs inputs(const std::string& team, const std::string& vesk, const std::string& real,
                   const std::string& factor = "")
{
    return UsageInputs{team, vesk, real, !factor.empty(), factor};
}

} // namespace

TEST(UsageReport, FactorIsTheLengthsQuotientInSinglePrecision)
{
    const float f = usageFactor(inputs("41", "60", "82"));
    // The quotient is taken in double and then rounded to float, and the result has to be exactly
    // equal, not just close.
    EXPECT_EQ(f, static_cast<float>(60.0 / 82.0));
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(f));
    EXPECT_STREQ(text, "0.7317073");
    // The given factor replaces the quotient, so 60 and 82 no longer matter.
    EXPECT_EQ(usageFactor(inputs("41", "60", "82", "1.50")), 1.5f);
    // A real season of 0 games prorates to nothing rather than dividing by it.
    EXPECT_EQ(usageFactor(inputs("41", "60", "0")), 0.0f);
    // An empty length is treated like 0.
    EXPECT_EQ(usageFactor(inputs("41", "60", "")), 0.0f);
}

struct UsageCase {
    const char* name;
    UsageInputs in;
    int realGP;
    int leagueGP;
    UsageRow expect; // columns 2 to 7 checked; 0 and 1 left empty here
};

TEST(UsageReport, RowFiguresAndTheirTexts)
{
    // The first case traced: 41 real games * 60 / 82 give 30, and 20 played are 66.67 percent of
    // that. After 41 of 60 team games 30 * 41 / 60 = 20.5 are expected, shown as 20, so the player
    // is even, "E". The second case expects 31 * 30 / 60 = 15.5, shown as 16: halves go to the
    // even number. In the third, 82 * 1.5 = 123 is cut to the 60 games of the season. An allowance
    // of 0 turns the last three columns into N/A.
    const UsageCase cases[] = {
        {"automatic 60 of 82, paced exactly", inputs("41", "60", "82"), 41, 20,
         {"", "", "41 ", "30 ", "20   ", "66.67 ", "20 ", "E  "}},
        {"expected 15.5 rounds to the even 16", inputs("30", "60", "82", "1.00"), 31, 10,
         {"", "", "31 ", "31 ", "10   ", "32.26 ", "16 ", "-6  "}},
        {"capped at the season length", inputs("10", "60", "82", "1.50"), 82, 5,
         {"", "", "82 ", "60 ", "5   ", "8.33 ", "10 ", "-5  "}},
        {"no real games", inputs("41", "60", "82"), 0, 3, {"", "", "0 ", "0 ", "3   ", "N/A ", "N/A ", "N/A  "}},
        {"a half game rounds to 0", inputs("41", "60", "82", "0.50"), 1, 0,
         {"", "", "1 ", "0 ", "0   ", "N/A ", "N/A ", "N/A  "}},
        {"ahead of pace", inputs("60", "60", "82", "1.00"), 30, 33,
         {"", "", "30 ", "30 ", "33   ", "110.00 ", "30 ", "+3  "}},
        {"real season of 0", inputs("41", "60", "0"), 82, 41, {"", "", "82 ", "0 ", "41   ", "N/A ", "N/A ", "N/A  "}},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Record number 2 ties the roster entry to the player in the reader.
        const auto rows = CalcUsage(readerOf({{2, player(c.realGP, c.leagueGP)}}), {{2, "Smith, J."}}, c.in);
        ASSERT_EQ(rows.size(), 1u);
        for (int col = 2; col < UsageColumnCount; ++col)
            EXPECT_EQ(rows[0][static_cast<std::size_t>(col)], c.expect[static_cast<std::size_t>(col)]) << "column " << col;
    }
}

TEST(UsageReport, NameAndPositionsFollowTheRosterOrder)
{
    // The explicit length keeps the NUL in the goalie's position code, which comes out as the
    // blank in "g ". For the LD the own position stands first; the other ranked ones follow in
    // slot order, c, rd, g, although their ranks are 4, 3 and 2.
    const auto read = readerOf({{2, player(10, 5, "C ", "12    ")}, {3, player(10, 5, std::string("G\0", 2), "     1")},
                                {4, player(10, 5, "LD", "4  132")}});
    // The roster order 4, 2, 3 differs from the map's order by number, so rows sorted by record
    // number would fail.
    const auto rows = CalcUsage(read, {{4, "Brown"}, {2, "Adams"}, {3, "Chu"}}, inputs("41", "82", "82"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], " Brown");
    EXPECT_EQ(rows[0][1], "ld c rd g");
    EXPECT_EQ(rows[1][0], " Adams");
    EXPECT_EQ(rows[1][1], "c lw");
    EXPECT_EQ(rows[2][1], "g ");
}

TEST(UsageReport, EmptyRosterLeavesOneEmptyRow)
{
    const auto rows = CalcUsage(readerOf({}), {}, inputs("41", "82", "82"));
    // Callers can count on at least one row, even when there is no player to show.
    ASSERT_EQ(rows.size(), 1u);
    for (const std::string& cell : rows[0])
        EXPECT_EQ(cell, "");
}

TEST(UsageReport, NumberThatNamesNoPlayerReadsAsNoGames)
{
    // The reader returns nullopt for 99. The row is kept under its roster name and counts 0 games,
    // which leads to the same N/A as a player without real games.
    const auto rows = CalcUsage(readerOf({}), {{99, "Gone"}}, inputs("41", "82", "82"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], " Gone");
    EXPECT_EQ(rows[0][2], "0 ");
    EXPECT_EQ(rows[0][5], "N/A ");
}

TEST(UsageReport, SeasonCompleted)
{
    // 41 / 60 is 68.333 percent, cut to two decimals.
    EXPECT_EQ(seasonCompletedText("41", "60"), "68.33");
    EXPECT_EQ(seasonCompletedText("0", "82"), "0.00");
    EXPECT_EQ(seasonCompletedText("41", ""), "N/A");
    EXPECT_EQ(seasonCompletedText("41", "0"), "N/A");
    // The zero is recognised by its value and not by its text, so "000" does not lead to a
    // division either.
    EXPECT_EQ(seasonCompletedText("41", "000"), "N/A");
}

TEST(UsageReport, NumericText)
{
    // A leading blank, a sign and a missing digit on one side of the point are all accepted.
    for (const char* yes : {"1.00", "1", ".5", "1.", " 2", "-1.5"})
        EXPECT_TRUE(isNumericText(yes)) << yes;
    // What the factor is read with (readNumber) stops at a trailing blank or
    // an exponent, so neither is a number.
    for (const char* no : {"", ".", "1.2.3", "abc", "1a", "e5", "1e", " 2 ", "1e2"})
        EXPECT_FALSE(isNumericText(no)) << no;
}
