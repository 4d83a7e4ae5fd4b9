// Fatigue minutes by position: who counts where, and the exact message.

#include "lines/FatigueByPosition.h"

#include <gtest/gtest.h>
#include <map>

using namespace vkr;

namespace {

// Closes the message in each case below, even when no slot is filled.
const std::string Footnote = "\r\n* Total fatigue may not be completely accurate if the same player is slotted in two "
                             "different positions on lines 1 through 5\r\n";

std::string textFor(const LineSlots& slots, const std::map<int, int>& fatigue)
{
    // at() throws for a player missing from the map, so the "all empty" case also proves that an
    // empty slot is never looked up.
    return fatigueMessage(fatigueByPosition(slots, [&](int r) { return fatigue.at(r); })).text;
}

} // namespace

TEST(FatigueByPosition, TotalsAndTextForTheEdgeCases)
{
    // Fatigue is in seconds and shown as minutes:seconds. The five centres add up to 1200 + 1100 +
    // 1000 + 900 + 0 = 4200, or 70:00. A player met again on a later line counts only where first
    // met: player 2 stays at C with 125 seconds, 2:05. The last case sums 5 * 32767 = 163835, or
    // 2730:35, which a 16-bit total could not hold.
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> slots;  // line, slot, player
        std::map<int, int> fatigue;
        std::string lines;
    } cases[] = {
        {"all empty", {}, {}, "C:\t 0:00\r\nLW:\t 0:00\r\nRW:\t 0:00\r\nLD:\t 0:00\r\nRD:\t 0:00\r\n"},
        {"five centres",
         {{1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 5}, {5, 1, 6}},
         {{2, 1200}, {3, 1100}, {4, 1000}, {5, 900}, {6, 0}},
         "C:\t 70:00\r\nLW:\t 0:00\r\nRW:\t 0:00\r\nLD:\t 0:00\r\nRD:\t 0:00\r\n"},
        {"counted once, in the first slot met",
         {{1, 1, 2}, {3, 2, 2}, {2, 4, 3}},
         {{2, 125}, {3, 61}},
         "C:\t 2:05\r\nLW:\t 0:00\r\nRW:\t 0:00\r\nLD:\t 1:01\r\nRD:\t 0:00\r\n"},
        {"power play and short-handed units add nothing",
         {{6, 1, 2}, {9, 5, 3}},
         {{2, 600}, {3, 600}},
         "C:\t 0:00\r\nLW:\t 0:00\r\nRW:\t 0:00\r\nLD:\t 0:00\r\nRD:\t 0:00\r\n"},
        {"sums beyond an Integer",
         {{1, 3, 2}, {2, 3, 3}, {3, 3, 4}, {4, 3, 5}, {5, 3, 6}},
         {{2, 32767}, {3, 32767}, {4, 32767}, {5, 32767}, {6, 32767}},
         "C:\t 0:00\r\nLW:\t 0:00\r\nRW:\t 2730:35\r\nLD:\t 0:00\r\nRD:\t 0:00\r\n"},
    };
    for (const auto& c : cases) {
        LineSlots slots;
        for (auto [line, slot, player] : c.slots)
            slots.set(line, slot, static_cast<std::int16_t>(player));
        EXPECT_EQ(textFor(slots, c.fatigue), c.lines + Footnote) << c.what;
    }
    // textFor keeps only the text, so title and buttons are checked here, with empty totals.
    const auto m = fatigueMessage({});
    EXPECT_EQ(m.title, "Total Game Fatigue Minutes");
    EXPECT_EQ(m.buttons, MessageButtons::OKCancel);
}
