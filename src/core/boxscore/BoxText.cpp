#include "BoxText.h"

#include "common/NumberText.h"

#include <algorithm>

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
    const auto w = static_cast<std::size_t>(std::max(0, width));
    const std::string padded = std::string(w, ' ') + withLeadingBlank(value);
    return padded.substr(padded.size() - w);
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
