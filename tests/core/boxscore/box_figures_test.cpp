/*
 * Checks the small building blocks of the box scores: figures turned into text, columns of fixed
 * width, line breaking and the order of penalties. The text functions are held against literal
 * results, and where two ways of writing a column exist they are also held against each other. The
 * penalty tests build a game from a short list of calls and mark each event with its recorded
 * position; after sorting, the marks are read back, which shows the new order even where two calls
 * are otherwise equal. Counts and ranges beyond the record are tried as well.
 */
#include "boxscore/BoxFigures.h"
#include "boxscore/BoxText.h"
#include "boxscore/PenaltyOrder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using vkr::GameRecord;

TEST(BoxFigures, MinSecPercentAndGameMinutes)
{
    // Minutes are not carried into hours, so 7200 seconds read 120:00, and a negative time gets
    // one sign in front of the whole: -65 is -01:05.
    for (auto [t, text] : std::vector<std::tuple<long long, const char*>>{
             {0, "00:00"}, {65, "01:05"}, {599, "09:59"}, {7200, "120:00"}, {-65, "-01:05"}})
        EXPECT_EQ(vkr::MinSec(t), text) << t;
    // The second argument is the other part and not the whole: 2 and 1 give 2/3, 66.7. 1 and 15
    // give exactly 6.25, which must round up to 6.3. A sum of zero, as in 0 and 0 or 5 and -5,
    // gives 0.0 instead of a division by zero.
    for (auto [a, b, text] : std::vector<std::tuple<long long, long long, const char*>>{
             {60, 40, " 60.0"}, {40, 60, " 40.0"}, {2, 1, " 66.7"}, {1, 0, "100.0"},
             {0, 5, "  0.0"}, {1, 15, "  6.3"}, {0, 0, "  0.0"}, {5, -5, "  0.0"}})
        EXPECT_EQ(vkr::Percent(a, b), text) << a << "/" << b;
    // Minutes round to the nearest, and a half goes to the even number: 3630 seconds are 60.5 and
    // give 60, 3690 are 61.5 and give 62. Overtime starts with the first second past 3600, even
    // where the minutes still read 60.
    for (auto [s, m, ot] : std::vector<std::tuple<long long, long long, bool>>{
             {3600, 60, false}, {3601, 60, true}, {3630, 60, true}, {3690, 62, true}, {0, 0, false}})
    {
        EXPECT_EQ(vkr::GameMinutes(s), m) << s;
        EXPECT_EQ(vkr::IsOvertime(s), ot) << s;
    }
}

// A number too wide for its column loses characters on the left, the sign included: 150 in two
// places is 50, and -12 is 12.
TEST(BoxFigures, RightAlignTakesWideSums)
{
    EXPECT_EQ(vkr::RightAlign(7, 3), "  7");
    EXPECT_EQ(vkr::RightAlign(150, 2), "50");
    EXPECT_EQ(vkr::RightAlign(-12, 2), "12");
    EXPECT_EQ(vkr::RightAlign(40000, 4), "0000");
    EXPECT_EQ(vkr::RightAlign(655340, 3), "340");
}

// The columns are written in place into a text that already holds some:
// what is there stays, and the column is exactly width long.
TEST(BoxFigures, ColumnsAppendExactlyTheirWidth)
{
    struct Right {
        long long value;
        int width;
        const char* text;
    };
    // Widths of 0 or less append nothing. LLONG_MIN is here because its positive counterpart does
    // not fit in a long long, so its digits cannot be had by simply negating it.
    for (const Right& c : {Right{0, 0, ""}, Right{5, -3, ""}, Right{-5, 2, "-5"}, Right{-5, 1, "5"},
                           Right{LLONG_MIN, 20, "-9223372036854775808"}, Right{LLONG_MIN, 3, "808"},
                           Right{LLONG_MAX, 4, "5807"}}) {
        std::string out = "ab";
        vkr::appendRight(out, c.value, c.width);
        EXPECT_EQ(out, "ab" + std::string(c.text)) << c.value << " in " << c.width;
    }
    std::string wide = "ab";
    vkr::appendRight(wide, 42, 70);
    EXPECT_EQ(wide, "ab" + std::string(67, ' ') + " 42");

    struct Fit {
        std::string field;
        int width;
        const char* text;
    };
    // NULs are dropped first, and then the text is cut or filled with blanks, so a NUL does not
    // use up a place. The strings are made with an explicit length, as a plain literal would end
    // at the first NUL.
    for (const Fit& c : {Fit{std::string("AB\0C", 4), 4, "ABC "}, Fit{std::string("\0\0ABCDE", 7), 3, "ABC"},
                         Fit{"", 2, "  "}, Fit{"ABC", 0, ""}, Fit{"ABC", -1, ""},
                         Fit{std::string("A\0B", 3), 70, nullptr}}) {
        std::string out = "ab";
        vkr::appendFitWithoutNuls(out, c.field, c.width);
        // The one case without a text is A, NUL, B in 70 places: two letters and 68 blanks.
        const std::string want = c.text ? c.text : "AB" + std::string(68, ' ');
        EXPECT_EQ(out, "ab" + want) << c.width;
        std::string plain = "ab";
        vkr::appendFit(plain, vkr::NameText(c.field), c.width);
        EXPECT_EQ(plain, out) << "the same as fitting the name text, width " << c.width;
    }
}

// A line built in a ColumnLine reads as the same columns appended one by one,
// whatever the values and widths, and whatever the line's length: a long one
// goes out in parts, in order.
TEST(BoxFigures, ColumnLineWritesWhatTheColumnsWrite)
{
    const std::vector<std::pair<long long, int>> rights = {
        {0, 2},  {7, 2},   {9, 3},    {10, 2},        {42, 2},  {99, 4},  {100, 3}, {150, 2},    {-1, 2},
        {-5, 1}, {7, 1},   {42, 1},   {5, 0},         {5, -3},  {40000, 4}, {LLONG_MIN, 3},     {LLONG_MAX, 20},
        {42, 70}, {3, 128}, {3, 129}, {-12, 2}};
    const std::vector<std::pair<std::string, int>> names = {
        {std::string("AB\0C", 4), 4}, {"LONGERNAMETHANTHECOLUMN", 12}, {"", 2}, {"A", 0}, {"B", 140}};
    // One round is 541 characters: 158 of names, 381 of numbers and the line end. Nine rounds make
    // 4869.
    for (int repeat : {1, 9}) { // nine rounds make a line longer than the buffer
        std::string expected = "ab", built = "ab";
        vkr::ColumnLine line(built);
        for (int r = 0; r < repeat; ++r) {
            for (const auto& [field, width] : names) {
                vkr::appendFitWithoutNuls(expected, field, width);
                line.fitWithoutNuls(field, width);
            }
            for (const auto& [value, width] : rights) {
                vkr::appendRight(expected, value, width);
                line.right(value, width);
            }
            expected += "\r\n";
            line.text("\r\n");
        }
        // Needed before the comparison: what the line still holds reaches built here.
        line.end();
        EXPECT_EQ(built, expected) << repeat;
    }
}

// The call returns the first line and leaves the rest in its argument; the blank at the break
// belongs to neither. A blank at place 81 still counts, since the 80 characters before it fit.
// With no blank that early the text is cut hard at 80, so 81 y's leave one y for the next line.
TEST(BoxFigures, MaxEightyCharsCutsAtTheLastBlankWithin81)
{
    struct Case {
        std::string paragraph, line, rest;
    };
    const std::string a80(80, 'a');
    const std::vector<Case> cases = {
        {a80 + " next", a80, "next"},                                     // blank at 81
        {std::string(79, 'b') + " c" + std::string(10, 'd'), std::string(79, 'b'), "c" + std::string(10, 'd')},
        {std::string(85, 'x'), std::string(80, 'x'), "xxxxx"},             // no blank at all
        {std::string(81, 'y') + " z", std::string(80, 'y'), "y z"},        // first blank at 82
        {"one two " + std::string(80, 'w'), "one two", std::string(80, 'w')},
    };
    for (const auto& c : cases) {
        // A copy, because the call shortens the string it is given and the case is still needed
        // for the messages.
        std::string p = c.paragraph;
        EXPECT_EQ(vkr::MaxEightyChars(p), c.line) << c.paragraph;
        EXPECT_EQ(p, c.rest) << c.paragraph;
    }
}

namespace {

struct Call {
    int team, period, time, player;
};

// Builds an otherwise empty game with the calls as events 1, 2 and so on. The marks start at 0 and
// so match the index in the list of calls.
GameRecord withPenalties(const std::vector<Call>& calls)
{
    GameRecord g;
    g.setNumPenalties(static_cast<std::int16_t>(calls.size()));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        vkr::PenaltyEventBlock e;
        e.setTeam(static_cast<std::uint8_t>(calls[i].team));
        e.setPeriod(static_cast<std::uint8_t>(calls[i].period));
        e.setTime(static_cast<std::int16_t>(calls[i].time));
        e.setPlayer(static_cast<std::int16_t>(calls[i].player));
        e.setReserved13(static_cast<std::uint8_t>(i)); // the recorded position
        g.setPenalties(static_cast<int>(i) + 1, e);
    }
    return g;
}

// The recorded positions (from 0) in the order the events now stand.
std::vector<int> order(const GameRecord& g, int n)
{
    std::vector<int> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(g.Penalties(i).Reserved13());
    return out;
}

} // namespace

// Only neighbouring calls with the same period and time form a group, and each group is sorted by
// the team byte, then by slot. The visitors' byte may be 0 or 2, so they come before the home
// side's 1 in the first case and after it in the second.
TEST(PenaltyOrder, CollateOrdersEachMomentBySideThenSlot)
{
    struct Case {
        const char* what;
        std::vector<Call> calls;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"visitors' byte below 1", {{0, 2, 300, 7}, {1, 2, 300, 3}, {0, 2, 300, 2}}, {2, 0, 1}},
        {"visitors' byte above 1", {{2, 2, 300, 7}, {1, 2, 300, 3}, {2, 2, 300, 2}}, {1, 2, 0}},
        {"ties keep their order", {{0, 1, 10, 4}, {0, 1, 10, 4}, {0, 1, 10, 1}}, {2, 0, 1}},
        {"another time between keeps calls apart",
         {{0, 1, 60, 5}, {0, 1, 90, 2}, {0, 1, 60, 1}}, {0, 1, 2}},
        {"same time in another period is another moment", {{1, 1, 60, 5}, {0, 2, 60, 2}}, {0, 1}},
        {"runs sorted one by one",
         {{1, 1, 5, 9}, {0, 1, 5, 9}, {0, 1, 8, 3}, {1, 3, 70, 4}, {1, 3, 70, 1}}, {1, 0, 2, 4, 3}},
    };
    for (const auto& c : cases) {
        GameRecord g = withPenalties(c.calls);
        vkr::CollatePenalties(g);
        EXPECT_EQ(order(g, static_cast<int>(c.calls.size())), c.expected) << c.what;
    }
}

// The builders list a collated copy: the same order as collating the game,
// the game itself left as it was.
TEST(PenaltyOrder, CollatedCopyListsTheOrderAndLeavesTheGame)
{
    // Three moments: the first pair swaps, the single call stays, and the last three turn round,
    // which makes the recorded positions 1, 0, 2, 5, 4, 3.
    const GameRecord g = withPenalties(
        {{1, 1, 5, 9}, {0, 1, 5, 9}, {0, 1, 8, 3}, {1, 3, 70, 4}, {1, 3, 70, 1}, {0, 3, 70, 6}});
    const vkr::CollatedPenalties copy(g);
    GameRecord collated = g;
    vkr::CollatePenalties(collated);
    ASSERT_EQ(copy.count(), 6);
    for (int n = 1; n <= copy.count(); ++n)
        EXPECT_EQ(copy.at(n), collated.Penalties(n)) << n;
    EXPECT_EQ(order(g, 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // A count outside the record is brought into range: 32000 becomes MaxEvents, -3 becomes 0.
    GameRecord damaged = g;
    damaged.setNumPenalties(32000);
    EXPECT_EQ(vkr::CollatedPenalties(damaged).count(), GameRecord::MaxEvents);
    damaged.setNumPenalties(-3);
    EXPECT_EQ(vkr::CollatedPenalties(damaged).count(), 0);
}

TEST(PenaltyOrder, CountsBeyondTheRecordAndOddModesChangeNothingUnsafe)
{
    // The home call stands before the visitors' at the same moment, so a sort that did run would
    // swap the two and the comparison with before would fail.
    GameRecord g = withPenalties({{1, 1, 5, 9}, {0, 1, 5, 9}});
    const GameRecord before = g;
    // An unknown mode, a start below 1 and an end above 100 each leave the game as it is.
    vkr::SortPenalties(g, 2, 1, 2);
    vkr::SortPenalties(g, vkr::SortBySide, 0, 2);
    vkr::SortPenalties(g, vkr::SortBySide, 1, 101);
    EXPECT_EQ(g, before);
    g.setNumPenalties(32000); // bounded to the 100 events the record holds
    EXPECT_NO_THROW(vkr::CollatePenalties(g));
    g.setNumPenalties(-3);
    EXPECT_NO_THROW(vkr::CollatePenalties(g));
}
