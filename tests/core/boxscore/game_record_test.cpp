/*
 * Pins the byte layout of a game record and the exact text of the box score and game list helpers.
 * The record tests start from randomRecord and set two views against each other: the named block
 * accessors, and raw reads at offsets written out as sums. The text tests compare against literal
 * strings, so widths, cuts and padding are fixed to the character. No test uses state left by
 * another.
 */
#include "GameFixtures.h"

#include "boxscore/BoxText.h"
#include "boxscore/GameList.h"

#include <gtest/gtest.h>

using vkr::GameRecord;

// The visitor slots end at 13450 + 350 * 20 = 20450, and the 80 reserved bytes there bring the
// record to 20530.
static_assert(GameRecord::Size == 20530);
static_assert(vkr::PeriodStatBlock::Size == 168 && vkr::GoalEventBlock::Size == 14);
static_assert(vkr::PenaltyEventBlock::Size == 14 && vkr::GamePlayerBlock::Size == 350);

TEST(GameRecord, BlocksReadAndWriteBackTheSameBytes)
{
    const auto original = vkrtest::randomRecord<GameRecord>(7);
    GameRecord g = original;
    // Every embedded block taken out and put back leaves every byte, reserved
    // areas included, where it was.
    g.setHomeTeam(g.HomeTeam());
    g.setVisitorTeam(g.VisitorTeam());
    for (int k = 1; k <= 4; ++k)
        g.setPeriods(k, g.Periods(k));
    for (int e = 1; e <= 100; ++e) {
        g.setGoals(e, g.Goals(e));
        g.setPenalties(e, g.Penalties(e));
    }
    for (int s = 0; s < vkr::GameSlots; ++s) {
        // The player sits inside the slot block, so two levels are copied out and put back, the
        // inner one first.
        auto h = g.HomePlayers(s);
        h.setPlayer(h.Player());
        g.setHomePlayers(s, h);
        g.setVisitorPlayers(s, g.VisitorPlayers(s));
    }
    EXPECT_EQ(g, original);
}

TEST(GameRecord, FieldsSitAtTheirOffsets)
{
    const auto g = vkrtest::randomRecord<GameRecord>(8);
    EXPECT_EQ(g.NumGoals(), g.i16(1558));
    EXPECT_EQ(g.NumPenalties(), g.i16(2960));
    EXPECT_EQ(g.Goals(3).Assist2(), g.i16(1560 + 14 * 2 + 10));
    EXPECT_EQ(g.Penalties(100).Majors(), g.u8(2962 + 14 * 99 + 8));
    // Period 4, visitor slot 19 is the last figure of the period blocks: 886 + 504 + 128 + 38 =
    // 1556, right before NumGoals at 1558.
    EXPECT_EQ(g.Periods(4).VisitorShotsFaced(19), g.i16(886 + 168 * 3 + 128 + 38));
    EXPECT_EQ(g.Periods(2).HomeGoalsAllowed(0), g.i16(886 + 168 + 4));
    EXPECT_EQ(g.HomeTeam().code3(), g.text(4718 + 42, 3));
    EXPECT_EQ(g.VisitorTeam().TimeDefZone(), g.i16(5584 + 144));
    EXPECT_EQ(g.HomePlayers(0).Player().LastName(), g.text(6450, 15));
    EXPECT_EQ(g.VisitorPlayers(19).Player().FirstName(), g.text(13450 + 350 * 19 + 15, 13));
    EXPECT_EQ(g.VisitorPlayers(19).ShO(), g.u8(13450 + 350 * 19 + 319));
    EXPECT_EQ(g.Reserved20450(), g.text(20450, 80));
    EXPECT_THROW(g.HomePlayers(20), std::out_of_range);
    EXPECT_THROW(g.Periods(1).HomeShotsFaced(-1), std::out_of_range);
}

TEST(BoxText, ColumnHelpers)
{
    // The left margin is half the spare width rounded down, (79 - 12) / 2 = 33, and nothing is
    // added on the right.
    EXPECT_EQ(vkr::CenterText("GAME SUMMARY", 79), std::string(33, ' ') + "GAME SUMMARY");
    EXPECT_EQ(vkr::CenterText("AB", 7), "  AB");
    EXPECT_EQ(vkr::CenterText("ABCD", 3), "ABCD");
    EXPECT_EQ(vkr::CenterText("ABCDEF", 2), "ABCDEF");

    EXPECT_EQ(vkr::FitText("ABCDE", 3), "ABC");
    EXPECT_EQ(vkr::FitText("AB", 4), "AB  ");
    EXPECT_EQ(vkr::FitText("", 2), "  ");
    EXPECT_EQ(vkr::FitText("ABC", 3), "ABC");
    EXPECT_EQ(vkr::FitText("ABC", -1), "");

    // Text too long for its width loses characters on the left, so 123 in 2 gives "23" and -12 in
    // 2 loses its sign.
    const struct {
        std::int16_t value;
        int width;
        const char* want;
    } right[] = {{7, 3, "  7"}, {0, 2, " 0"}, {12, 2, "12"}, {123, 2, "23"}, {150, 2, "50"},
                 {-5, 3, " -5"}, {-12, 2, "12"}, {99, 0, ""}, {-32768, 7, " -32768"}};
    for (const auto& c : right)
        EXPECT_EQ(vkr::RightAlign(c.value, c.width), c.want) << c.value << " in " << c.width;
}

TEST(GameList, LinesPutTheCaptionAtCharacter19)
{
    const std::string caption40 = "Game 12 of the regular season, at home!!"; // 40 characters
    const struct {
        int v, h;
        const char* score;
    } cases[] = {
        {3, 2, "ABC 3 @ DEF 2  "},
        {10, 11, "ABC 10 @ DEF 11"},
        {-1, 2, "ABC-1 @ DEF 2  "},
        {100, 0, "ABC 100 @ DEF 0"}, // 15 characters still
        {100, 100, "ABC 100 @ DEF 100"}, // longer: kept whole
    };
    // The score part is padded to 15 characters and three blanks follow, so the caption starts at
    // character 19. A 17-character score is not cut and moves the caption to 21.
    for (const auto& c : cases) {
        const GameRecord g = vkrtest::makeGame(1, "ABC", c.v, "DEF", c.h, caption40);
        EXPECT_EQ(vkr::GameListLine(g), std::string(c.score) + "   " + caption40);
    }
    // A caption of three letters and NULs is carried as stored.
    GameRecord g = vkrtest::makeGame(2);
    g.setCaption("G12");
    EXPECT_EQ(vkr::GameListLine(g), "ABC 3 @ DEF 2     G12" + std::string(37, '\0'));
    EXPECT_EQ(vkr::GameScorePart(g), "ABC 3 @ DEF 2");
}
