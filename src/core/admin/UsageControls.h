#pragma once
// The usage window's text boxes as a table: name, the most characters typed,
// which keys it takes, and whether the program computes it.

#include "common/KeyClass.h"

#include <array>

namespace vkr {

struct UsageControl {
    const char* name;
    int maxLength; // 0 = no limit
    KeyClass keys;
    bool computed; // locked, out of the Tab order, button-face colour
};

inline constexpr std::array<UsageControl, 5> UsageControls = {{
    {"txtTeamGP", 3, KeyClass::Digits, true},
    {"txtPctComp", 0, KeyClass::Any, true},
    {"txtLenVESK", 3, KeyClass::Digits, false},
    {"txtLenReal", 3, KeyClass::Digits, false},
    {"txtFactor", 4, KeyClass::Decimal, false},
}};

} // namespace vkr
