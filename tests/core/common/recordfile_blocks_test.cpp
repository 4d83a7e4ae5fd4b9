/*
 * Checks reads of many records at once against a generated league. The scans and a ranged read
 * must give the same records as single reads, and a range past the end or a buffer of the wrong
 * size must throw.
 */
#include "demoleague/DemoLeague.h"
#include "TempDir.h"

#include "common/League.h"

#include <gtest/gtest.h>

// Whole-file scans read many records at once; they must see exactly what
// reading the records one by one sees.
TEST(RecordBlocks, ScansMatchSingleReadsAcrossBlockBoundaries)
{
    vkrtest::TempDir dir;
    // More players than one block holds.
    vkrdemo::writeDemoLeague(dir.path(), {.teams = 3, .playersPerTeam = 26, .poolPlayers = 1100});
    vkr::League league;
    league.open(dir.path());

    // Players start at record 2. With 3 * 26 + 1100 = 1178 of them the last is record 1179, which
    // leaves expected at 1180, or numPlayers() + 2.
    int expected = 2;
    league.forEachPlayer([&](int n, const vkr::PlayerRecord& p) {
        ASSERT_EQ(n, expected++);
        ASSERT_EQ(p, league.readPlayer(n)) << n;
    });
    EXPECT_EQ(expected, league.numPlayers() + 2);
    int teams = 0;
    league.forEachTeam([&](int n, const vkr::TeamRecord& t) {
        ++teams;
        EXPECT_EQ(t, league.readTeam(n)) << n;
    });
    EXPECT_EQ(teams, 3);

    std::vector<vkr::PlayerIndexRecord> index(5);
    // The span's length sets the count: five records from 7, so 7 to 11.
    league.indexFile().readRecords(7, std::span<vkr::PlayerIndexRecord>(index));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(index[static_cast<std::size_t>(i)], league.readIndex(7 + i));
}

TEST(RecordBlocks, RangesPastTheEndOrOfTheWrongSizeAreRefused)
{
    vkrtest::TempDir dir;
    vkrdemo::writeDemoLeague(dir.path(), {.teams = 2, .poolPlayers = 0});
    vkr::League league;
    league.open(dir.path());
    const std::int64_t records = league.playerFile().recordsInFile();

    std::vector<vkr::PlayerRecord> two(2);
    // Two records from records - 1 end exactly on the last one; starting one later needs a record
    // that isn't there.
    EXPECT_NO_THROW(league.playerFile().readRecords(records - 1, std::span<vkr::PlayerRecord>(two)));
    try {
        league.playerFile().readRecords(records, std::span<vkr::PlayerRecord>(two));
        FAIL() << "read past the end";
    } catch (const vkr::FileError& e) {
        EXPECT_EQ(e.kind(), vkr::FileError::Kind::PastEnd);
    }
    std::vector<std::uint8_t> small(100);
    // One player record is asked for, but the 100-byte buffer is not that record's size.
    EXPECT_THROW(league.playerFile().readRange(2, 1, small), std::invalid_argument);
}
