/*
 * Turns values into fixed-width field bytes and back; the encoders that take a width return
 * exactly that many bytes, so a result can be copied over a field whole.
 */
#include "FieldCodec.h"

#include "NumberText.h"
#include "TextRoutines.h"

namespace vkr {

std::string encodeName(std::string_view text, std::size_t width)
{
    // In a field of 5, "CAT" gets two NULs; a text of 5 or more fills it with no NUL at the end.
    std::string out(text.substr(0, width));
    out.resize(width, '\0');
    return out;
}

std::string decodeName(std::string_view field)
{
    std::string t = trimBlanks(field);
    auto p = t.find('\0');
    return p == std::string::npos ? t : t.substr(0, p);
}

std::string encodeNumberText(std::string_view formatted, std::size_t width)
{
    if (formatted.size() >= width)
        return std::string(formatted.substr(0, width));
    // "12" in a field of 5 becomes "12", a NUL and two blanks.
    std::string out(formatted);
    out += '\0';
    out.resize(width, ' ');
    return out;
}

std::string encodeNumber(long long value, std::string_view picture, std::size_t width)
{
    return encodeNumberText(formatPicture(value, picture), width);
}

double readNumberField(std::string_view field)
{
    auto p = field.find('\0');
    return readNumber(p == std::string_view::npos ? field : field.substr(0, p));
}

std::string encodeRightAligned(std::string_view text, std::size_t width)
{
    // Must come before the subtraction below, which would wrap around for a longer text.
    if (text.size() >= width)
        return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string encodeDigit(std::string_view text)
{
    return text.empty() ? std::string(" ") : std::string(1, text[0]);
}

bool IsYes(std::string_view text) { return text == "Y" || text == "y"; }

std::string YesNo(bool flag) { return flag ? "Y" : "N"; }

std::string teamCode3(std::string_view field)
{
    // Short codes are NUL-padded, so "NY" equals "NY" plus a NUL but not "NY" plus a blank.
    std::string c(field.substr(0, 3));
    c.resize(3, '\0');
    return c;
}

bool sameTeamCode(std::string_view a, std::string_view b) { return teamCode3(a) == teamCode3(b); }

std::string encodeTeamCode4(std::string_view code)
{
    std::string c = teamCode3(code);
    c += '\0';
    return c;
}

} // namespace vkr
