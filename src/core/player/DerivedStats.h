#pragma once
// The player window's derived figures: points, the skater percentages, the
// share of real-life games used and the goaltending figures, which the two
// calculation modes decide. Each rule is the change rule of one box; a rule
// that writes a box runs that box's rule in turn before it goes on, so one
// keystroke settles every figure it touches before the next is handled.

#include "player/CalcModes.h"

#include <optional>
#include <string>
#include <string_view>

namespace vkr {

// The boxes as the rules see them, by control name, in Windows-1252 bytes.
class StatBoxes {
public:
    virtual ~StatBoxes() = default;
    virtual std::string text(std::string_view box) const = 0;
    // Only the text: the rules run the written box's rule themselves.
    virtual void put(std::string_view box, const std::string& text) = 0;
    // An information message; the rule goes on when it has been closed.
    virtual void inform(const std::string& message) = 0;
};

class DerivedStats {
public:
    DerivedStats(StatBoxes& boxes, const CalcModes& modes) : boxes_(boxes), modes_(modes) {}

    // Runs the rule of a box whose text has changed; false when the box has
    // none (its change only marks the player changed).
    bool changed(std::string_view box);

private:
    void write(const std::string& box, const std::string& text);
    double value(const std::string& box) const;
    bool filled(const std::string& box) const;
    bool isGoalie() const;

    void points(const std::string& row);
    void percentage(const std::string& row, const char* target, const char* won, const char* lost);
    void usage();
    void goalie(const std::string& row, std::string_view which);
    void goalsFromAverage(const std::string& row);            // 1
    void minutes(const std::string& row, bool withMessage);   // 2
    void average(const std::string& row);                     // 3
    void savePct(const std::string& row);                     // 4
    void saves(const std::string& row);                       // 5
    void goalsFromSaves(const std::string& row);              // 6

    StatBoxes& boxes_;
    const CalcModes& modes_;
};

// "VKRComm Player Editor - " and the names: the first name without NULs and
// surrounding blanks, the last name in its surname-only form.
std::string playerEditorCaption(std::string_view firstName, std::string_view lastName);

// The primary position a position-rank box (1..6) sets: its position when the
// box reads exactly 1, nothing otherwise.
std::optional<std::string> primaryPositionFromRank(int slot, std::string_view rankText);

// What a box shows when the focus leaves it: the averages with "0.00", the
// save percentages with "0.000", plus/minus with "+#;-#;0". Nothing when the
// box is not one of these or its text is not a number.
std::optional<std::string> reformatOnLeave(std::string_view box, std::string_view text);

} // namespace vkr
