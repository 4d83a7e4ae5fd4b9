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
    const auto w = static_cast<std::size_t>(std::max(0, width));
    std::string out(text.substr(0, w));
    out.resize(w, ' ');
    return out;
}

std::string RightAlign(long long value, int width)
{
    // Built in place: every column of every box score comes through here.
    char digits[24];
    char* end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
    char* begin = digits + 1;
    if (value >= 0)
        *--begin = ' '; // the text form's leading blank
    const auto w = static_cast<std::size_t>(std::max(0, width));
    const auto n = static_cast<std::size_t>(end - begin);
    if (n >= w)
        return std::string(end - w, end);
    std::string out(w - n, ' ');
    out.append(begin, end);
    return out;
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
