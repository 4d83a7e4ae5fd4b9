#pragma once
// Row heights shared by the lines grid and the shift and forecheck boxes
// beside it, so that each box stands level with its line.

namespace vkr::ui {

// The captions over the boxes ("Shifts", "Forechk"); the lines grid keeps
// the same space free above it.
inline constexpr int LinesCaptionHeight = 18;
inline constexpr int LinesTitleHeight = 22;
inline constexpr int LinesRowHeight = 22;

} // namespace vkr::ui
