// The shared text routines: player names, padding, trimming record text and
// position codes.

#include "common/TextRoutines.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

TEST(TextRoutines, FormatPlayerName)
{
    struct Case {
        std::string stored;
        std::int32_t style;
        std::string shown;
    };
    // Only style's two lowest bits count: 4 acts as 0 (surname alone), 9 as 1 (surname first), and
    // 6 as 2 (order kept). An initial is one character before a ".", after any leading "@", which
    // stays in front; "St." has two and is left alone. Outer blanks and trailing NULs are dropped.
    const Case cases[] = {
        {"@J. Tessmor", 1, "@Tessmor, J."},
        {"@J. Tessmor", 4, "@Tessmor"},
        {"@J. Tessmor", 6, "@J. Tessmor"},
        {"J. Tessmor", 0, "Tessmor"},
        {"J. Tessmor", 9, "Tessmor, J."}, // only the two lowest bits count
        {"J. Tessmor", 3, "Tessmor, J."},
        {"J.Tessmor", 1, "Tessmor, J."},
        {"St. Orvane", 1, "St. Orvane"},
        {"sT. Orvane", 0, "sT. Orvane"},
        {".Tessmor", 1, ".Tessmor"}, // a "." in the first place is no initial
        {"  Tessmor  ", 1, "Tessmor"},
        {"Tessmor\0\0\0\0\0\0\0\0"s, 4, "Tessmor"},
        {"J. Tessmor\0\0\0\0\0"s, 1, "Tessmor, J."},
        {"@Tessmor\0\0\0\0\0\0\0"s, 1, "@Tessmor"},
        {"", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlayerName(c.stored, c.style), c.shown) << c.stored << " style " << c.style;
}

TEST(TextRoutines, Padding)
{
    struct Case {
        std::string text;
        int width, alignment;
        std::string padded;
    };
    // Text is trimmed, then cut to width or padded with two spaces for each missing character: "7"
    // in width 3 lacks two and gets four spaces. Alignment 4 puts them on the left, 1 on the
    // right.
    const Case cases[] = {
        {"7", 3, 4, "    7"}, {"7", 3, 1, "7    "}, {" 12 ", 2, 4, "12"},
        {"12345", 3, 4, "123"}, {"", 2, 0, "    "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadText(c.text, c.width, c.alignment), c.padded) << c.text << ", " << c.width;

    // A lone space or NUL becomes two spaces; empty text stays empty.
    const std::pair<std::string, std::string> blanks[] = {{" ", "  "}, {"\0"s, "  "}, {"Y", "Y"}, {"", ""}};
    for (const auto& [in, out] : blanks)
        EXPECT_EQ(PadBlankChar(in), out);
}

TEST(TextRoutines, RecordTextCleaning)
{
    EXPECT_EQ(RemoveChar("AB\0\0"s, "\0"s), "AB");
    // A needle of two NULs removes nothing, though the text holds both: only a single character is
    // matched, and by exact case, as the next line shows.
    EXPECT_EQ(RemoveChar("AB\0\0"s, "\0\0"s), "AB\0\0"s);
    EXPECT_EQ(RemoveChar("aAbA", "A"), "ab");

    // Text with a NUL is cut at the first one and keeps its outer spaces; only text without a NUL
    // is trimmed.
    const std::pair<std::string, std::string> trimNull[] = {
        {"  Kestrel\0  "s, "  Kestrel"}, {"  Kestrel  ", "Kestrel"}, {"\0Kestrel"s, ""}, {"", ""}};
    for (const auto& [in, out] : trimNull)
        EXPECT_EQ(TrimNull(in), out) << in;

    // NULs go first and blanks after: "\0 AB \0" becomes " AB ", then "AB". Trimming first would
    // leave the spaces the NULs enclosed.
    const std::pair<std::string, std::string> removeNulls[] = {
        {"A\0B\0C\0 "s, "ABC"}, {"  text  ", "text"}, {"\0 AB \0"s, "AB"}, {"", ""}};
    for (const auto& [in, out] : removeNulls)
        EXPECT_EQ(RemoveNulls(in), out) << in;
}

TEST(TextRoutines, CountOccurrences)
{
    struct Case {
        std::string needle, text;
        int count;
    };
    // Matches may overlap, so "WW" is found twice in "WWW"; case matters.
    const Case cases[] = {{"W", "WWLTW", 3}, {"WW", "WWW", 2}, {"w", "WWW", 0}, {"W", "", 0}, {"T", "  WLT  ", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CountOccurrences(c.needle, c.text), c.count) << c.needle << " in " << c.text;
}

TEST(TextRoutines, Positions)
{
    // A NUL in the second place becomes a space; the case of the letters is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"C\0"s, "C "}, {"G\0"s, "G "}, {"LW", "LW"}, {"lw", "lw"}, {"C ", "C "}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NormalizePositionCode(in), out) << in;

    // Six fields give just two codes here, joined by one space, with no gap left for fields that
    // add none.
    EXPECT_EQ(ListSecondaryPositions({"1", "2", " ", "3", "0", "\0"s}), "LW LD");
}
