// The text box score: the summary, and with the Detailed kind the game detail
// of each side after it.
#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/BoxScoreSections.h"

namespace vkr {

namespace boxscore {

namespace {

Side gatherSide(const GameRecord& game, bool home)
{
    Side s;
    s.home = home;
    s.team = home ? game.HomeTeam() : game.VisitorTeam();
    s.goals = home ? game.HomeGoals() : game.VisitorGoals();
    s.shots = home ? game.HomeShots() : game.VisitorShots();
    SideTotals& t = s.totals;
    for (int slot = 0; slot < GameSlots; ++slot) {
        const GamePlayerBlock p = SidePlayer(game, home, slot);
        s.players[static_cast<std::size_t>(slot)] = p;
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
        t.Assists += p.Player().LastGameAssists();
    }
    return s;
}

} // namespace

Figures gatherFigures(GameRecord& game)
{
    Figures f;
    f.visitor = gatherSide(game, false);
    f.home = gatherSide(game, true);
    f.gameSeconds = GameSeconds(game);
    f.overtime = IsOvertime(f.gameSeconds);
    f.periodColumns = f.overtime ? 4 : 3;
    f.gameMinutes = GameMinutes(f.gameSeconds);
    f.caption = CutCaption(game);
    return f;
}

} // namespace boxscore

BuiltBoxScore CreateBoxScore(GameRecord game, const BoxScoreOptions& options)
{
    using namespace boxscore;
    Figures f = gatherFigures(game);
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
