#pragma once
// How the export writers turn record values into text: the number patterns
// ("#0" .. "#####0", "+##;-##;0"), cleaned record text and fixed fields.
// The appends a player export runs for every value are inline: they run some
// 600,000 times for a league of 10,000 players.

#include <cstddef>
#include <string>
#include <string_view>

namespace vkr {

namespace exporttext {
// "00" "01" .. "99": two digits per lookup.
inline constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
// Any value, through std::to_chars.
void appendAnyNum(std::string& out, long long v);
} // namespace exporttext

// A whole number in plain decimal digits, "-" first when negative.
inline void appendNum(std::string& out, long long v)
{
    // Nearly every statistic and rating is below 10,000: those digits are
    // put straight into out, without a call.
    if (v < 0 || v >= 10000) {
        exporttext::appendAnyNum(out, v);
        return;
    }
    const auto n = static_cast<unsigned>(v);
    const char* hi = exporttext::DigitPairs + 2 * (n / 100);
    const char* lo = exporttext::DigitPairs + 2 * (n % 100);
    if (n >= 1000)
        out += hi[0];
    if (n >= 100)
        out += hi[1];
    if (n >= 10)
        out += lo[0];
    out += lo[1];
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
