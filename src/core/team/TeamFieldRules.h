#pragma once
// The rules behind the team pages' boxes: the values the program computes
// from other boxes, how a forecheck box maps to its stored digit, and what a
// change of one box recomputes. Pure functions over box texts.

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

class TeamForm;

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

// Sum of the shift boxes as real numbers.
std::string shiftTotalText(const std::vector<std::string>& boxes);
// Sum of the weight boxes, rounded to a whole number after every box.
std::string weightTotalText(const std::vector<std::string>& boxes);

// A stored forecheck value as its box shows it: below 5 the value on white,
// otherwise value - 5 on red.
struct ForecheckShown {
    std::string text;
    bool red;
};
ForecheckShown showForecheckValue(int value);
// The stored value of a forecheck box: its number, plus 5 when red.
double forecheckValue(std::string_view text, bool red);

// The shifts of one line as the line rules count them: the box text as a
// whole number, 0 when blank, not a number or out of range.
int shiftCount(std::string_view text);

// After the text of `changed` was edited, recomputes the computed boxes its
// Change handler refreshes. Returns their names in the order written.
std::vector<std::string> recomputeAfterChange(TeamForm& form, std::string_view changed);

} // namespace vkr
