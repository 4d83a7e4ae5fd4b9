#include "BoxText.h"


#include <algorithm>
#include <charconv>
#include <cstring>

namespace vkr {

std::string CenterText(std::string_view text, int width)
{
    const long long d = static_cast<long long>(width) - static_cast<long long>(text.size());
    const long long n = std::max(0LL, d / 2); // truncates towards zero: -1 gives 0
    return std::string(static_cast<std::size_t>(n), ' ') + std::string(text);
}

std::string FitText(std::string_view text, int width)
{
    std::string out;
    appendFit(out, text, width);
    return out;
}

std::string RightAlign(long long value, int width)
{
    std::string out;
    appendRight(out, value, width);
    return out;
}

// Every column of every box score comes through these: each column is
// built blank-filled on the stack and appended in one piece (a wider one,
// which no layout has, is blank-filled in out); fill writes the text into
// the column's width characters at the pointer it is given.
namespace {

constexpr std::size_t ColumnRoom = 64;

template <class Fill>
void appendColumn(std::string& out, std::size_t width, Fill fill)
{
    if (width <= ColumnRoom) {
        char column[ColumnRoom];
        std::memset(column, ' ', ColumnRoom);
        fill(column);
        out.append(column, width);
        return;
    }
    const std::size_t at = out.size();
    out.append(width, ' ');
    fill(out.data() + at);
}

std::size_t widthOf(int width) { return static_cast<std::size_t>(std::max(0, width)); }

} // namespace

void appendFit(std::string& out, std::string_view text, int width)
{
    const std::size_t w = widthOf(width);
    appendColumn(out, w, [&](char* to) { std::copy_n(text.data(), std::min(w, text.size()), to); });
}

void appendFitWithoutNuls(std::string& out, std::string_view text, int width)
{
    const std::size_t w = widthOf(width);
    appendColumn(out, w, [&](char* to) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < text.size() && n < w; ++i)
            if (text[i] != '\0')
                to[n++] = text[i];
    });
}

void appendRight(std::string& out, long long value, int width)
{
    // The text form: "-" in front of a negative value, a blank in front of
    // any other.
    char digits[24];
    char* const end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
    char* begin = digits + 1;
    if (value >= 0)
        *--begin = ' ';
    const std::size_t w = widthOf(width);
    // Too wide a value loses its leading characters, sign included.
    const std::size_t kept = std::min(static_cast<std::size_t>(end - begin), w);
    appendColumn(out, w, [&](char* to) { std::copy_n(end - kept, kept, to + (w - kept)); });
}

void appendNumber(std::string& out, long long value)
{
    char digits[24];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

void appendWithLeadingBlank(std::string& out, long long value)
{
    if (value >= 0)
        out += ' ';
    appendNumber(out, value);
}

std::string MaxEightyChars(std::string& paragraph)
{
    std::string line;
    moveEightyChars(line, paragraph);
    return line;
}

void moveEightyChars(std::string& out, std::string& paragraph)
{
    constexpr std::size_t Line = 80;
    const std::string_view p = paragraph;
    const std::size_t look = std::min(p.size(), Line + 1);
    const std::size_t blank = p.substr(0, look).rfind(' ');
    if (blank == std::string_view::npos) {
        const std::size_t n = std::min(p.size(), Line);
        out += p.substr(0, n);
        paragraph.erase(0, n);
    } else {
        out += p.substr(0, blank);
        paragraph.erase(0, blank + 1);
    }
}

} // namespace vkr
