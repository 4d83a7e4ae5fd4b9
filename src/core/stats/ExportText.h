#pragma once
// How the export writers turn record values into text: the number patterns
// ("#0" .. "#####0", "+##;-##;0"), cleaned record text and fixed fields.

#include <string>
#include <string_view>

namespace vkr {

// A whole number in plain decimal digits, "-" first when negative.
void appendNum(std::string& out, long long v);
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
std::string plusMinusText(long long v);
// Blanks and NULs trimmed off, every NUL removed.
std::string cleanedText(std::string_view text);
// Left-aligned in a field: padded with blanks, or cut to its first width
// characters.
void appendField(std::string& out, std::string_view text, std::size_t width);
// The same for what was appended to out from position start on.
void fitField(std::string& out, std::size_t start, std::size_t width);

} // namespace vkr
