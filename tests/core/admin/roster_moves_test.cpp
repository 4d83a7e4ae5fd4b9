// The roster manager's sides and moves: who is listed where, and that a move
// rewrites the player's three code bytes in both files and nothing else.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "admin/RosterMoves.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vkr;
using namespace std::string_literals;
using vkrtest::LeagueFixture;

namespace {

// Teams AAA (2), BB (3, a code of two letters and a NUL) and "AB " (4, stored
// blank-padded); players 2 AAA, 3 pool, 4 "aaa" (not AAA's: case matters),
// 5 BB padded with a blank, 6 AAA.
struct Sides : ::testing::Test {
    void SetUp() override
    {
        fx.addTeam("AAA\0"s);
        fx.addTeam("BB\0\0"s);
        fx.addTeam("AB \0"s);
        for (const std::string& code : {"AAA"s, "\0\0\0"s, "aaa"s, "BB "s, "AAA"s})
            fx.addPlayer(code, "C\0"s);
        fx.team(2).setCity("Aston\0\0  "s);
        fx.team(2).setNickname("  Aces\0\0 "s);
        fx.player(2).setLastName("J. Smith\0junk"s);
        fx.player(6).setLastName("Brown"s);
        fx.write(tmp.path());
        league.open(tmp.path());
    }
    LeagueFixture fx;
    vkrtest::TempDir tmp;
    League league;
};

TEST_F(Sides, TeamAndPoolMembershipWithHeadings)
{
    const RosterSide aaa = loadRosterSide(league, 2);
    EXPECT_EQ(aaa.heading, "Aston Aces");
    EXPECT_EQ(aaa.rows, (std::vector<RosterListRow>{{"Smith, J.", 2}, {"Brown", 6}}));

    const RosterSide pool = loadRosterSide(league, 0);
    EXPECT_EQ(pool.heading, "Available Player Pool");
    ASSERT_EQ(pool.rows.size(), 1u);
    EXPECT_EQ(pool.rows[0].recNo, 3);

    // "BB" with its NUL is not "BB ": the code bytes must be equal.
    EXPECT_TRUE(loadRosterSide(league, 3).rows.empty());
}

TEST_F(Sides, MovesChangeOnlyTheCodeBytesOfBothFiles)
{
    struct Case {
        int recNo;
        int team;  // team record; 0 for the pool
        std::string written;
    };
    // A move writes the team's stored bytes, so the player is listed on the
    // team he was moved to whatever its code's padding.
    const Case cases[] = {
        {3, 2, "AAA"},         // acquisition from the pool
        {2, 0, "\0\0\0"s},     // release
        {6, 3, "BB\0"s},       // trade to a code of two letters and a NUL
        {4, 4, "AB "},         // and to one stored blank-padded
    };
    for (const Case& c : cases) {
        MovePlayer(league, c.recNo, moveCode(league, c.team));
        fx.player(c.recNo).setTeamCode(c.written);
        fx.indexRecord(c.recNo).setTeamCode(c.written);
        EXPECT_EQ(fx.differenceOnDisk(tmp.path()), "") << c.recNo;
        const RosterSide side = loadRosterSide(league, c.team);
        EXPECT_TRUE(std::any_of(side.rows.begin(), side.rows.end(), [&](const RosterListRow& r) {
            return r.recNo == c.recNo;
        })) << c.recNo;
    }
    EXPECT_EQ(loadRosterSide(league, 2).rows.front().recNo, 3);
    EXPECT_EQ(loadRosterSide(league, 0).rows.front().recNo, 2);
    EXPECT_THROW(MovePlayer(league, 7, "AAA"), std::invalid_argument);
    EXPECT_EQ(fx.differenceOnDisk(tmp.path()), "");
}

} // namespace
