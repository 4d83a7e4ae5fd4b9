// The game detail of the Detailed kind: each side's players, totals and
// goaltending, the visitors on one page and the home side on the next.
#include "boxscore/BoxScoreSections.h"
#include "boxscore/BoxText.h"
#include "common/TextRoutines.h"

namespace vkr::boxscore {

namespace {

// The player's own fields read where they lie in the line: copying the
// player record out for three figures costs more than the line.
std::int64_t playerI16(const GamePlayerBlock& p, std::size_t field)
{
    return p.i16(GamePlayerBlock::PlayerOffset + field);
}
std::int64_t playerU8(const GamePlayerBlock& p, std::size_t field)
{
    return p.u8(GamePlayerBlock::PlayerOffset + field);
}
bool isGoalie(const GamePlayerBlock& p)
{
    return p.u8(GamePlayerBlock::PlayerOffset + PlayerRecord::PositionOffset) == 'G';
}

// Every line is written straight into out: a game has some eighty of them.
void playerLine(std::string& out, const GamePlayerBlock& p)
{
    appendNameField(out, p, 12);
    appendRight(out, p.Mins(), 4);
    appendRight(out, playerU8(p, PlayerRecord::LastGameGoalsOffset), 3);
    appendRight(out, playerI16(p, PlayerRecord::LastGameAssistsOffset), 3);
    appendRight(out, p.Points(), 3);
    appendRight(out, p.SOG(), 4);
    appendRight(out, p.PPG(), 3);
    appendRight(out, p.SHG(), 3);
    appendRight(out, p.GWG(), 3);
    appendRight(out, p.GTG(), 3);
    appendRight(out, p.PlusMinus(), 4);
    appendRight(out, p.PIM(), 4);
    appendRight(out, p.FOW(), 3);
    appendRight(out, p.FOL(), 3);
    appendRight(out, p.BlockedShots(), 3);
    appendRight(out, p.Hits(), 3);
    appendRight(out, p.FightsWon(), 2);
    appendRight(out, p.FightsLost(), 2);
    appendRight(out, p.FightsDrawn(), 2);
    appendRight(out, p.CornersWon(), 3);
    appendRight(out, p.CornersLost(), 3);
    appendRight(out, p.PassCmp(), 4);
    appendRight(out, p.PassInc(), 3);
    addLine(out);
    if (const auto injured = playerU8(p, PlayerRecord::GamesInjuredOffset); injured != 0)
        addLine(out, "*** Injured for " + std::to_string(injured) + " days ***");
}

void totalsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const SideTotals& t = s.totals;
    const TeamStatBlock stats = s.team.ThirdStats();
    out += " TOTALS     ";
    appendRight(out, f.gameMinutes, 4);
    appendRight(out, s.goals, 3);
    appendRight(out, t.Assists, 3);
    appendRight(out, static_cast<long long>(s.goals) + t.Assists, 3);
    appendRight(out, s.shots, 4);
    appendRight(out, StatNumber(stats.PPG()), 3);
    appendRight(out, t.SHG, 3);
    appendRight(out, t.GWG, 3);
    appendRight(out, t.GTG, 3);
    appendRight(out, t.PlusMinus, 4);
    appendRight(out, StatNumber(stats.PIM()), 4);
    appendRight(out, t.FOW, 3);
    appendRight(out, opp.totals.FOW, 3);
    appendRight(out, t.BlockedShots, 3);
    appendRight(out, t.Hits, 3);
    appendRight(out, t.FightsWon, 2);
    appendRight(out, opp.totals.FightsWon, 2);
    appendRight(out, f.visitor.totals.FightsDrawn, 2);
    appendRight(out, t.CornersWon, 3);
    appendRight(out, opp.totals.CornersWon, 3);
    appendRight(out, t.PassCmp, 4);
    appendRight(out, t.PassInc, 3);
    addLine(out);
}

void goaltenderLine(std::string& out, const GamePlayerBlock& p)
{
    appendNameField(out, p, 14);
    appendRight(out, p.Saves(), 3);
    appendRight(out, p.GoalsAgainst(), 3);
    appendRight(out, p.W(), 2);
    appendRight(out, p.L(), 2);
    appendRight(out, p.T(), 2);
    appendRight(out, p.EN(), 3);
    appendRight(out, p.ShO(), 3);
    addLine(out);
}

void goaltendingTotalsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamStatBlock stats = s.team.ThirdStats();
    out += " TOTALS       ";
    appendRight(out, static_cast<long long>(opp.shots) - opp.goals, 3);
    appendRight(out, opp.goals, 3);
    appendRight(out, StatNumber(stats.W()), 2);
    appendRight(out, StatNumber(stats.L()), 2);
    appendRight(out, StatNumber(stats.T()), 2);
    // Goals the goaltenders of the table did not let in went into an empty net.
    appendRight(out, opp.goals - s.summaryGoalsAgainst, 3);
    out += opp.goals == 0 ? "  1" : "  0";
    addLine(out);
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
        if (isGoalie(p))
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
