#pragma once
// The shift boxes (shifts per line for forwards and defence, with their
// totals) and the forecheck boxes (a level 0-4 per line and play mode, and a
// red mark that adds 5 to the stored value). Every change and double click
// of these boxes marks the team changed; the window only forwards them here.

#include "common/WinColour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vkr {

inline constexpr int NumShiftLines = 5;
inline constexpr int BackspaceKey = 8;

// Keys a box keeps: digits and Backspace in shift boxes, "0" to "4" and
// Backspace in forecheck boxes. Every other key is dropped with a beep.
bool shiftBoxAcceptsKey(int key);
bool forecheckBoxAcceptsKey(int key);

// A column's total box after any change of its five boxes: the leading
// numbers of the boxes (blank or not a number: 0) added up, written as the
// shortest number text ("40").
std::string shiftTotalText(const std::array<std::string, NumShiftLines>& boxes);

// GetFwdShifts / GetDefShifts: the count in box index (1..5) as an Integer;
// 0 for a blank box, a text that is no whole number, a value beyond the
// Integer range or an index with no box (lines 6 to 9).
std::int16_t shiftsOfLine(const std::array<std::string, NumShiftLines>& boxes, int index);

struct ForecheckBox {
    std::string text;
    WinColour back = colours::White;
    friend bool operator==(const ForecheckBox&, const ForecheckBox&) = default;
};

// ShowForecheckValue: below 5 the value on white, otherwise value - 5 on red.
ForecheckBox showForecheckValue(int value);
// GetForecheckValue: the box's number, plus 5 when its background is red.
std::int16_t getForecheckValue(const ForecheckBox& box);
// The double click: white when exactly red, red otherwise; the digit stays.
WinColour toggleForecheckMark(WinColour back);

} // namespace vkr
