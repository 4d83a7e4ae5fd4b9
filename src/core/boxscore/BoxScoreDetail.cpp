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
    // field counts from the start of the player record, and PlayerOffset shifts it to where that
    // record sits in the block, so callers pass PlayerRecord offsets and not block offsets.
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

// Every line is built in a ColumnLine: a game has some eighty of them.
void playerLine(std::string& out, const GamePlayerBlock& p)
{
    // The widths must add up to the 80 characters of the dashed heading in sideBlock, and their
    // order must follow it. Each width includes the blank that parts a column from the one before
    // it: GL is 3 wide for two digits.
    ColumnLine line(out);
    line.fitWithoutNuls(StoredLastName(p), 12);
    line.right(p.Mins(), 4);
    line.right(playerU8(p, PlayerRecord::LastGameGoalsOffset), 3);
    line.right(playerI16(p, PlayerRecord::LastGameAssistsOffset), 3);
    line.right(p.Points(), 3);
    line.right(p.SOG(), 4);
    line.right(p.PPG(), 3);
    line.right(p.SHG(), 3);
    line.right(p.GWG(), 3);
    line.right(p.GTG(), 3);
    line.right(p.PlusMinus(), 4);
    line.right(p.PIM(), 4);
    line.right(p.FOW(), 3);
    line.right(p.FOL(), 3);
    line.right(p.BlockedShots(), 3);
    line.right(p.Hits(), 3);
    line.right(p.FightsWon(), 2);
    line.right(p.FightsLost(), 2);
    line.right(p.FightsDrawn(), 2);
    line.right(p.CornersWon(), 3);
    line.right(p.CornersLost(), 3);
    line.right(p.PassCmp(), 4);
    line.right(p.PassInc(), 3);
    line.text("\r\n");
    // ColumnLine has no destructor that flushes, so without end() the line would be lost. It also
    // has to come before the injury note, which goes straight to out.
    line.end();
    if (const auto injured = playerU8(p, PlayerRecord::GamesInjuredOffset); injured != 0)
        addLine(out, "*** Injured for " + std::to_string(injured) + " days ***");
}

void totalsLine(std::string& out, const Figures& f, const Side& s)
{
    // Lost faceoffs, fights and corners are not summed from this side's players; the totals show
    // what the opponent won instead.
    const Side& opp = f.opponent(s);
    const SideTotals& t = s.totals;
    const TeamStatBlock stats = s.team.ThirdStats();
    ColumnLine line(out);
    line.text(" TOTALS     ");
    line.right(f.gameMinutes, 4);
    line.right(s.goals, 3);
    line.right(t.Assists, 3);
    // Points are the game's goals plus the summed assists, so 4 goals and 7 assists print 11. The
    // cast makes the addition 64 bits wide, so it can't overflow an int.
    line.right(static_cast<long long>(s.goals) + t.Assists, 3);
    line.right(s.shots, 4);
    // Power-play goals, like the penalty minutes below, come from the team's own statistics block;
    // SideTotals keeps no sum for either.
    line.right(StatNumber(stats.PPG()), 3);
    line.right(t.SHG, 3);
    line.right(t.GWG, 3);
    line.right(t.GTG, 3);
    line.right(t.PlusMinus, 4);
    line.right(StatNumber(stats.PIM()), 4);
    line.right(t.FOW, 3);
    line.right(opp.totals.FOW, 3);
    line.right(t.BlockedShots, 3);
    line.right(t.Hits, 3);
    line.right(t.FightsWon, 2);
    line.right(opp.totals.FightsWon, 2);
    // Both sides print the visitors' count of drawn fights, so the two totals lines agree.
    line.right(f.visitor.totals.FightsDrawn, 2);
    line.right(t.CornersWon, 3);
    line.right(opp.totals.CornersWon, 3);
    line.right(t.PassCmp, 4);
    line.right(t.PassInc, 3);
    line.text("\r\n");
    line.end();
}

void goaltenderLine(std::string& out, const GamePlayerBlock& p)
{
    ColumnLine line(out);
    line.fitWithoutNuls(StoredLastName(p), 14);
    line.right(p.Saves(), 3);
    line.right(p.GoalsAgainst(), 3);
    line.right(p.W(), 2);
    line.right(p.L(), 2);
    line.right(p.T(), 2);
    line.right(p.EN(), 3);
    line.right(p.ShO(), 3);
    line.text("\r\n");
    line.end();
}

// Needs s.summaryGoalsAgainst, which addGoalies fills while it writes the summary's table, so the
// summary has to be built first.
void goaltendingTotalsLine(std::string& out, const Figures& f, const Side& s)
{
    const Side& opp = f.opponent(s);
    const TeamStatBlock stats = s.team.ThirdStats();
    out += " TOTALS       ";
    // Saves are worked out from the other side's figures: 30 shots with 3 goals give 27.
    appendRight(out, static_cast<long long>(opp.shots) - opp.goals, 3);
    appendRight(out, opp.goals, 3);
    appendRight(out, StatNumber(stats.W()), 2);
    appendRight(out, StatNumber(stats.L()), 2);
    appendRight(out, StatNumber(stats.T()), 2);
    // Goals the goaltenders of the table did not let in went into an empty net.
    appendRight(out, opp.goals - s.summaryGoalsAgainst, 3);
    // The shutout column: 1 only when the opponent scored nothing. The literals are 3 characters
    // wide, as the ShO column of goaltenderLine is.
    out += opp.goals == 0 ? "  1" : "  0";
    addLine(out);
}

void sideBlock(std::string& out, const Figures& f, const Side& s)
{
    addLine(out, trimBlanks(NameText(s.team.City())) + " " + trimBlanks(NameText(s.team.Nickname())));
    addLine(out, std::string(29, '-') + " -- GOALS --" + std::string(9, ' ') + "FO FO" + std::string(7, ' ') + "Fight");
    addLine(out, "PLAYER       MIN GL AS PT SOG PP SH GW GT +/- PIM  W  L BS HT W L D CW CL  PC PI");
    addLine(out, "------------ --- -- -- -- --- -- -- -- -- --- --- -- -- -- -- - - - -- -- --- --");
    // No slot is skipped, so a side takes the same number of player lines in each game, injury
    // notes aside.
    for (const GamePlayerBlock& p : s.players)
        playerLine(out, p);
    addLine(out);
    totalsLine(out, f, s);
    addLine(out);
    addLine(out, std::string(15, ' ') + "-- GOALTENDING --");
    addLine(out, "PLAYER" + std::string(9, ' ') + "SV GA W L T EN SO");
    addLine(out, "-------------" + std::string(2, ' ') + "-- -- - - - -- --");
    // Chosen by position, not by work done: a goaltender without a save or a goal against is
    // listed here, though addGoalies leaves him out of the summary's table.
    for (const GamePlayerBlock& p : s.players)
        if (isGoalie(p))
            goaltenderLine(out, p);
    addLine(out);
    goaltendingTotalsLine(out, f, s);
    // Ends this side's page. After the visitors it moves the home side to a new page; after the
    // home side it closes the text, and printGameText starts no page for a form feed with nothing
    // behind it.
    out += '\f';
}

} // namespace

void addGameDetail(std::string& out, const Figures& f)
{
    addLine(out);
    appendCentered(out, "GAME DETAIL", 79);
    addLine(out);
    appendCentered(out, f.caption, 79);
    addLine(out);
    addLine(out);
    sideBlock(out, f, f.visitor);
    // Four line ends, as many as the heading above the visitors' block takes, so both blocks start
    // at the same height on their pages.
    out += "\r\n\r\n\r\n\r\n";
    sideBlock(out, f, f.home);
}

} // namespace vkr::boxscore
