// The export tables' writers put numbers and record fields into a buffer of
// their own and move it to the line in pieces: lines far longer than that
// buffer, extreme numbers and long fields must come out as the plain text of
// each value would.
#include "stats/ExportColumns.h"

#include "common/TextRoutines.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using namespace vkr;
using namespace std::literals;

namespace {

// A line of two parts: 8 bytes holding a one-byte 200 at 0 and the two-byte
// values -32768 at 2, 1234 at 4 and 7 at 6; and 4 bytes holding 255 at 0.
struct TestLine {
    std::array<std::uint8_t, 8> first{200, 0, 0x00, 0x80, 0xD2, 0x04, 7, 0};
    std::array<std::uint8_t, 4> second{255, 0, 0, 0};
    std::string longText = std::string(700, 'x') + "!";
    std::string midField = " " + std::string(50, 'm') + "\0"s + std::string(49, 'n') + "  ";
    std::string longField = "  " + std::string(300, 'a') + "\0\0"s + std::string(300, 'b') + " \0"s;
    const std::uint8_t* part(std::uint8_t i) const { return i == 0 ? first.data() : second.data(); }
};
struct First {
    static constexpr std::size_t Size = 8;
};
struct Second {
    static constexpr std::size_t Size = 4;
};

using Column = ExportColumn<TestLine>;
using Field = ExportField<TestLine>;

constexpr FieldAt U8 = fieldAt<First>(0, 0, 1);
constexpr FieldAt Min16 = fieldAt<First>(0, 2, 2);
constexpr FieldAt Four = fieldAt<First>(0, 4, 2);
constexpr FieldAt Seven = fieldAt<First>(0, 6, 2);
constexpr FieldAt Other = fieldAt<Second>(1, 0, 1);

long long lowest(const TestLine&) { return LLONG_MIN; }
long long highest(const TestLine&) { return LLONG_MAX; }
std::string_view shortField(const TestLine&) { return "\0 A\0B  "sv; }
std::string_view midField(const TestLine& l) { return l.midField; }
std::string_view longField(const TestLine& l) { return l.longField; }
void longText(const TestLine& l, std::string& o) { o += l.longText; }

// Each value's plain text, in column order, for the tables below.
std::vector<std::string> plainValues(const TestLine& l)
{
    return {"200",      "-32768", "1234", "7", "255", std::to_string(LLONG_MIN), std::to_string(LLONG_MAX),
            "+7",       "-3",     "0",    "AB", " AB  ", RemoveNulls(l.midField), RemoveNulls(l.longField), l.longText};
}

long long plusSeven(const TestLine&) { return 7; }
long long minusThree(const TestLine&) { return -3; }
long long zeroValue(const TestLine&) { return 0; }

const Column Columns[] = {
    {"a", U8},
    {"b", Min16},
    {"c", Four},
    {"d", Seven, true},
    {"e", Other},
    {"f", lowest},
    {"g", highest},
    {"h", PlusSign<TestLine>{plusSeven}},
    {"i", PlusSign<TestLine>{minusThree}},
    {"j", PlusSign<TestLine>{zeroValue}},
    {"k", shortField},
    {"kept", BlanksKept<TestLine>{shortField}},
    {"l", midField},
    {"m", longField},
    {"n", longText},
};

} // namespace

TEST(ExportColumns, NumbersAsPlainDecimalDigits)
{
    const long long values[] = {0,     1,      9,      10,      99,       100,      101,       999,       1000,
                                9999,  10000,  32767,  -1,      -9,       -10,      -999,      -1000,     -32768,
                                65535, 123456, LLONG_MAX, LLONG_MIN, LLONG_MIN + 1, 1000000000000LL};
    for (long long v : values) {
        char buf[MaxNumChars];
        EXPECT_EQ(std::string(buf, putNum(buf, v)), std::to_string(v)) << v;
        std::string out = "x";
        appendNum(out, v);
        EXPECT_EQ(out, "x" + std::to_string(v)) << v;
    }
    for (long long v = 0; v < 1000; ++v) {
        char buf[MaxNumChars];
        ASSERT_EQ(std::string(buf, putNum(buf, v)), std::to_string(v));
    }
}

TEST(ExportColumns, LongLinesOfEveryKindOfValue)
{
    const TestLine line;
    const std::vector<std::string> plain = plainValues(line);
    // A run of 300 fields, which the writer puts in one loop, then the table
    // forty times over: some 60 KB, far past the writer's buffer.
    std::vector<Column> columns;
    std::vector<std::string> values;
    for (int i = 0; i < 300; ++i) {
        columns.push_back(Columns[i % 5]);
        values.push_back(plain[i % 5]);
    }
    for (int i = 0; i < 40; ++i) {
        columns.insert(columns.end(), std::begin(Columns), std::end(Columns));
        values.insert(values.end(), plain.begin(), plain.end());
    }
    for (const char sep : {';', ','}) {
        for (const bool trailing : {true, false}) {
            for (const char* zero : {static_cast<const char*>(nullptr), "Z"}) {
                std::string expected = "lead";
                for (std::size_t i = 0; i < values.size(); ++i) {
                    if (!trailing && i > 0)
                        expected += sep;
                    expected += zero && columns[i].situational ? std::string(zero) : values[i];
                    if (trailing)
                        expected += sep;
                }
                std::string out = "lead";
                appendValues<TestLine>(out, columns, line, sep, trailing, zero);
                EXPECT_EQ(out, expected) << sep << trailing << (zero != nullptr);
            }
        }
    }
}

TEST(ExportColumns, FixedFieldsCutAndPadded)
{
    const TestLine line;
    const std::vector<std::string> plain = plainValues(line);
    std::vector<Field> fields;
    std::vector<std::string> values;
    std::vector<std::size_t> widths;
    // A run of 300 short fields, then every value in a field of one
    // character, of its length and more, of the most a number takes and of
    // more than that.
    for (int i = 0; i < 300; ++i) {
        const std::size_t width = i % 7 + 1;
        fields.push_back({width, Columns[i % 5].value, Columns[i % 5].situational});
        values.push_back(plain[i % 5]);
        widths.push_back(width);
    }
    for (const std::size_t width : {1, 3, 4, 6, 20, 21, 25, 800}) {
        for (std::size_t i = 0; i < std::size(Columns); ++i) {
            fields.push_back({width, Columns[i].value, Columns[i].situational});
            values.push_back(plain[i]);
            widths.push_back(width);
        }
    }
    for (const char* zero : {static_cast<const char*>(nullptr), " 0"}) {
        std::string expected;
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::string v = zero && fields[i].situational ? std::string(zero) : values[i];
            v.resize(widths[i], ' ');
            expected += v;
        }
        expected += "\r\n";
        std::string out;
        appendRecord<TestLine>(out, fields, line, zero);
        EXPECT_EQ(out, expected) << (zero != nullptr);
    }
}
