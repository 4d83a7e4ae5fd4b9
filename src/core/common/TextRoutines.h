#pragma once
// Small text routines shared by every window: trimming record text, player
// names, positions and the padding of tabular message text. They work on the
// records' single-byte text and hold no state.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vkr {

// Position names by slot index 0..5 (slot 1..6 of the player record).
inline constexpr std::array<const char*, 6> PositionNames = {"C", "LW", "RW", "LD", "RD", "G"};

// Leading and trailing blanks removed (blanks only, as the records pad).
std::string trimBlanks(std::string_view text);
// The same as a view into text.
std::string_view trimmedView(std::string_view text);

// The text before its first NUL, exactly as it stands; without a NUL, the
// text trimmed of blanks.
std::string TrimNull(std::string_view text);
// Every NUL removed, then blanks trimmed.
std::string RemoveNulls(std::string_view text);
// The same appended to out, for text built in one buffer.
void appendWithoutNulls(std::string& out, std::string_view text);
// The same written at p, which has room for text.size() characters; returns
// the end of what was written. Inline, for writers that put record fields
// into a buffer of their own.
inline char* putWithoutNulls(char* p, std::string_view text)
{
    // Blanks on either side of the text are trimmed, NULs or not between them:
    // what lies outside the first and last character that is neither goes.
    const auto kept = [](char c) { return c != '\0' && c != ' '; };
    std::size_t b = 0, e = text.size();
    while (b < e && !kept(text[b]))
        ++b;
    while (e > b && !kept(text[e - 1]))
        --e;
    for (; b < e; ++b) {
        *p = text[b];
        p += text[b] != '\0'; // a NUL is overwritten by what follows
    }
    return p;
}
// Places in text where needle begins, overlapping matches included.
int CountOccurrences(std::string_view needle, std::string_view text);
// Every occurrence of the one character removed; a longer ch matches nothing.
std::string RemoveChar(std::string_view text, std::string_view ch);
// True when the text holds nothing but blanks.
bool isBlankText(std::string_view text);

// Two blanks per missing character (a digit is about two blanks wide in a
// proportional font), in front when alignment is 4, behind otherwise; a longer
// text keeps its first width characters.
std::string PadText(std::string_view text, int width, int alignment);
// One blank or one NUL becomes two blanks.
std::string PadBlankChar(std::string_view text);

// Styles of FormatPlayerName: bit 1 "Surname, I.", bit 2 the stored form,
// neither the surname alone. Higher bits are the callers' own.
enum PlayerNameStyle : std::int32_t {
    NameSurnameOnly = 0,
    NameSurnameFirst = 1,
    NameAsStored = 2,
};
std::string FormatPlayerName(std::string_view stored, std::int32_t style);
// The same appended to out, for text built in one buffer.
void appendPlayerName(std::string& out, std::string_view stored, std::int32_t style);

// "C" and a NUL become "C "; two-letter codes ending in a letter are kept.
std::string NormalizePositionCode(std::string_view code);

// The names of the positions whose rank is a digit above "1", blank-separated.
std::string ListSecondaryPositions(const std::array<std::string, 6>& ranks);
// The same appended to out, for text built in one buffer.
void appendSecondaryPositions(std::string& out, const std::array<std::string_view, 6>& ranks);

} // namespace vkr
