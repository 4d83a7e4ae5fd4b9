// Placeholders until the builders land; each returns only the matchup.
#include "boxscore/BoxScoreBuilders.h"

#include "common/TextRoutines.h"

namespace vkr {
namespace {
BuiltBoxScore matchupOnly(const GameRecord& game)
{
    return {{}, RemoveNulls(game.VisitorTeam().TeamCode()) + "@" + RemoveNulls(game.HomeTeam().TeamCode())};
}
} // namespace

BuiltBoxScore CreateBoxScore(GameRecord game, const BoxScoreOptions&) { return matchupOnly(game); }

} // namespace vkr
