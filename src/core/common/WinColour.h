#pragma once
// Colours as the league's windows store and compare them: &HBBGGRR (red in
// the low byte, blue in the high byte). They become display colours only in
// the windows.

#include <cstdint>

namespace vkr {

using WinColour = std::uint32_t;

namespace colours {
inline constexpr WinColour Black = 0x000000;
inline constexpr WinColour White = 0xFFFFFF;
inline constexpr WinColour Red = 0x0000FF;       // pure red, 255
inline constexpr WinColour Blue = 0xFF0000;      // pure blue
inline constexpr WinColour Yellow = 0x00FFFF;
inline constexpr WinColour LightGrey = 0xE0E0E0;
inline constexpr WinColour InjuredRed = 0x3636FE;
} // namespace colours

} // namespace vkr
