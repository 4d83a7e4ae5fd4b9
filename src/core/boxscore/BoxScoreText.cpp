// The text box score: the summary, and with the Detailed kind the game detail
// of each side after it.
#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/BoxScoreSections.h"

namespace vkr {

namespace boxscore {

namespace {

// Filled in place: a side holds 7 KB of player lines.
void gatherSide(Side& s, const GameRecord& game, bool home)
{
    s.home = home;
    s.team = home ? game.HomeTeam() : game.VisitorTeam();
    s.goals = home ? game.HomeGoals() : game.VisitorGoals();
    s.shots = home ? game.HomeShots() : game.VisitorShots();
    SideTotals& t = s.totals;
    for (int slot = 0; slot < GameSlots; ++slot) {
        GamePlayerBlock& p = s.players[static_cast<std::size_t>(slot)];
        p = SidePlayer(game, home, slot);
        t.FOW += p.FOW();
        t.Hits += p.Hits();
        t.CornersWon += p.CornersWon();
        t.PassCmp += p.PassCmp();
        t.PassInc += p.PassInc();
        t.SHG += p.SHG();
        t.GWG += p.GWG();
        t.GTG += p.GTG();
        t.PlusMinus += p.PlusMinus();
        t.BlockedShots += p.BlockedShots();
        t.FightsWon += p.FightsWon();
        t.FightsDrawn += p.FightsDrawn();
        t.Assists += p.i16(GamePlayerBlock::PlayerOffset + PlayerRecord::LastGameAssistsOffset);
    }
}

} // namespace

void gatherFigures(Figures& f, GameRecord& game)
{
    gatherSide(f.visitor, game, false);
    gatherSide(f.home, game, true);
    f.gameSeconds = GameSeconds(game);
    f.overtime = IsOvertime(f.gameSeconds);
    f.periodColumns = f.overtime ? 4 : 3;
    f.gameMinutes = GameMinutes(f.gameSeconds);
    f.caption = CutCaption(game);
}

} // namespace boxscore

BuiltBoxScore CreateBoxScore(GameRecord game, const BoxScoreOptions& options)
{
    using namespace boxscore;
    Figures f;
    gatherFigures(f, game);
    std::string out;
    out.reserve(options.detailed ? 9000 : 4000);
    addTitle(out, f);
    addScoring(out, game, f);
    addTeamStatistics(out, f);
    addGoalies(out, game, f);
    addGoals(out, game, f);
    addPenalties(out, game, f);
    if (options.detailed)
        addGameDetail(out, f);
    return {std::move(out), GameMatchup(game)};
}

} // namespace vkr
