#pragma once
// The box-score builders. Each is a pure function of one game record and of
// its options; the game is only read (a build cuts the caption and orders the
// penalties in copies of its own). The text is single-byte record
// text with CR LF line ends and form feeds; windows convert it when they show,
// copy, drag or print it.

#include <string>

#include "boxscore/GameRecord.h"

namespace vkr {

struct BuiltBoxScore {
    std::string text;
    // Visiting code, "@", home code, each with its NULs removed ("AAA@BBB").
    std::string matchup;
};

// The box-score window's choices that shape a text.
struct BoxScoreOptions {
    bool detailed = false;       // Summary or Detailed kind of CreateBoxScore
    bool oneGoalPerLine = false; // newspaper: each goal on a line of its own
    bool expandedStats = false;  // newspaper: power plays alone, team totals added
};

// Summary or detailed box score.
BuiltBoxScore CreateBoxScore(const GameRecord& game, const BoxScoreOptions& options);

// Newspaper summary as plain text, lines of at most 80 characters.
BuiltBoxScore CreateNewspaperSummary(const GameRecord& game, const BoxScoreOptions& options);

} // namespace vkr
