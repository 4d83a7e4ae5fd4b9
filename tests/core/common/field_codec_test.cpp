// The encodings of the league files' text fields: names, numbers as text,
// right-aligned text, digits, flags and team codes.

#include "common/FieldCodec.h"
#include "common/LeagueRecord.h"
#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

// The field holds the digits, one NUL if there is room, then spaces up to the width. Text that
// fills the field has no NUL, and longer text loses its last characters: 1000 in three bytes
// becomes "100", while 12 in four becomes "12", a NUL and a space.
TEST(FieldCodec, NumberTextWrittenInItsField)
{
    struct Case {
        long long value;
        const char* picture;
        std::size_t width;
        std::string bytes;
    };
    // The picture decides what zero looks like: "#0" always gives a digit, while "##" gives no
    // text at all, so the field starts with its NUL.
    const Case cases[] = {
        {5, "#0", 3, "5\0 "s},      {82, "#0", 3, "82\0"s},        {100, "#0", 3, "100"s},
        {1000, "#0", 3, "100"s},    {0, "#0", 3, "0\0 "s},         {0, "##", 3, "\0  "s},
        {0, "###", 4, "\0   "s},    {12, "###", 4, "12\0 "s},      {2345, "###0", 5, "2345\0"s},
        {123456, "#####0", 7, "123456\0"s}, {-12, "#0", 3, "-12"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeNumber(c.value, c.picture, c.width), c.bytes) << c.value << " in " << c.width;
    EXPECT_EQ(encodeNumberText("", 5), "\0    "s); // an empty box
}

// Both readers stop at the first NUL, so digits after it count for nothing. They differ on text
// that is not a plain number: "1 2" has the value 1 but is shown whole, and "abc" has the value 0
// but is still shown.
TEST(FieldCodec, NumberTextRead)
{
    struct Case {
        std::string field;
        double value;
        std::string shown;
    };
    const Case cases[] = {
        {"82\0 "s, 82, "82"},  {"\0  "s, 0, ""},      {"100"s, 100, "100"},  {" 7\0 "s, 7, "7"},
        {"\0" "99"s, 0, ""},   {"abc\0 "s, 0, "abc"}, {"1 2\0 "s, 1, "1 2"}, {"   \0"s, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readNumberField(c.field), c.value) << c.field;
        EXPECT_EQ(numberFieldText(c.field), c.shown) << c.field;
    }
}

TEST(FieldCodec, NumberTextInTeamStatisticsReadsBack)
{
    TeamStatBlock b;
    b.setGP(encodeNumber(100, "#0", TeamStatBlock::GPWidth));
    // Four digits do not fit, so the field keeps "100" and reads back as 100 with no error: a
    // caller must check the range before encoding.
    b.setW(encodeNumber(1000, "#0", TeamStatBlock::WWidth));
    b.setL(encodeNumberText("", TeamStatBlock::LWidth));
    EXPECT_EQ(b.GP(), "100");
    EXPECT_EQ(readNumberField(b.GP()), 100);
    EXPECT_EQ(readNumberField(b.W()), 100);
    EXPECT_EQ(numberFieldText(b.L()), "");
    EXPECT_EQ(b.T(), "\0\0\0"s) << "a field never written stays as it was";
}

// Names are padded with NULs, not spaces. One that fills its field has no NUL at the end, so
// decoding has to stop at the field's width as well as at a NUL.
TEST(FieldCodec, NameText)
{
    const std::string city21 = "Port Alderwick Harbor";
    ASSERT_EQ(city21.size(), 21u);
    struct Case {
        std::string text;
        std::size_t width;
        std::string bytes;
    };
    const Case cases[] = {
        {"Alpha", 26, "Alpha" + std::string(21, '\0')},
        {city21, 21, city21},
        {city21 + "XYZ", 21, city21},
        {"", 3, "\0\0\0"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeName(c.text, c.width), c.bytes);
        EXPECT_EQ(decodeName(c.bytes), c.text.substr(0, c.width));
    }
    // Leading spaces are dropped in reading, and so is whatever follows the first NUL.
    EXPECT_EQ(decodeName("  Orvane\0\0\0"s), "Orvane");
    EXPECT_EQ(decodeName("Tessmor\0junk"s), "Tessmor");

    // A division name of five letters and 21 NULs is written back the same.
    DivisionBlock d;
    d.setDivisionName(encodeName("Alpha", DivisionBlock::DivisionNameWidth));
    EXPECT_EQ(decodeName(d.DivisionName()), "Alpha");
    // Decoding and encoding again must give the same 26 bytes, so that saving an unedited name
    // does not change the record.
    d.setDivisionName(encodeName(decodeName(d.DivisionName()), DivisionBlock::DivisionNameWidth));
    EXPECT_EQ(d.DivisionName(), "Alpha" + std::string(21, '\0'));
}

// Padding goes on the left, in spaces, and a text too long loses its start, the opposite end from
// names and numbers: of eleven letters the first is dropped.
TEST(FieldCodec, RightAlignedText)
{
    const std::pair<std::string, std::string> cases[] = {
        {"WWLT", "      WWLT"},
        {"", "          "},
        {"WLTWLTWLTW", "WLTWLTWLTW"},
        {"LWLTWLTWLTW", "WLTWLTWLTW"}, // a longer text keeps its last ten
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(encodeRightAligned(text, 10), bytes) << text;
    TeamRecord t;
    t.setLast10(encodeRightAligned("WWLT", TeamRecord::Last10Width));
    EXPECT_EQ(t.Last10(), "      WWLT");
}

TEST(FieldCodec, DigitsAndFlags)
{
    // An empty box is stored as a space, which keeps it apart from a zero.
    EXPECT_EQ(encodeDigit(""), " ");
    EXPECT_EQ(encodeDigit("3"), "3");
    EXPECT_EQ(encodeDigit("35"), "3");

    // Only a field of exactly one letter, Y or y, is a yes. Nothing is trimmed first, so "Y " is a
    // no.
    const std::pair<std::string, bool> flags[] = {{"Y", true},    {"y", true},   {"N", false},
                                                  {" ", false},   {"", false},   {"\0"s, false},
                                                  {"YES", false}, {"Y ", false}, {" Y", false}};
    for (const auto& [text, yes] : flags)
        EXPECT_EQ(IsYes(text), yes) << '"' << text << '"';
    EXPECT_EQ(YesNo(true), "Y");
    EXPECT_EQ(YesNo(false), "N");
}

// Codes are compared by their first three characters, up to a NUL, and letter case counts. A
// fourth character is ignored in comparing and replaced by a NUL in encoding, so "ABCD" and "ABC"
// are the same team.
TEST(FieldCodec, TeamCodes)
{
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"ABC\0"s, "ABC", true}, {"ABCD", "ABC\0"s, true}, {"ABD\0"s, "ABC", false},
        {"AB", "AB\0\0"s, true}, {"abc", "ABC", false},    {"\0\0\0"s, "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameTeamCode(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(encodeTeamCode4("ABC"), "ABC\0"s);
    EXPECT_EQ(encodeTeamCode4("ABCD"), "ABC\0"s);
    EXPECT_EQ(encodeTeamCode4("AB"), "AB\0\0"s);

    TeamRecord t;
    t.setTeamCode(encodeTeamCode4("ABC"));
    EXPECT_EQ(t.code3(), "ABC");
}

// A new record must be usable before any field is set: its text reads as empty, its numbers as 0,
// and its team code is the pool's.
TEST(FieldCodec, ZeroPlayerRecordReadsAsAnEmptyPoolPlayer)
{
    const PlayerRecord p;
    EXPECT_EQ(decodeName(p.LastName()), "");
    EXPECT_TRUE(p.inPool());
    EXPECT_EQ(p.TeamCode(), PlayerPoolCode);
    EXPECT_FALSE(p.isGoalie());
    EXPECT_FALSE(IsYes(p.Rookie()));
    EXPECT_EQ(p.Inactive(), 0);
    EXPECT_EQ(decodeName(p.RealGoalie().GAAvg()), "");
    EXPECT_EQ(readNumberField(p.RealGoalie().SvPct()), 0);

    PlayerRecord g;
    // A one-letter position is padded with a NUL to the field's two bytes, and the goalie check
    // must still recognise it.
    g.setPosition("G");
    EXPECT_EQ(g.Position(), "G\0"s);
    EXPECT_TRUE(g.isGoalie());
    g.setPosition("LW");
    EXPECT_EQ(g.Position(), "LW");
}
