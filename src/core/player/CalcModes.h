#pragma once
// The two goaltending calculation modes of the player window, remembered in
// the settings store from one opening to the next.

#include "common/Settings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// The goaltending boxes of a statistics row that a mode can compute, by the
// suffix after the row's "txtL" or "txtR".
inline constexpr std::array<const char*, 5> GoalieModeBoxes = {"GAvg", "GoalsA", "Mins", "Saves", "Pct"};

// True when the modes compute that box: it is locked in both rows.
bool computedByModes(const CalcModes& modes, std::string_view suffix);

// The boxes of both rows a load leaves for the rules to fill: the computed
// ones, the minutes only for a goaltender (a skater's minutes are his own).
std::vector<std::string> boxesLoadSkips(const CalcModes& modes, bool goaltender);

enum class ModeMenu { Average, SavePct };
// The refusal when choosing item index of a menu would make both relations
// compute goals allowed; empty when the choice stands.
std::string modeRefusal(const CalcModes& modes, ModeMenu menu, int index);

} // namespace vkr
