// The first sections of the game summary: title, scoring by period, team
// statistics and the goaltenders' table.
#include "boxscore/BoxScoreSections.h"
#include "boxscore/BoxText.h"

namespace vkr::boxscore {

namespace {

// An odd width drops the half blank: "GAME SUMMARY" has 12 characters, so (79 - 12) / 2 puts 33
// blanks in front.
constexpr int TitleWidth = 79;

// The nickname as name text, fitted to width.
void appendNickname(std::string& out, const Side& s, int width)
{
    appendFitWithoutNuls(out, s.team.NicknameView(), width);
}

// The rightmost width characters of text behind width blanks.
std::string rightText(std::string_view text, std::size_t width)
{
    // The blanks in front make the string at least width long, so the subtraction below can't wrap
    // around, even for an empty text.
    const std::string padded = std::string(width, ' ') + std::string(text);
    return padded.substr(padded.size() - width);
}

int periodGoals(const PeriodStatBlock& p, bool home) { return home ? p.HomeGoals() : p.VisitorGoals(); }
int periodShots(const PeriodStatBlock& p, bool home) { return home ? p.HomeShots() : p.VisitorShots(); }

// Writes goals and shots side by side in one row, so the nickname appears twice, once in front of
// each group.
void scoringLine(std::string& out, const GameRecord& game, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamStatBlock stats = s.team.ThirdStats();
    appendNickname(out, s, 13);
    // Periods count from 1. With overtime periodColumns is 4 and the last pass fills the OT
    // column.
    for (int k = 1; k <= f.periodColumns; ++k) {
        appendRight(out, periodGoals(game.Periods(k), s.home), 2);
        out += " ";
    }
    // The total is the game's stored figure, not a sum of the period columns.
    appendRight(out, s.goals, 3);
    // An OT column takes 3 characters, two for the figure and one blank. Without it these blanks
    // stand in, so PPA and all that follows keep their place under either heading. The shots end
    // the row and need no such filler.
    if (!f.overtime)
        out += "   ";
    out += "    ";
    appendRight(out, StatNumber(stats.PPA()), 2);
    out += "  ";
    appendRight(out, StatNumber(stats.PPG()), 2);
    out += "   ";
    appendRight(out, s.totals.FOW, 2);
    out += "  ";
    // Faceoffs lost are the opponent's faceoffs won.
    appendRight(out, opp.totals.FOW, 2);
    out += "   ";
    appendNickname(out, s, 14);
    for (int k = 1; k <= f.periodColumns; ++k) {
        appendRight(out, periodShots(game.Periods(k), s.home), 2);
        out += " ";
    }
    appendRight(out, s.shots, 3);
    addLine(out);
}

void teamStatisticsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamRecord& t = s.team;
    appendNickname(out, s, 15);
    appendRight(out, s.totals.Hits, 3);
    out += "   ";
    appendRight(out, s.totals.CornersWon, 3);
    out += "  ";
    // Percent gets the two outcomes, won and lost, not won and total; the lost battles are those
    // the opponent won. The passing figure below likewise hands over completed and incomplete
    // passes.
    out += Percent(s.totals.CornersWon, opp.totals.CornersWon);
    out += "     ";
    appendMinSec(out, t.TimeOffZone());
    out += "    ";
    appendMinSec(out, t.TimeNeutralZone());
    out += "    ";
    appendMinSec(out, t.TimeDefZone());
    out += "  ";
    // The total time gets a blank in front and is then cut to its last 6 characters: " 12:34"
    // stays whole, while " 120:00" gives up the blank and keeps its digits.
    std::string possession = " ";
    appendMinSec(possession, PossessionSeconds(t));
    out += rightText(possession, 6);
    out += "   ";
    appendRight(out, s.totals.PassCmp, 3);
    out += " ";
    out += Percent(s.totals.PassCmp, s.totals.PassInc);
    addLine(out);
}

// A goaltender's line of the table: a slot that saved or let in a shot.
void goalieLine(std::string& out, const GameRecord& game, const Figures& f, const Side& s, int slot)
{
    // slot must lie in 0 to GameSlots - 1, as the loop in addGoalies ensures. The same number
    // picks the goaltender's figures in the period blocks, on the arrays of his own side.
    const GamePlayerBlock& p = s.players[static_cast<std::size_t>(slot)];
    appendNameField(out, p, 15);
    for (int k = 1; k <= f.periodColumns; ++k) {
        const PeriodStatBlock period = game.Periods(k);
        appendRight(out, s.home ? period.HomeGoalsAllowed(slot) : period.VisitorGoalsAllowed(slot), 2);
        out += " ";
    }
    appendRight(out, p.GoalsAgainst(), 3);
    // These 19 blanks match gap in addGoalies, and the three added without overtime match those
    // behind the T of its shorter heading. Change them together, or the right half of the table
    // slips.
    out.append(19, ' ');
    if (!f.overtime)
        out += "   ";
    appendNameField(out, p, 15);
    for (int k = 1; k <= f.periodColumns; ++k) {
        const PeriodStatBlock period = game.Periods(k);
        appendRight(out, s.home ? period.HomeShotsFaced(slot) : period.VisitorShotsFaced(slot), 2);
        out += " ";
    }
    // Shots faced are saves plus goals against, 27 + 3 = 30, added in 64 bits.
    appendRight(out, static_cast<long long>(p.Saves()) + p.GoalsAgainst(), 3);
    addLine(out);
}

} // namespace

void addTitle(std::string& out, const Figures& f)
{
    appendCentered(out, "GAME SUMMARY", TitleWidth);
    addLine(out);
    appendCentered(out, f.caption, TitleWidth);
    addLine(out);
    addLine(out);
}

void addScoring(std::string& out, const GameRecord& game, const Figures& f)
{
    // The heading must have as many period columns as scoringLine writes; both follow f.overtime,
    // from which periodColumns is set.
    if (f.overtime) {
        addLine(out, "SCORING       1  2  3 OT   T   PPA PPG  FOW FOL   SHOTS ON GOAL  1  2  3 OT   T");
        addLine(out, "------------ -- -- -- --  --   --- ---  --- ---   ------------- -- -- -- --  --");
    } else {
        addLine(out, "SCORING       1  2  3   T      PPA PPG  FOW FOL   SHOTS ON GOAL  1  2  3   T");
        addLine(out, "------------ -- -- --  --      --- ---  --- ---   ------------- -- -- --  --");
    }
    scoringLine(out, game, f, f.visitor);
    scoringLine(out, game, f, f.home);
    addLine(out);
}

void addTeamStatistics(std::string& out, const Figures& f)
{
    addLine(out, std::string(19, ' ') + "Corner Battles    Time of Possession by Zone" + std::string(8, ' ') + "Passing");
    addLine(out, "Other stats   Hits   Won  % Won   Offensive Neutral Defensive Total  Comp %Comp");
    addLine(out, "------------  ----   ---  -----   --------- ------- --------- -----  ---- -----");
    teamStatisticsLine(out, f, f.visitor);
    teamStatisticsLine(out, f, f.home);
    addLine(out);
}

// Changes f as well as out, so call it once, before addPenalties, which needs goalieLines to
// decide on a page break, and before addGameDetail, which needs summaryGoalsAgainst. Both are
// added to, so a second call would double them.
void addGoalies(std::string& out, const GameRecord& game, Figures& f)
{
    const std::string gap(19, ' ');
    if (f.overtime) {
        addLine(out, "GOALS ALLOWED   1  2  3 OT   T" + gap + "SHOTS FACED     1  2  3 OT   T");
        addLine(out, "-------------  -- -- -- --  --" + gap + "-------------  -- -- -- --  --");
    } else {
        addLine(out, "GOALS ALLOWED   1  2  3   T   " + gap + "SHOTS FACED     1  2  3   T");
        addLine(out, "-------------  -- -- --  --   " + gap + "-------------  -- -- --  --");
    }
    // Pointers, so that the sums below reach the sides in f and not copies of them.
    for (Side* s : {&f.visitor, &f.home})
        for (int slot = 0; slot < GameSlots; ++slot) {
            const GamePlayerBlock& p = s->players[static_cast<std::size_t>(slot)];
            // One goal against without a save is enough for a line; a slot with neither is passed
            // over, whatever the player's position.
            if (p.Saves() < 1 && p.GoalsAgainst() < 1)
                continue;
            goalieLine(out, game, f, *s, slot);
            ++f.goalieLines;
            s->summaryGoalsAgainst += p.GoalsAgainst();
        }
}

} // namespace vkr::boxscore
