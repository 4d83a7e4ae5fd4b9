#pragma once
// The team colour lists: the foreground list holds all sixteen entries, the
// background list the first eight. Values are &HBBGGRR colours (red in the
// low byte); the team record stores the list index.

#include <array>
#include <cstdint>

namespace vkr {

struct TeamColour {
    const char* name;
    std::uint32_t value;
};

inline constexpr std::array<TeamColour, 16> TeamColours = {{
    {"Black", 0},
    {"Blue", 8388608},
    {"Green", 32768},
    {"Cyan", 8421376},
    {"Red", 128},
    {"Purple", 8388736},
    {"Brown", 32896},
    {"Lt. Gray", 12632256},
    {"Dk. Gray", 8421504},
    {"Lt. Blue", 16711680},
    {"Lt. Green", 65280},
    {"Lt. Cyan", 16776960},
    {"Lt. Red", 255},
    {"Magenta", 16711935},
    {"Yellow", 65535},
    {"White", 16777215},
}};

inline constexpr int ForeColorCount = 16;
inline constexpr int BackColorCount = 8;

// What the city box shows with no entry selected.
inline constexpr std::uint32_t NoForeColor = 0;
inline constexpr std::uint32_t NoBackColor = 0xFFFFFF;

} // namespace vkr
