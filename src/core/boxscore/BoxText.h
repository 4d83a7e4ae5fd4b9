#pragma once
// Column helpers of the fixed-width box scores. Every box-score layout cuts,
// pads and right-aligns with these, so their treatment of values that
// do not fit is part of each layout. Texts are single-byte record text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vkr {

// The text with (width - length) / 2 blanks in front, the fraction dropped;
// nothing behind. A text longer than the width gets no blanks.
std::string CenterText(std::string_view text, int width);

// The text padded with blanks to width, or its first width characters. A
// negative width counts as 0.
std::string FitText(std::string_view text, int width);

// The last width characters of width blanks followed by the value's text
// form (blank or "-" in front), so a value too wide loses its leading
// characters, sign included. A negative width counts as 0. Values come as
// wide sums as well as stored 16-bit fields; none of them can overflow here.
std::string RightAlign(long long value, int width);

// RightAlign and FitText appended to out, for the builders' hot loops.
void appendRight(std::string& out, long long value, int width);
void appendFit(std::string& out, std::string_view text, int width);
// appendFit of the text with every NUL removed (a stored name as the box
// scores print it), without making that text first.
void appendFitWithoutNuls(std::string& out, std::string_view text, int width);

// The value's plain decimal text appended to out ("-5", "12"), and the same
// with a blank in front when it is not negative (withLeadingBlank).
void appendNumber(std::string& out, long long value);
void appendWithLeadingBlank(std::string& out, long long value);

// Takes the first line of at most 80 characters off a paragraph: cut at the
// last blank among its first 81 characters (the blank dropped), or after
// character 80 when there is none. The paragraph keeps the rest.
std::string MaxEightyChars(std::string& paragraph);
// The same line appended to out instead of returned.
void moveEightyChars(std::string& out, std::string& paragraph);

} // namespace vkr
