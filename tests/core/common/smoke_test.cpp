/*
 * Generates a demo league with default options and checks that opening it finds 24 teams.
 */
#include "demoleague/DemoLeague.h"
#include "TempDir.h"
#include "common/League.h"

#include <gtest/gtest.h>

TEST(LeagueOpen, OpensGeneratedLeague)
{
    vkrtest::TempDir dir;
    vkrdemo::writeDemoLeague(dir.path());
    vkr::League league;
    league.open(dir.path());
    EXPECT_EQ(league.numTeams(), 24);
}
