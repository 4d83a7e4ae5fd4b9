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

std::string RightAlign(std::int16_t value, int width)
{
    const auto w = static_cast<std::size_t>(std::max(0, width));
    const std::string padded = std::string(w, ' ') + withLeadingBlank(value);
    return padded.substr(padded.size() - w);
}

} // namespace vkr
