#pragma once
// How numbers are read from text and written with pictures, the one set of
// number rules the whole program uses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vkr {

// Whether blanks between the digits of a number are skipped (times typed as
// minutes and seconds) or end it (everything else).
enum class InnerBlanks { End, Skip };

// The numeric value at the start of a text: leading blanks are skipped, then
// an optional sign ("+" too, as the plus/minus boxes write it), digits and
// at most one "." are taken. Reading stops at the first character that cannot
// continue the number (a tab, a line break, an exponent letter or "&H"
// included); no number reads as 0. The
// decimal point is always "." whatever the locale; a value beyond the range of
// a double reads as the largest double of its sign.
double readNumber(std::string_view text, InnerBlanks inner = InnerBlanks::End);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double v);

// Rounds to the nearest whole number, halves away from zero, as the "#0"
// pictures write a fraction (2.5 gives 3, -0.5 gives -1).
double roundHalfAway(double v);

// The value rounded half to even when it fits a 16-bit signed integer.
std::optional<std::int16_t> toInt16(double v);

// An integer written with a picture of "#" (optional digit) and "0" (required
// digit) characters: plain decimal, no separators, zero-padded to the number
// of "0"s. Zero under a picture with no "0" is the empty text.
std::string formatPicture(long long value, std::string_view picture);

// A value with a fixed number of decimals, as the "0.00" pictures write it:
// rounded on the value's plain text (below), a half away from zero, so 2.675
// gives 2.68 although its double lies just under; without leadingZero a zero
// whole part is left out (".912"). No decimals gives no point ("3").
std::string formatDecimals(double v, int decimals, bool leadingZero = true);

// The shortest text of a number to 15 significant digits: no trailing zeros,
// no separators, an exponent only beyond that ("57", "4.16666666666667",
// "1E+20", "1E-05").
std::string plainNumberText(double v);

// True when readNumber reads the whole text as a number: leading blanks, an
// optional sign, digits (at least one) and at most one point, and nothing
// after them (no trailing blank, tab or exponent). Every check that a text
// is a number asks this, so what passes it is what readNumber then reads.
bool isNumericText(std::string_view text);

// A number written with a leading blank when it is not negative (" 545").
std::string withLeadingBlank(long long value);

} // namespace vkr
