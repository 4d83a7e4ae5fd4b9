// The game detail of the Detailed kind: each side's players, totals and
// goaltending, the visitors on one page and the home side on the next.
#include "boxscore/BoxScoreSections.h"
#include "boxscore/BoxText.h"
#include "common/TextRoutines.h"

namespace vkr::boxscore {

namespace {

void playerLine(std::string& out, const GamePlayerBlock& p)
{
    const PlayerRecord r = p.Player();
    std::string line = FitText(NameText(r.LastName()), 12);
    line += RightAlign(p.Mins(), 4);
    line += RightAlign(r.LastGameGoals(), 3);
    line += RightAlign(r.LastGameAssists(), 3);
    line += RightAlign(p.Points(), 3);
    line += RightAlign(p.SOG(), 4);
    line += RightAlign(p.PPG(), 3);
    line += RightAlign(p.SHG(), 3);
    line += RightAlign(p.GWG(), 3);
    line += RightAlign(p.GTG(), 3);
    line += RightAlign(p.PlusMinus(), 4);
    line += RightAlign(p.PIM(), 4);
    line += RightAlign(p.FOW(), 3);
    line += RightAlign(p.FOL(), 3);
    line += RightAlign(p.BlockedShots(), 3);
    line += RightAlign(p.Hits(), 3);
    line += RightAlign(p.FightsWon(), 2);
    line += RightAlign(p.FightsLost(), 2);
    line += RightAlign(p.FightsDrawn(), 2);
    line += RightAlign(p.CornersWon(), 3);
    line += RightAlign(p.CornersLost(), 3);
    line += RightAlign(p.PassCmp(), 4);
    line += RightAlign(p.PassInc(), 3);
    addLine(out, line);
    if (r.GamesInjured() != 0)
        addLine(out, "*** Injured for " + std::to_string(r.GamesInjured()) + " days ***");
}

void totalsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const SideTotals& t = s.totals;
    const TeamStatBlock stats = s.team.ThirdStats();
    std::string line = " TOTALS     ";
    line += RightAlign(f.gameMinutes, 4);
    line += RightAlign(s.goals, 3);
    line += RightAlign(t.Assists, 3);
    line += RightAlign(static_cast<long long>(s.goals) + t.Assists, 3);
    line += RightAlign(s.shots, 4);
    line += RightAlign(StatNumber(stats.PPG()), 3);
    line += RightAlign(t.SHG, 3);
    line += RightAlign(t.GWG, 3);
    line += RightAlign(t.GTG, 3);
    line += RightAlign(t.PlusMinus, 4);
    line += RightAlign(StatNumber(stats.PIM()), 4);
    line += RightAlign(t.FOW, 3);
    line += RightAlign(opp.totals.FOW, 3);
    line += RightAlign(t.BlockedShots, 3);
    line += RightAlign(t.Hits, 3);
    line += RightAlign(t.FightsWon, 2);
    line += RightAlign(opp.totals.FightsWon, 2);
    line += RightAlign(f.visitor.totals.FightsDrawn, 2);
    line += RightAlign(t.CornersWon, 3);
    line += RightAlign(opp.totals.CornersWon, 3);
    line += RightAlign(t.PassCmp, 4);
    line += RightAlign(t.PassInc, 3);
    addLine(out, line);
}

void goaltenderLine(std::string& out, const GamePlayerBlock& p)
{
    std::string line = FitText(NameText(p.Player().LastName()), 14);
    line += RightAlign(p.Saves(), 3);
    line += RightAlign(p.GoalsAgainst(), 3);
    line += RightAlign(p.W(), 2);
    line += RightAlign(p.L(), 2);
    line += RightAlign(p.T(), 2);
    line += RightAlign(p.EN(), 3);
    line += RightAlign(p.ShO(), 3);
    addLine(out, line);
}

void goaltendingTotalsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamStatBlock stats = s.team.ThirdStats();
    std::string line = " TOTALS" + std::string(7, ' ');
    line += RightAlign(static_cast<long long>(opp.shots) - opp.goals, 3);
    line += RightAlign(opp.goals, 3);
    line += RightAlign(StatNumber(stats.W()), 2);
    line += RightAlign(StatNumber(stats.L()), 2);
    line += RightAlign(StatNumber(stats.T()), 2);
    // Goals the goaltenders of the table did not let in went into an empty net.
    line += RightAlign(opp.goals - s.summaryGoalsAgainst, 3);
    line += opp.goals == 0 ? "  1" : "  0";
    addLine(out, line);
}

void sideBlock(std::string& out, const Figures& f, const Side& s)
{
    addLine(out, trimBlanks(NameText(s.team.City())) + " " + trimBlanks(NameText(s.team.Nickname())));
    addLine(out, std::string(29, '-') + " -- GOALS --" + std::string(9, ' ') + "FO FO" + std::string(7, ' ') + "Fight");
    addLine(out, "PLAYER       MIN GL AS PT SOG PP SH GW GT +/- PIM  W  L BS HT W L D CW CL  PC PI");
    addLine(out, "------------ --- -- -- -- --- -- -- -- -- --- --- -- -- -- -- - - - -- -- --- --");
    for (const GamePlayerBlock& p : s.players)
        playerLine(out, p);
    addLine(out);
    totalsLine(out, f, s);
    addLine(out);
    addLine(out, std::string(15, ' ') + "-- GOALTENDING --");
    addLine(out, "PLAYER" + std::string(9, ' ') + "SV GA W L T EN SO");
    addLine(out, "-------------" + std::string(2, ' ') + "-- -- - - - -- --");
    for (const GamePlayerBlock& p : s.players)
        if (p.Player().isGoalie())
            goaltenderLine(out, p);
    addLine(out);
    goaltendingTotalsLine(out, f, s);
    out += '\f';
}

} // namespace

void addGameDetail(std::string& out, const Figures& f)
{
    addLine(out);
    addLine(out, CenterText("GAME DETAIL", 79));
    addLine(out, CenterText(f.caption, 79));
    addLine(out);
    sideBlock(out, f, f.visitor);
    out += "\r\n\r\n\r\n\r\n";
    sideBlock(out, f, f.home);
}

} // namespace vkr::boxscore
