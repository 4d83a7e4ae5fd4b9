#pragma once
// How the export writers turn record values into text: the number patterns
// ("#0" .. "#####0", "+##;-##;0"), cleaned record text and fixed fields.
// The appends a player export runs for every value are inline: they run some
// 600,000 times for a league of 10,000 players.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vkr {

namespace exporttext {
// 0 .. 999 as text: the digits, left-aligned, and their count in one
// four-byte entry, copied whole.
struct SmallNum {
    char digits[3];
    unsigned char length;
};
constexpr std::array<SmallNum, 1000> makeSmallNums()
{
    std::array<SmallNum, 1000> t{};
    for (unsigned n = 0; n < 1000; ++n) {
        const unsigned length = n >= 100 ? 3 : n >= 10 ? 2 : 1;
        for (unsigned i = 0, rest = n; i < length; ++i, rest /= 10)
            t[n].digits[length - 1 - i] = static_cast<char>('0' + rest % 10);
        t[n].length = static_cast<unsigned char>(length);
    }
    return t;
}
inline constexpr std::array<SmallNum, 1000> SmallNums = makeSmallNums();
// Any value, through std::to_chars.
char* putAnyNum(char* p, long long v);
} // namespace exporttext

// The most characters a whole number takes: "-9223372036854775808".
inline constexpr std::size_t MaxNumChars = 20;

// A whole number in plain decimal digits, "-" first when negative, written at
// p, which has room for MaxNumChars (bytes past the digits may be
// overwritten up to there); returns the end of the digits.
inline char* putNum(char* p, long long v)
{
    // Nearly every statistic and rating is below 1,000: one table entry,
    // without a call and without a branch on the length, which the mixed
    // values would mispredict.
    if (v >= 0 && v < 1000) [[likely]] {
        const exporttext::SmallNum& e = exporttext::SmallNums[static_cast<std::size_t>(v)];
        static_assert(sizeof e == 4);
        std::memcpy(p, &e, sizeof e);
        return p + e.length;
    }
    return exporttext::putAnyNum(p, v);
}
// The same appended to out.
inline void appendNum(std::string& out, long long v)
{
    char buf[MaxNumChars];
    out.append(buf, static_cast<std::size_t>(putNum(buf, v) - buf));
}
inline std::string numText(long long v)
{
    std::string s;
    appendNum(s, v);
    return s;
}
// A value rounded to the nearest whole number, halves away from zero, then
// as numText (no "-0").
std::string wholeText(double v);
// The number a stored text starts with, as wholeText (a cleared field is 0).
std::string storedValueText(std::string_view stored);
// "+7", "-3", "0".
inline void appendPlusMinus(std::string& out, long long v)
{
    if (v > 0)
        out += '+';
    appendNum(out, v);
}
std::string plusMinusText(long long v);
// Blanks and NULs trimmed off, every NUL removed.
std::string cleanedText(std::string_view text);
// Left-aligned in a field: padded with blanks, or cut to its first width
// characters.
void appendField(std::string& out, std::string_view text, std::size_t width);
// The same for what was appended to out from position start on.
inline void fitField(std::string& out, std::size_t start, std::size_t width)
{
    const std::size_t used = out.size() - start;
    if (used > width)
        out.resize(start + width);
    else if (used < width)
        out.append(width - used, ' ');
}

} // namespace vkr
