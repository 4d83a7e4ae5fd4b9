#pragma once
// The player usage report: for each player of a roster, his real games played
// prorated to the league's season length, set against his league games and
// the team's pace. Single precision and halves to even, as the report has
// always been figured, so that the figures match from one release to the next.

#include "common/PlayerReader.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// The window's boxes as they stand, texts unchanged.
struct UsageInputs {
    std::string teamGames;    // the team's league games played
    std::string veskLength;   // league season length, games
    std::string realLength;   // real season length, games
    bool fixedFactor = false; // prorate by the factor below, not by the lengths
    std::string factor;
};

// One row of the roster as the main window shows it: the player's record
// number and his name as shown there (passed through untouched).
struct UsageRosterRow {
    int recNo = 0;
    std::string name;
};

inline constexpr int UsageColumnCount = 8;
using UsageRow = std::array<std::string, UsageColumnCount>;

// The report's columns: two header lines (the first empty where one word is
// given), width in twips, and whether the data is left-aligned.
struct UsageColumn {
    const char* line1;
    const char* line2;
    int widthTwips;
    bool leftAligned;
};
inline constexpr UsageColumn UsageColumns[UsageColumnCount] = {
    {"", "Player", 1350, true}, {"", "Position(s)", 830, true}, {"NHL", "GP", 400, false},
    {"Adj", "GP", 400, false},  {"VESK", "GP", 550, false},     {"Pct", "Used", 600, false},
    {"Exp", "GP", 400, false},  {"Rel", "Use", 500, false},
};
inline constexpr int UsageHeaderHeightTwips = 450;

// True when the text reads as a whole number: blanks around, an optional
// sign, digits with at most one decimal point, an optional exponent.
bool isNumericText(std::string_view text);

// A league season length the report can divide by: empty and 0 count as none.
bool hasVeskLength(std::string_view veskLength);

// "% Season Completed": team games / season length * 100, "##0.00";
// "N/A" without a season length.
std::string seasonCompletedText(std::string_view teamGames, std::string_view veskLength);

// The proration factor in single precision: the two lengths' quotient, or the
// typed factor. A real length of 0 gives 0, so every row reads "N/A".
float usageFactor(const UsageInputs& in);

// The report's cell texts, one row per roster row in order, with the blanks
// each column carries. An empty roster gives one empty row. A record number
// that names no player reads as a player with no games.
std::vector<UsageRow> CalcUsage(const PlayerReader& read, const std::vector<UsageRosterRow>& roster,
                                const UsageInputs& in);

} // namespace vkr
