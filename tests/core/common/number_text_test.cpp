// Reading numbers from text, rounding halves to even, and the "#"/"0" pictures.

#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>

using namespace vkr;

TEST(NumberText, ReadNumber)
{
    // Leading blanks, an optional sign, digits and at most one point; the
    // first character that cannot continue the number ends it.
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 0},       {"82", 82},       {"   82", 82},    {"12abc", 12},
        {"12-3", 12},     {"-5", -5},       {"-", 0},         {"1.5", 1.5},     {".5", 0.5},
        {"-.5", -0.5},    {"1.2.3", 1.2},   {"1,5", 1},       {"7.", 7},
        {std::string("82\0 ", 4), 82},
        // Only blanks lead in: a tab, CR or LF is no number.
        {"\t2", 0},       {"\r1", 0},       {"\n7", 0},       {" \t7", 0},
        // A blank ends the digits; so do a sign after a blank and a second point.
        {"9 9", 9},       {"- 5", 0},       {"1 .5", 1},      {"+7", 7},        {"+-7", 0},
        // No exponent and no &H or &O prefix: a damaged field reads what its digits say.
        {"5e9", 5},       {"1E3", 1},       {"1D2", 1},       {"2.5e-1", 2.5},
        {"&HF", 0},       {"&H1F", 0},      {"&O17", 0},
        // Too many digits for a double: above every limit, never 0.
        {std::string(400, '9'), DBL_MAX}, {"-" + std::string(400, '9'), -DBL_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ReadNumberSkippingInnerBlanks)
{
    // Times typed as minutes and seconds also skip blanks between the digits;
    // nothing else is read more loosely.
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"9 9", 99},      {" 1 2 3", 123},  {"1 . 5", 1.5},   {"- 5", -5},      {"\t2", 0},
        {"\r1", 0},       {"5e9", 5},       {"&HF", 0},       {"-.5", -0.5},    {"1 2x3", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text, InnerBlanks::Skip), c.value) << '"' << c.text << '"';
}

// A text is numeric exactly when readNumber reads all of it: leading blanks
// (blanks only), an optional sign, at least one digit, at most one point and
// nothing after. What passes the test is then read whole, so a check and
// the read that follows it never disagree.
TEST(NumberText, NumericTextIsWhatReadNumberReadsWhole)
{
    struct Case {
        std::string text;
        bool numeric;
        double value;  // what readNumber reads
    };
    const Case cases[] = {
        {"82", true, 82},          {"   82", true, 82},      {"-5", true, -5},         {"+7", true, 7},
        {"1.5", true, 1.5},        {".5", true, 0.5},        {"-.5", true, -0.5},      {"7.", true, 7},
        {"0", true, 0},            {"007", true, 7},
        {"", false, 0},            {" ", false, 0},          {"-", false, 0},          {".", false, 0},
        {"-.", false, 0},          {"abc", false, 0},        {"12abc", false, 12},     {"1.2.3", false, 1.2},
        {"1,5", false, 1},         {"+-7", false, 0},        {"- 5", false, 0},        {"9 9", false, 9},
        // Blanks only lead in; a trailing blank is not read.
        {"82 ", false, 82},        {" 2 ", false, 2},
        // A tab, CR or LF around the number is not read either.
        {"\t255", false, 0},       {"255\t", false, 255},    {"\t5", false, 0},        {"\r1", false, 0},
        {"1\n", false, 1},         {std::string("82\0", 3), false, 82},
        // No exponent, no &H or &O prefix.
        {"1e3", false, 1},         {"1E2", false, 1},        {"2.5e-1", false, 2.5},   {"1D2", false, 1},
        {"e5", false, 0},          {"&HF", false, 0},        {"&O17", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(isNumericText(c.text), c.numeric);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(NumberText, ReadNumberIgnoresTheLocalesDecimalSeparator)
{
    // The application object adopts the user's locale; record text keeps ".".
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma) {
        // scripts/install-deps.sh makes one; the CI run must not pass without it.
        if (std::getenv("CI"))
            FAIL() << "no locale with a decimal comma is installed";
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const double v = readNumber("2.75");
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(v, 2.75) << comma;
}

TEST(NumberText, RoundHalfEvenAndInt16)
{
    const std::pair<double, double> cases[] = {{0.5, 0},  {1.5, 2},  {2.5, 2},   {-2.5, -2},  {-1.5, -2},
                                               {3.5, 4},  {2.49, 2}, {2.51, 3},  {-0.4, 0},   {7, 7}};
    for (auto [in, out] : cases)
        EXPECT_EQ(roundHalfEven(in), out) << in;

    EXPECT_EQ(toInt16(32767.4), std::optional<std::int16_t>(32767));
    EXPECT_EQ(toInt16(-32768.5), std::optional<std::int16_t>(-32768));
    EXPECT_EQ(toInt16(32767.5), std::nullopt);
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt16(DBL_MAX), std::nullopt);
}

TEST(NumberText, Pictures)
{
    struct Case {
        long long value;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {0, "#0", "0"},      {0, "##", ""},        {0, "###", ""},      {0, "##0", "0"},
        {7, "##", "7"},      {100, "#0", "100"},   {-5, "#0", "-5"},    {7, "00", "07"},
        {-7, "000", "-007"}, {123456, "#####0", "123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPicture(c.value, c.picture), c.text) << c.value << " with " << c.picture;

    EXPECT_EQ(withLeadingBlank(545), " 545");
    EXPECT_EQ(withLeadingBlank(0), " 0");
    EXPECT_EQ(withLeadingBlank(-3), "-3");
}

TEST(NumberText, DecimalsRoundHalvesAwayOnThePlainText)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.675, 2, "2.68"},   {1.005, 2, "1.01"},     {0.0005, 3, "0.001"},  {0.00049999999, 3, "0.000"},
        {12.0, 1, "12.0"},    {0.05, 1, "0.1"},       {99.95, 1, "100.0"},   {-2.5, 0, "-3"},
        {2.5, 0, "3"},        {-0.0004, 3, "0.000"},  {0.9090909, 3, "0.909"}, {1e-20, 2, "0.00"},
        {123456789012.345, 2, "123456789012.35"},     {1e20, 1, "100000000000000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDecimals(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    EXPECT_EQ(formatDecimals(0.9125, 3, false), ".913");
    EXPECT_EQ(formatDecimals(0, 3, false), ".000");
}

TEST(NumberText, PlainTextToFifteenDigits)
{
    const std::pair<double, const char*> cases[] = {
        {57, "57"},     {4.1666666666666667, "4.16666666666667"}, {150.16666666666666, "150.166666666667"},
        {0.1 + 0.2, "0.3"}, {-3.5, "-3.5"}, {1e20, "1E+20"}, {0.00001, "1E-05"}, {-0.0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(plainNumberText(value), text) << value;
}
