#include "MinSec.h"

#include "NumberText.h"

namespace vkr {

MinSecResult ParseMinSec(std::string_view text, int maxMinutes, int maxSeconds)
{
    const std::string formatMsg = "Time must be in MM:SS (Minutes:Seconds) format.";
    auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return {-1, formatMsg};
    // Rounded as doubles, so a part too large for 16 bits is simply above its
    // limit. A negative part (a pasted minus sign) would store a negative time.
    // Blanks between the digits of a time are skipped ("1 0:0 5" is 10:05).
    const double minutes = roundHalfEven(readNumber(text.substr(0, colon), InnerBlanks::Skip));
    if (minutes < 0)
        return {-1, formatMsg};
    if (minutes > maxMinutes)
        return {-1, "Minutes cannot be greater than" + withLeadingBlank(maxMinutes)};
    const double seconds = roundHalfEven(readNumber(text.substr(colon + 1), InnerBlanks::Skip));
    if (seconds < 0)
        return {-1, formatMsg};
    if (seconds > maxSeconds)
        return {-1, "Seconds cannot be greater than" + withLeadingBlank(maxSeconds)};
    return {static_cast<int>(minutes) * 60 + static_cast<int>(seconds), {}};
}

} // namespace vkr
