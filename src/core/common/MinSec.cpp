#include "MinSec.h"

#include "NumberText.h"

namespace vkr {

MinSecResult ParseMinSec(std::string_view text, int maxMinutes, int maxSeconds)
{
    const std::string formatMsg = "Time must be in MM:SS (Minutes:Seconds) format.";
    auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return {-1, formatMsg};
    // Rounded as doubles, so a huge part is simply above its limit.
    double minutes = roundHalfEven(readNumber(text.substr(0, colon)));
    double seconds = roundHalfEven(readNumber(text.substr(colon + 1)));
    if (minutes < 0 || seconds < 0)
        return {-1, formatMsg};
    if (minutes > maxMinutes)
        return {-1, "Minutes cannot be greater than" + withLeadingBlank(maxMinutes)};
    if (seconds > maxSeconds)
        return {-1, "Seconds cannot be greater than" + withLeadingBlank(maxSeconds)};
    return {static_cast<int>(minutes) * 60 + static_cast<int>(seconds), {}};
}

} // namespace vkr
