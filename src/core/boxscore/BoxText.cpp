#include "BoxText.h"


#include <algorithm>
#include <charconv>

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

// Both put a column together in a small buffer and append it in one go:
// every column of every box score comes through here.
void appendFit(std::string& out, std::string_view text, int width)
{
    const auto w = static_cast<std::size_t>(std::max(0, width));
    const std::size_t n = std::min(w, text.size());
    char buf[64];
    if (w > sizeof buf) {
        out.append(text.data(), n);
        out.append(w - n, ' ');
        return;
    }
    std::copy_n(text.data(), n, buf);
    std::fill(buf + n, buf + w, ' ');
    out.append(buf, w);
}

void appendRight(std::string& out, long long value, int width)
{
    char digits[24];
    char* end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
    char* begin = digits + 1;
    if (value >= 0)
        *--begin = ' '; // the text form's leading blank
    const auto w = static_cast<std::size_t>(std::max(0, width));
    const auto n = static_cast<std::size_t>(end - begin);
    if (n >= w) {
        out.append(end - w, end);
        return;
    }
    char buf[64];
    if (w > sizeof buf) {
        out.append(w - n, ' ');
        out.append(begin, end);
        return;
    }
    std::fill(buf, buf + (w - n), ' ');
    std::copy(begin, end, buf + (w - n));
    out.append(buf, w);
}

std::string MaxEightyChars(std::string& paragraph)
{
    constexpr std::size_t Line = 80;
    const std::size_t look = std::min(paragraph.size(), Line + 1);
    const std::size_t blank = std::string_view(paragraph).substr(0, look).rfind(' ');
    std::string line;
    if (blank == std::string_view::npos) {
        line = paragraph.substr(0, Line);
        paragraph.erase(0, line.size());
    } else {
        line = paragraph.substr(0, blank);
        paragraph.erase(0, blank + 1);
    }
    return line;
}

} // namespace vkr
