#include "BoxText.h"


#include <algorithm>
#include <charconv>

namespace vkr {

std::string CenterText(std::string_view text, int width)
{
    std::string out;
    appendCentered(out, text, width);
    return out;
}

void appendCentered(std::string& out, std::string_view text, int width)
{
    const long long d = static_cast<long long>(width) - static_cast<long long>(text.size());
    const long long n = std::max(0LL, d / 2); // truncates towards zero: -1 gives 0
    out.append(static_cast<std::size_t>(n), ' ');
    out += text;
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

// Every column of every box score comes through these: each grows out by
// the column's width once, blank-filled, and writes the text into it in
// place.
namespace {

char* appendBlanks(std::string& out, std::size_t n)
{
    const std::size_t at = out.size();
    out.append(n, ' ');
    return out.data() + at;
}

} // namespace

void appendFit(std::string& out, std::string_view text, int width)
{
    const auto w = static_cast<std::size_t>(std::max(0, width));
    const std::size_t n = std::min(w, text.size());
    std::copy_n(text.data(), n, appendBlanks(out, w));
}

void appendFitWithoutNuls(std::string& out, std::string_view text, int width)
{
    const auto w = static_cast<std::size_t>(std::max(0, width));
    char* to = appendBlanks(out, w);
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size() && n < w; ++i)
        if (text[i] != '\0')
            to[n++] = text[i];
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
    const auto w = static_cast<std::size_t>(std::max(0, width));
    // Too wide a value loses its leading characters, sign included.
    const std::size_t kept = std::min(static_cast<std::size_t>(end - begin), w);
    char* to = appendBlanks(out, w) + (w - kept);
    for (const char* from = end - kept; from != end; ++from)
        *to++ = *from;
}

void appendNumber(std::string& out, long long value)
{
    if (value >= 0 && value < 100) { // goal numbers, seconds, a goalie's record
        if (value >= 10)
            out += static_cast<char>('0' + value / 10);
        out += static_cast<char>('0' + value % 10);
        return;
    }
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
