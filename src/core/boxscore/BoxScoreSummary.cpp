// The first sections of the game summary: title, scoring by period, team
// statistics and the goaltenders' table.
#include "boxscore/BoxScoreSections.h"
#include "boxscore/BoxText.h"

namespace vkr::boxscore {

namespace {

constexpr int TitleWidth = 79;

std::string nickname(const Side& s) { return NameText(s.team.Nickname()); }

// The rightmost width characters of text behind width blanks.
std::string rightText(std::string_view text, std::size_t width)
{
    const std::string padded = std::string(width, ' ') + std::string(text);
    return padded.substr(padded.size() - width);
}

int periodGoals(const PeriodStatBlock& p, bool home) { return home ? p.HomeGoals() : p.VisitorGoals(); }
int periodShots(const PeriodStatBlock& p, bool home) { return home ? p.HomeShots() : p.VisitorShots(); }

void scoringLine(std::string& out, const GameRecord& game, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamStatBlock stats = s.team.ThirdStats();
    std::string line = FitText(nickname(s), 13);
    for (int k = 1; k <= f.periodColumns; ++k)
        line += RightAlign(periodGoals(game.Periods(k), s.home), 2) + " ";
    line += RightAlign(s.goals, 3);
    if (!f.overtime)
        line += "   ";
    line += "    ";
    line += RightAlign(StatNumber(stats.PPA()), 2) + "  ";
    line += RightAlign(StatNumber(stats.PPG()), 2) + "   ";
    line += RightAlign(s.totals.FOW, 2) + "  ";
    line += RightAlign(opp.totals.FOW, 2) + "   ";
    line += FitText(nickname(s), 14);
    for (int k = 1; k <= f.periodColumns; ++k)
        line += RightAlign(periodShots(game.Periods(k), s.home), 2) + " ";
    line += RightAlign(s.shots, 3);
    addLine(out, line);
}

void teamStatisticsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamRecord& t = s.team;
    std::string line = FitText(nickname(s), 15);
    line += RightAlign(s.totals.Hits, 3) + "   ";
    line += RightAlign(s.totals.CornersWon, 3) + "  ";
    line += Percent(s.totals.CornersWon, opp.totals.CornersWon) + "     ";
    line += MinSec(t.TimeOffZone()) + "    ";
    line += MinSec(t.TimeNeutralZone()) + "    ";
    line += MinSec(t.TimeDefZone()) + "  ";
    line += rightText(" " + MinSec(PossessionSeconds(t)), 6) + "   ";
    line += RightAlign(s.totals.PassCmp, 3) + " ";
    line += Percent(s.totals.PassCmp, s.totals.PassInc);
    addLine(out, line);
}

// A goaltender's line of the table: a slot that saved or let in a shot.
void goalieLine(std::string& out, const GameRecord& game, const Figures& f, const Side& s, int slot)
{
    const GamePlayerBlock& p = s.players[static_cast<std::size_t>(slot)];
    const std::string name = FitText(NameText(p.Player().LastName()), 15);
    std::string line = name;
    for (int k = 1; k <= f.periodColumns; ++k) {
        const PeriodStatBlock period = game.Periods(k);
        line += RightAlign(s.home ? period.HomeGoalsAllowed(slot) : period.VisitorGoalsAllowed(slot), 2) + " ";
    }
    line += RightAlign(p.GoalsAgainst(), 3);
    line += std::string(19, ' ');
    if (!f.overtime)
        line += "   ";
    line += name;
    for (int k = 1; k <= f.periodColumns; ++k) {
        const PeriodStatBlock period = game.Periods(k);
        line += RightAlign(s.home ? period.HomeShotsFaced(slot) : period.VisitorShotsFaced(slot), 2) + " ";
    }
    line += RightAlign(static_cast<long long>(p.Saves()) + p.GoalsAgainst(), 3);
    addLine(out, line);
}

} // namespace

void addTitle(std::string& out, const Figures& f)
{
    addLine(out, CenterText("GAME SUMMARY", TitleWidth));
    addLine(out, CenterText(f.caption, TitleWidth));
    addLine(out);
}

void addScoring(std::string& out, const GameRecord& game, const Figures& f)
{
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
    for (Side* s : {&f.visitor, &f.home})
        for (int slot = 0; slot < GameSlots; ++slot) {
            const GamePlayerBlock& p = s->players[static_cast<std::size_t>(slot)];
            if (p.Saves() < 1 && p.GoalsAgainst() < 1)
                continue;
            goalieLine(out, game, f, *s, slot);
            ++f.goalieLines;
            s->summaryGoalsAgainst += p.GoalsAgainst();
        }
}

} // namespace vkr::boxscore
