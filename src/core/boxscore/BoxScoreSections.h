#pragma once
// The sections of the text box score, in the order CreateBoxScore writes
// them, and the figures they share. Internal to the builder.

#include "boxscore/BoxFigures.h"
#include "boxscore/PenaltyOrder.h"

#include <array>
#include <string>
#include <string_view>

namespace vkr::boxscore {

// Sums over a side's 20 player lines, in 32 bits so that no stored values
// can overflow them.
struct SideTotals {
    int FOW = 0, Hits = 0, CornersWon = 0, PassCmp = 0, PassInc = 0, SHG = 0, GWG = 0, GTG = 0;
    int PlusMinus = 0, BlockedShots = 0, FightsWon = 0, FightsDrawn = 0, Assists = 0;
};

// One side of the game as the sections read it.
struct Side {
    Side(const GameRecord& game, bool home);
    bool home = false;
    TeamRecord team;
    std::array<GamePlayerBlock, GameSlots> players;
    SideTotals totals;
    int goals = 0;          // of the game
    int shots = 0;
    long long summaryGoalsAgainst = 0; // over its lines of the goaltender table
};

struct Figures {
    explicit Figures(const GameRecord& game);
    Side visitor, home;
    long long gameSeconds = 0;
    bool overtime = false;
    int periodColumns = 3;
    long long gameMinutes = 0;
    int goalieLines = 0; // both sides' lines of the goaltender table
    std::string caption; // cut and trimmed

    const Side& opponent(const Side& s) const { return s.home ? visitor : home; }
};

// Appends text and a line end.
inline void addLine(std::string& out, std::string_view text = {})
{
    out += text;
    out += "\r\n";
}

void addTitle(std::string& out, const Figures& f);
void addScoring(std::string& out, const GameRecord& game, const Figures& f);
void addTeamStatistics(std::string& out, const Figures& f);
void addGoalies(std::string& out, const GameRecord& game, Figures& f);
void addGoals(std::string& out, const GameRecord& game, const Figures& f);
// The penalties in listing order; ends with the summary's form feed.
void addPenalties(std::string& out, const GameRecord& game, const CollatedPenalties& penalties, const Figures& f);
void addGameDetail(std::string& out, const Figures& f);

} // namespace vkr::boxscore
