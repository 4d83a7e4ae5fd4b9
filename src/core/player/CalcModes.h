#pragma once
// The two goaltending calculation modes of the player window, remembered in
// the settings store from one opening to the next.

#include "common/Settings.h"

namespace vkr {

struct CalcModes {
    int gaa = 0;    // 0 the average, 1 the minutes, 2 goals allowed is computed
    int svPct = 0;  // 0 the save percentage, 1 the saves, 2 goals allowed
    friend bool operator==(const CalcModes&, const CalcModes&) = default;
};

// Options/CalcGAA and Options/CalcSvPct: the number each text begins with,
// rounded; a value outside 0..2 reads as 0, and so does the percentage mode
// when both would compute goals allowed.
CalcModes readCalcModes(const Settings& settings);
// Each mode as one blank and its digit.
void writeCalcModes(Settings& settings, const CalcModes& modes);

// Only one relation may compute goals allowed.
inline bool bothComputeGoals(const CalcModes& m) { return m.gaa == 2 && m.svPct == 2; }

} // namespace vkr
