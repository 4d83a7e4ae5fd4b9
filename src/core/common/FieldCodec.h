#pragma once
// The encodings of the league files' text fields. All texts here are the
// records' own single-byte (Windows-1252) bytes.

#include <string>
#include <string_view>

namespace vkr {

// Name text: the text cut at the field's width and NUL-padded.
std::string encodeName(std::string_view text, std::size_t width);
// Name text as shown: blanks stripped from the whole field, then cut at the
// first NUL.
std::string decodeName(std::string_view field);

// Number text: the formatted number, one NUL, then blanks up to the width; a
// formatted text as long as the field or longer keeps its leading characters
// and loses the NUL. An empty text gives a NUL followed by blanks.
std::string encodeNumberText(std::string_view formatted, std::size_t width);
// The same for a value written with a picture ("##0" and the like).
std::string encodeNumber(long long value, std::string_view picture, std::size_t width);
// The number a number-text field holds: the value at the start of the text
// before its first NUL; 0 when there is none.
double readNumberField(std::string_view field);
// The text of a number-text field as a box shows it (as a name text).
inline std::string numberFieldText(std::string_view field) { return decodeName(field); }

// Text right-aligned in the field: the last width characters of width blanks
// followed by the text (Last 10: "WWLT" is six blanks and the letters; a
// longer text keeps its last characters).
std::string encodeRightAligned(std::string_view text, std::size_t width);

// One-character digit field: the first character of the text, a blank when
// the text is empty.
std::string encodeDigit(std::string_view text);

// Flags: "Y" or "N"; only "Y" or "y" read as yes.
bool IsYes(std::string_view text);
std::string YesNo(bool flag);

// Team codes are compared on their first three characters.
std::string teamCode3(std::string_view field);
bool sameTeamCode(std::string_view a, std::string_view b);
// The 4-byte form: the code's first three characters and a NUL.
std::string encodeTeamCode4(std::string_view code);

} // namespace vkr
