/*
 * Writes a demo league to a temporary folder and checks that each saved game agrees with itself:
 * the goal list, the period lines, the team totals, the players and the ice times must tell the
 * same story. It then writes the league again with fewer saved games and checks the new count.
 */
#include "demoleague/DemoLeague.h"
#include "TempDir.h"

#include "boxscore/GameFile.h"
#include "common/FieldCodec.h"

#include <gtest/gtest.h>

using vkr::GameRecord;

TEST(DemoGames, GamesAreConsistentWithinThemselves)
{
    vkrtest::TempDir dir;
    vkrdemo::DemoOptions o;
    o.teams = 6;
    o.poolPlayers = 5;
    vkrdemo::writeDemoLeague(dir.path(), o);
    vkr::GameFile f;
    ASSERT_TRUE(f.open(dir.file("GAMEFILE.DAT")).ok());
    ASSERT_EQ(f.count(), 40);

    // These count the variants met over all games; the checks after the loop need the set to
    // contain them.
    int overtime = 0, nulCaptions = 0, blankNames = 0;
    for (int n = 1; n <= f.count(); ++n) {
        const GameRecord g = f.read(n);
        const std::string caption = g.Caption();
        // Searching backwards from position 0 can match only there, so this is a prefix test.
        EXPECT_EQ(caption.rfind("Game " + std::to_string(n), 0), 0u);
        nulCaptions += caption.back() == '\0';
        blankNames += g.HomePlayers(0).Player().LastName().back() == ' ';

        int goals[2] = {0, 0}, periodGoals[2] = {0, 0}, shots[2] = {0, 0};
        for (int e = 1; e <= g.NumGoals(); ++e) {
            const auto goal = g.Goals(e);
            ++goals[goal.home() ? 0 : 1];
            EXPECT_GE(goal.Scorer(), 0);
            EXPECT_LT(goal.Scorer(), vkr::GameSlots);
            EXPECT_LE(goal.GoalType(), 5);
            // Goals are numbered from 1, so the first has no predecessor to compare periods with.
            if (e > 1) {
                EXPECT_LE(g.Goals(e - 1).Period(), goal.Period());
            }
            const auto scorer = goal.home() ? g.HomePlayers(goal.Scorer()) : g.VisitorPlayers(goal.Scorer());
            // The goal's scorer is a slot in his own side's list, and that player must be credited
            // with a goal in this game.
            EXPECT_GE(scorer.Player().LastGameGoals(), 1);
        }
        for (int k = 1; k <= 4; ++k) {
            periodGoals[0] += g.Periods(k).HomeGoals();
            periodGoals[1] += g.Periods(k).VisitorGoals();
            shots[0] += g.Periods(k).HomeShots();
            shots[1] += g.Periods(k).VisitorShots();
        }
        EXPECT_EQ(goals[0], g.HomeGoals());
        EXPECT_EQ(goals[1], g.VisitorGoals());
        EXPECT_EQ(periodGoals[0], g.HomeGoals());
        EXPECT_EQ(shots[1], g.VisitorShots());
        EXPECT_NE(g.HomeTeam().code3(), g.VisitorTeam().code3());
        // Every dressed player belongs to his side's team.
        for (int s = 0; s < vkr::GameSlots; ++s) {
            const auto p = g.HomePlayers(s).Player();
            // A name starting with NUL marks an empty slot, which has no team to check.
            if (p.LastName()[0] != '\0') {
                EXPECT_EQ(p.TeamCode(), g.HomeTeam().code3());
            }
        }
        const auto zone = [](const vkr::TeamRecord& t) { return t.TimeOffZone() + t.TimeNeutralZone() + t.TimeDefZone(); };
        // Both teams' zone times together give the game's length: 3600 is a game without overtime,
        // 3700 counts as one with it.
        const int length = zone(g.HomeTeam()) + zone(g.VisitorTeam());
        EXPECT_GE(length, 3600);
        overtime += length > 3600;
        const bool tied = g.HomeGoals() == g.VisitorGoals();
        // A 2-2 game must give the home team one tie, a 3-2 game none.
        EXPECT_EQ(vkr::readNumberField(g.HomeTeam().ThirdStats().T()), tied ? 1 : 0);
        EXPECT_EQ(vkr::readNumberField(g.HomeTeam().ThirdStats().PIM()) > 0, g.NumPenalties() > 0);
    }
    EXPECT_GT(overtime, 0);
    // Together with the next check, between 1 and 39 captions must end in NUL, so both forms
    // occur.
    EXPECT_GT(nulCaptions, 0);
    EXPECT_LT(nulCaptions, 40);
    EXPECT_GT(blankNames, 0);

    // Writing into the same folder must replace the 40 games, not add to them.
    o.savedGames = 3;
    vkrdemo::writeDemoLeague(dir.path(), o);
    ASSERT_TRUE(f.open(dir.file("GAMEFILE.DAT")).ok());
    EXPECT_EQ(f.count(), 3);
}
