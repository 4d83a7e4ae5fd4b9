/*
 * Trims, cuts, pads and formats text from the records. The work on player names, NULs and
 * secondary positions sits in functions that append to the caller's buffer, and the forms
 * returning a string wrap them. trimBlanks copies what trimmedView finds; the view itself lives
 * only as long as the text behind it.
 */
#include "TextRoutines.h"

#include <algorithm>
#include <utility>

namespace vkr {

std::string trimBlanks(std::string_view t) { return std::string(trimmedView(t)); }

std::string_view trimmedView(std::string_view t)
{
    auto b = t.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    auto e = t.find_last_not_of(' ');
    return t.substr(b, e - b + 1);
}

std::string TrimNull(std::string_view t)
{
    auto p = t.find('\0');
    return p == std::string_view::npos ? trimBlanks(t) : std::string(t.substr(0, p));
}

std::string RemoveNulls(std::string_view t)
{
    std::string out;
    appendWithoutNulls(out, t);
    return out;
}

void appendWithoutNulls(std::string& out, std::string_view t)
{
    // Grows out by the most the text can need, lets putWithoutNulls write in place, then cuts at
    // the end it returns. The text must not be a view into out, since the resize may move the
    // buffer.
    const std::size_t start = out.size();
    out.resize(start + t.size());
    out.resize(static_cast<std::size_t>(putWithoutNulls(out.data() + start, t) - out.data()));
}

int CountOccurrences(std::string_view needle, std::string_view text)
{
    // An empty needle would be found at every position, so it is counted as absent.
    if (needle.empty())
        return 0;
    int count = 0;
    for (auto p = text.find(needle); p != std::string_view::npos; p = text.find(needle, p + 1))
        ++count;
    return count;
}

std::string RemoveChar(std::string_view text, std::string_view ch)
{
    if (ch.size() != 1)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ch[0])
            out += c;
    return out;
}

bool isBlankText(std::string_view text) { return trimBlanks(text).empty(); }

std::string PadText(std::string_view text, int width, int alignment)
{
    std::string t = trimBlanks(text);
    int missing = width - static_cast<int>(t.size());
    // The width is compared after trimming; a negative width gives an empty text.
    if (missing < 0)
        return t.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    // "AB" at width 5 lacks three characters and gets six blanks.
    std::string pad(static_cast<std::size_t>(missing) * 2, ' ');
    return alignment == 4 ? pad + t : t + pad;
}

std::string PadBlankChar(std::string_view text)
{
    return (text == " " || text == std::string_view("\0", 1)) ? std::string("  ") : std::string(text);
}

namespace {
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
} // namespace

std::string FormatPlayerName(std::string_view stored, std::int32_t style)
{
    std::string result;
    appendPlayerName(result, stored, style);
    return result;
}

void appendPlayerName(std::string& result, std::string_view stored, std::int32_t style)
{
    const bool marker = !stored.empty() && stored[0] == '@';
    std::string_view t = marker ? stored.substr(1) : stored;
    if (auto n = t.find('\0'); n != std::string_view::npos)
        t = t.substr(0, n);
    // Views until the text is appended: the name search and the exports run
    // this on every player of the file.
    const auto trim = trimmedView;
    auto dot = t.find('.');
    // For "J. Smith" p is 2, so the first p characters are "J." and the rest, once trimmed, is
    // "Smith". No dot gives 0 and a leading dot 1, neither of which counts as an initial.
    std::size_t p = dot == std::string_view::npos ? 0 : dot + 1; // 1-based position
    bool hasInitial = false;
    if (p >= 2) {
        // One character past the dot is taken to recognise "St. ", which begins a surname: "St.
        // Pierre" has no initial and is kept whole.
        const std::string_view head = t.substr(0, p + 1);
        hasInitial = !(head.size() == 4 && upper(head[0]) == 'S' && upper(head[1]) == 'T' && head[2] == '.'
                       && head[3] == ' ');
    }
    if (marker)
        result += '@';
    // Surname first wins when both style bits are set; a name without an initial is appended whole
    // under any style.
    if (hasInitial && (style & NameSurnameFirst)) {
        result += trim(t.substr(p));
        result += ", ";
        result += t.substr(0, p);
    } else if (hasInitial && !(style & NameAsStored)) {
        result += trim(t.substr(p));
    } else {
        result += trim(t);
    }
}

std::string NormalizePositionCode(std::string_view code)
{
    if (code.empty())
        return "  ";
    // The last character decides: "LW" ends in a letter and stays, while "C" and a NUL does not
    // and is rebuilt from its first character.
    char last = upper(code.back());
    if (last >= 'A' && last <= 'Z')
        return std::string(code);
    return std::string(1, code[0]) + " ";
}

void appendSecondaryPositions(std::string& out, const std::array<std::string_view, 6>& ranks)
{
    bool first = true;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const std::string_view r = ranks[i];
        if (!r.empty() && r[0] >= '2' && r[0] <= '9') {
            // Only the first name goes without a blank before it, so ranks 1, 2, 3 for C, LW, RW
            // give "LW RW".
            if (!std::exchange(first, false))
                out += ' ';
            out += PositionNames[i];
        }
    }
}

std::string ListSecondaryPositions(const std::array<std::string, 6>& ranks)
{
    std::array<std::string_view, 6> views;
    std::copy(ranks.begin(), ranks.end(), views.begin());
    std::string out;
    appendSecondaryPositions(out, views);
    return out;
}

} // namespace vkr
