// Rerating the whole league: every player's record is what the one-player
// calculation makes of it, in one pass, with the refusals counted.

#include "TempDir.h"
#include "common/LeagueEdit.h"
#include "common/WholeFiles.h"
#include "demoleague/DemoLeague.h"
#include "player/RerateAll.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Compares rerateAllPlayers with a result built by hand: all records are read into memory,
// CalculateRatings is applied to each, and the messages are counted on the way. The league is then
// rerated on disk and read back, and records and counts must agree. The second test needs no
// league; it fills a RerateSummary directly and checks the closing text made from it.
TEST(RerateAll, EveryPlayerGetsTheOnePlayerCalculation)
{
    vkrtest::TempDir tmp;
    vkrdemo::writeDemoLeague(tmp.path(), {.teams = 3, .playersPerTeam = 5, .poolPlayers = 2});
    League league;
    league.open(tmp.path());
    // Two players the assist and penalty groups must refuse.
    PlayerRecord p = league.readPlayer(3);
    p.setGameFatigue(0);
    editLeague(league, [&](LeagueEdit& ed) { ed.writePlayer(3, p); });
    p = league.readPlayer(5);
    PlayerStatBlock real = p.RealStats();
    real.setGP(0);
    p.setRealStats(real);
    editLeague(league, [&](LeagueEdit& ed) { ed.writePlayer(5, p); });

    // Read after the two edits and before the rerating, so both calculations start from the same
    // records.
    std::vector<PlayerRecord> expected = readAllPlayers(league);
    // The first record-sized piece of the file is a header and not a player, so the rerating must
    // leave it byte for byte as it was.
    const std::string header = vkrtest::readAll(tmp.file("PLAYERV2.DAT")).substr(0, PlayerRecord::Size);
    const RatingChoices choices{true, true, true, true, true, true, true};
    // Counts players, while byGroup counts messages: a player refused by two groups adds 1 here
    // and 1 to each of those groups.
    int withMessages = 0;
    std::array<int, RatingGroupCount> byGroup{};
    for (PlayerRecord& e : expected) {
        const auto m = CalculateRatings(e, choices);
        withMessages += m.empty() ? 0 : 1;
        for (const auto& x : m)
            ++byGroup[static_cast<std::size_t>(x.group)];
    }
    // Without refusals the comparison of the counts would prove little, so the test stops if the
    // two prepared players gave none.
    ASSERT_GE(withMessages, 2);

    const RerateSummary s = rerateAllPlayers(league, choices);
    EXPECT_EQ(s.players, league.numPlayers());
    EXPECT_EQ(s.playersWithMessages, withMessages);
    EXPECT_EQ(s.byGroup, byGroup);
    EXPECT_EQ(readAllPlayers(league), expected);
    EXPECT_EQ(vkrtest::readAll(tmp.file("PLAYERV2.DAT")).substr(0, PlayerRecord::Size), header);
}

TEST(RerateAll, ClosingMessageCountsPlayersAndRefusals)
{
    RerateSummary s;
    s.players = 17;
    EXPECT_EQ(rerateSummaryText(s), "The ratings of 17 players have been recalculated.");
    s.playersWithMessages = 3;
    // The group counts add up to 4 for 3 players, as one player can be refused by several groups.
    // Groups with a count of 0 get no line, and a count of 1 takes the singular "player".
    s.byGroup[static_cast<std::size_t>(RatingGroup::Assist)] = 1;
    s.byGroup[static_cast<std::size_t>(RatingGroup::Penalty)] = 3;
    EXPECT_EQ(rerateSummaryText(s),
              "The ratings of 17 players have been recalculated.\n\n"
              "Some ratings could not be calculated for 3 players:\n"
              "Assist Rating (Games Played, Game Fatigue or minutes missing): 1 player\n"
              "Penalty Ratings (Games Played, Game Fatigue, minutes, penalty minutes or league-play minutes missing): "
              "3 players");
}

} // namespace
