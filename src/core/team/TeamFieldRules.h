#pragma once
// The rules behind the team pages' boxes: the values the program computes
// from other boxes and what a change of one box recomputes. Pure functions
// over box texts; the shift and forecheck rules themselves are in lines/.

#include "lines/ShiftForecheck.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

class Form;

// True when the whole text, blanks around it aside and cut at a NUL, is one
// number ("12", " 9", "-3", "2.5", "1E3", "&H1F").
bool isNumberText(std::string_view text);

// A computed value as its box shows it: "40", "-7", "12.5".
std::string plainDecimal(double value);

// The W's at the end of the Last 10 text (blanks around it removed); the
// last character is the most recent game.
int currentStreakFromLast10(std::string_view last10);

// 2 x wins + ties of two box texts (blank or no number counts 0).
std::string pointsText(std::string_view wins, std::string_view ties);

// Sum of the weight boxes, rounded to a whole number after every box.
std::string weightTotalText(const std::vector<std::string>& boxes);

// The five boxes of a shift column, "txtShiftFwd" or "txtShiftDef".
std::array<std::string, NumShiftLines> shiftBoxes(const Form& form, std::string_view column);

// A forecheck box of the form with its mark as a background colour, and back.
ForecheckBox forecheckBox(const Form& form, std::string_view name);
void setForecheckBox(Form& form, std::string_view name, const ForecheckBox& box);

// After the text of `changed` was edited, recomputes the computed boxes its
// Change handler refreshes. Returns their names in the order written.
std::vector<std::string> recomputeAfterChange(Form& form, std::string_view changed);

} // namespace vkr
