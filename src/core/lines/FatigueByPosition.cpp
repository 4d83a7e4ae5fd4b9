/*
 * Sums fatigue seconds per grid slot and turns the sums into message text. The league overload
 * just supplies a record reader to the counting overload, and fatigueMessage formats the array
 * that either returns.
 */
#include "FatigueByPosition.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <set>

namespace vkr {

FatigueTotals fatigueByPosition(const LineSlots& slots, const std::function<int(int recNo)>& gameFatigue)
{
    FatigueTotals totals{};
    std::set<int> counted;
    for (int line = 1; line <= 5; ++line)
        for (int slot = 1; slot <= NumSlots; ++slot) {
            const int r = slots.at(line, slot);
            if (r > 0 && counted.insert(r).second)
                totals[static_cast<std::size_t>(slot - 1)] += gameFatigue(r);
        }
    return totals;
}

FatigueTotals fatigueByPosition(const LineSlots& slots, const League& league)
{
    return fatigueByPosition(slots, [&league](int recNo) {
        return league.validPlayerRecNo(recNo) ? league.readPlayer(recNo).GameFatigue() : 0;
    });
}

MessageText fatigueMessage(const FatigueTotals& totals)
{
    MessageText m;
    for (int slot = 0; slot < NumSlots; ++slot) {
        const std::int64_t total = totals[static_cast<std::size_t>(slot)];
        // 125 seconds shows as 2:05.
        m.text += std::string(PositionNames[static_cast<std::size_t>(slot)]) + ":\t " + std::to_string(total / 60) + ":"
                  + formatPicture(total % 60, "00") + "\r\n";
    }
    m.text += "\r\n* Total fatigue may not be completely accurate if the same player is slotted in two different "
              "positions on lines 1 through 5\r\n";
    m.title = "Total Game Fatigue Minutes";
    m.buttons = MessageButtons::OKCancel;
    return m;
}

} // namespace vkr
