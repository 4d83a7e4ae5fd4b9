/*
 * Converts between the text in the shift and forecheck boxes and the numbers stored for them. Text
 * that cannot be used as a number counts as 0 instead of raising an error.
 */
#include "ShiftForecheck.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <cmath>
#include <cstdio>

namespace vkr {

bool shiftBoxAcceptsKey(int key) { return key == BackspaceKey || (key >= '0' && key <= '9'); }
bool forecheckBoxAcceptsKey(int key) { return key == BackspaceKey || (key >= '0' && key <= '4'); }

std::string shiftTotalText(const std::array<std::string, NumShiftLines>& boxes)
{
    double sum = 0;
    for (const std::string& b : boxes)
        sum += readNumber(b);
    char buf[40];
    if (std::nearbyint(sum) == sum && std::fabs(sum) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", sum);
    else
        std::snprintf(buf, sizeof buf, "%.15g", sum);
    return buf;
}

std::int16_t shiftsOfLine(const std::array<std::string, NumShiftLines>& boxes, int index)
{
    if (index < 1 || index > NumShiftLines)
        return 0;
    const std::string t = trimBlanks(boxes[static_cast<std::size_t>(index - 1)]);
    // Stricter than the total: a sign, a point or a letter anywhere makes the count 0.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // Digits alone can still exceed 16 bits: "40000" gives 0.
    return toInt16(readNumber(t)).value_or(0);
}

ForecheckBox showForecheckValue(int value)
{
    if (value < 5)
        return {std::to_string(value), colours::White};
    // A stored 7 shows as "2" on red, and getForecheckValue turns that back into 2 + 5 = 7.
    return {std::to_string(value - 5), colours::Red};
}

std::int16_t getForecheckValue(const ForecheckBox& box)
{
    double v = readNumber(box.text);
    if (box.back == colours::Red)
        v += 5;
    return toInt16(v).value_or(0);
}

WinColour toggleForecheckMark(WinColour back) { return back == colours::Red ? colours::White : colours::Red; }

} // namespace vkr
