#pragma once
// The one walk over a game that every newspaper box score shares: it works
// out names, periods, goal and penalty entries, shots, power plays, goalies
// and team totals in the order the summary tells them, and hands each piece
// to a writer that puts it into its markup (plain text, HTML page). Entries
// that read the same in every markup arrive as finished text, their record
// text already passed through the writer's recordText.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boxscore/BoxScoreBuilders.h"

namespace vkr {

struct NewspaperFacts {
    std::string titleCaption; // every NUL removed, trimmed: the page title
    std::string caption;      // cut at its first NUL, trimmed
    std::string visName, homeName; // display names (nicknames when the cities are equal)
    std::string visCode, homeCode; // the first three characters of the codes
    int periods = 0;
};

struct ScoreColumn {
    bool filler = false; // an overtime that is not the last: shown as 0 and 0
    std::int16_t vis = 0, home = 0;
};

struct ScoreTable {
    std::vector<ScoreColumn> columns;
    std::int16_t visTotal = 0, homeTotal = 0;
};

// Faceoffs won, corner battles won and hits of each side, in that order.
struct SideSum {
    long long vis = 0, home = 0;
};
using TeamTotals = std::array<SideSum, 3>;

class NewspaperWriter {
public:
    virtual ~NewspaperWriter() = default;
    // Record text as this markup shows it.
    virtual std::string recordText(std::string_view text) const = 0;

    virtual void begin(const NewspaperFacts& facts, const BoxScoreOptions& options) = 0;
    virtual void lineScore(const ScoreTable& table) = 0;
    virtual void periodHeading(std::string_view heading) = 0;
    // Goal k of the game; rest runs from the scorer's name to the time.
    virtual void goal(int k, bool firstOfPeriod, bool home, std::string_view rest) = 0;
    virtual void goalsEnd(bool anyGoal) = 0;
    virtual void penaltiesStart() = 0;
    virtual void penalty(bool firstOfPeriod, std::string_view entry) = 0;
    virtual void penaltiesEnd(bool anyPenalty) = 0;
    virtual void shots(const ScoreTable& table) = 0;
    // From the visiting code to the closing ". ".
    virtual void powerPlays(std::string_view figures) = 0;
    virtual void goalies(std::string_view visEntries, std::string_view homeEntries) = 0;
    virtual void teamTotals(const TeamTotals& totals) = 0; // expanded statistics only
    virtual void end() = 0;
};

// Walks the game into the writer; returns the game's matchup. The game's
// penalties are put in order (in a copy) and merged on the way.
std::string WalkNewspaper(const GameRecord& game, const BoxScoreOptions& options, NewspaperWriter& writer);

} // namespace vkr
