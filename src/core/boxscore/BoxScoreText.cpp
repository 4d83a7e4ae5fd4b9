// The text box score: the summary, and with the Detailed kind the game detail
// of each side after it.
#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/BoxScoreSections.h"

#include <utility>

namespace vkr {

namespace boxscore {

namespace {

// Each line is built straight from the game's bytes: a side holds 7 KB of
// player lines, copied once and never blank-filled first.
template <std::size_t... Slot>
std::array<GamePlayerBlock, GameSlots> sidePlayers(const GameRecord& game, bool home, std::index_sequence<Slot...>)
{
    return {SidePlayer(game, home, static_cast<int>(Slot))...};
}

} // namespace

Side::Side(const GameRecord& game, bool home_)
    : home(home_), team(home_ ? game.HomeTeam() : game.VisitorTeam()),
      players(sidePlayers(game, home_, std::make_index_sequence<GameSlots>())),
      goals(home_ ? game.HomeGoals() : game.VisitorGoals()), shots(home_ ? game.HomeShots() : game.VisitorShots())
{
    SideTotals& t = totals;
    for (const GamePlayerBlock& p : players) {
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

Figures::Figures(const GameRecord& game)
    : visitor(game, false), home(game, true), gameSeconds(GameSeconds(game)), overtime(IsOvertime(gameSeconds)),
      periodColumns(overtime ? 4 : 3), gameMinutes(GameMinutes(gameSeconds)), caption(CutCaption(game))
{
}

} // namespace boxscore

BuiltBoxScore CreateBoxScore(const GameRecord& game, const BoxScoreOptions& options)
{
    using namespace boxscore;
    Figures f(game);
    std::string out;
    out.reserve(options.detailed ? 9000 : 4000);
    addTitle(out, f);
    addScoring(out, game, f);
    addTeamStatistics(out, f);
    addGoalies(out, game, f);
    addGoals(out, game, f);
    addPenalties(out, game, CollatedPenalties(game), f);
    if (options.detailed)
        addGameDetail(out, f);
    return {std::move(out), GameMatchup(game)};
}

} // namespace vkr
