// Times typed as minutes and seconds.

#include "common/MinSec.h"

#include <gtest/gtest.h>

using vkr::ParseMinSec;

// A refused text gives -1 seconds and a message; an accepted one gives the total and an empty
// message.
TEST(MinSec, ParseMinSec)
{
    const std::string format = "Time must be in MM:SS (Minutes:Seconds) format.";
    const std::string minutes19 = "Minutes cannot be greater than 19";
    const std::string seconds59 = "Seconds cannot be greater than 59";
    struct Case {
        std::string text;
        int maxMinutes, maxSeconds;
        int seconds;
        std::string message;
    };
    // The total is minutes times 60 plus seconds, with a missing part read as 0: " 1 0:0 5" is 10
    // minutes and 5 seconds, 605. A limit of 545 minutes keeps even 545:59, 32759 seconds, within
    // a signed 16-bit number, while 546:59 would be 32819. The order of the checks shows in
    // "20:-5": the minutes limit is reported before the negative seconds.
    const Case cases[] = {
        {"1:30", 19, 59, 90, ""},
        {":45", 19, 59, 45, ""},
        {"2:", 19, 59, 120, ""},
        {"1:30 and more", 19, 59, 90, ""},
        {" 1 0:0 5", 19, 59, 605, ""},
        {"19:59", 19, 59, 1199, ""},
        {"2.5:00", 19, 59, 120, ""}, // halves round to even
        {"545:59", 545, 59, 32759, ""},
        {"130", 19, 59, -1, format},
        {"20:00", 19, 59, -1, minutes19},
        {"1:60", 19, 59, -1, seconds59},
        {"546:00", 545, 59, -1, "Minutes cannot be greater than 545"},
        // Parts too large for 16 bits count as above the limit, never wrap.
        {"99999999:00", 19, 59, -1, minutes19},
        {"65556:00", 19, 59, -1, minutes19},
        {std::string(400, '9') + ":00", 19, 59, -1, minutes19},
        {"0:99999999", 19, 59, -1, seconds59},
        // A negative part would store a negative time.
        {"-1:00", 19, 59, -1, format},
        {"1:-5", 19, 59, -1, format},
        {"20:-5", 19, 59, -1, minutes19},
    };
    for (const auto& c : cases) {
        const auto r = ParseMinSec(c.text, c.maxMinutes, c.maxSeconds);
        EXPECT_EQ(r.seconds, c.seconds) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
        // Success must follow from the seconds alone, so 0 would count as a valid time and only a
        // negative result as a refusal.
        EXPECT_EQ(r.ok(), c.seconds >= 0) << c.text;
    }
}
