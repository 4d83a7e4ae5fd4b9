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
    appendRight(line, p.Mins(), 4);
    appendRight(line, r.LastGameGoals(), 3);
    appendRight(line, r.LastGameAssists(), 3);
    appendRight(line, p.Points(), 3);
    appendRight(line, p.SOG(), 4);
    appendRight(line, p.PPG(), 3);
    appendRight(line, p.SHG(), 3);
    appendRight(line, p.GWG(), 3);
    appendRight(line, p.GTG(), 3);
    appendRight(line, p.PlusMinus(), 4);
    appendRight(line, p.PIM(), 4);
    appendRight(line, p.FOW(), 3);
    appendRight(line, p.FOL(), 3);
    appendRight(line, p.BlockedShots(), 3);
    appendRight(line, p.Hits(), 3);
    appendRight(line, p.FightsWon(), 2);
    appendRight(line, p.FightsLost(), 2);
    appendRight(line, p.FightsDrawn(), 2);
    appendRight(line, p.CornersWon(), 3);
    appendRight(line, p.CornersLost(), 3);
    appendRight(line, p.PassCmp(), 4);
    appendRight(line, p.PassInc(), 3);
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
    appendRight(line, f.gameMinutes, 4);
    appendRight(line, s.goals, 3);
    appendRight(line, t.Assists, 3);
    appendRight(line, static_cast<long long>(s.goals) + t.Assists, 3);
    appendRight(line, s.shots, 4);
    appendRight(line, StatNumber(stats.PPG()), 3);
    appendRight(line, t.SHG, 3);
    appendRight(line, t.GWG, 3);
    appendRight(line, t.GTG, 3);
    appendRight(line, t.PlusMinus, 4);
    appendRight(line, StatNumber(stats.PIM()), 4);
    appendRight(line, t.FOW, 3);
    appendRight(line, opp.totals.FOW, 3);
    appendRight(line, t.BlockedShots, 3);
    appendRight(line, t.Hits, 3);
    appendRight(line, t.FightsWon, 2);
    appendRight(line, opp.totals.FightsWon, 2);
    appendRight(line, f.visitor.totals.FightsDrawn, 2);
    appendRight(line, t.CornersWon, 3);
    appendRight(line, opp.totals.CornersWon, 3);
    appendRight(line, t.PassCmp, 4);
    appendRight(line, t.PassInc, 3);
    addLine(out, line);
}

void goaltenderLine(std::string& out, const GamePlayerBlock& p)
{
    std::string line = FitText(NameText(p.Player().LastName()), 14);
    appendRight(line, p.Saves(), 3);
    appendRight(line, p.GoalsAgainst(), 3);
    appendRight(line, p.W(), 2);
    appendRight(line, p.L(), 2);
    appendRight(line, p.T(), 2);
    appendRight(line, p.EN(), 3);
    appendRight(line, p.ShO(), 3);
    addLine(out, line);
}

void goaltendingTotalsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamStatBlock stats = s.team.ThirdStats();
    std::string line = " TOTALS" + std::string(7, ' ');
    appendRight(line, static_cast<long long>(opp.shots) - opp.goals, 3);
    appendRight(line, opp.goals, 3);
    appendRight(line, StatNumber(stats.W()), 2);
    appendRight(line, StatNumber(stats.L()), 2);
    appendRight(line, StatNumber(stats.T()), 2);
    // Goals the goaltenders of the table did not let in went into an empty net.
    appendRight(line, opp.goals - s.summaryGoalsAgainst, 3);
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
