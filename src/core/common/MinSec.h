#pragma once
// Times typed as minutes and seconds ("M:SS") and stored as whole seconds.

#include <string>
#include <string_view>

namespace vkr {

struct MinSecResult {
    int seconds = -1;     // -1 when refused
    std::string message;  // what to tell the user when refused
    bool ok() const { return seconds >= 0; }
};

// Refuses a text without a colon, minutes or seconds above their limits, and
// negative parts, each with the message the user is shown.
MinSecResult ParseMinSec(std::string_view text, int maxMinutes, int maxSeconds);

} // namespace vkr
