// Records read and written back unchanged leave their files byte for byte as
// they were, whatever the bytes (records of random bytes included).

#include "LeagueFixture.h"
#include "common/LeagueEdit.h"
#include "TempDir.h"
#include "common/League.h"
#include "common/RecordFile.h"
#include "common/TeamProfileRecord.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Empty fixture template: the typed tests build their own state and take just the record type from
// it.
template <class R>
class RecordRoundTrip : public ::testing::Test {};

using RecordKinds = ::testing::Types<LeagueRecord, TeamFileHeader, TeamRecord, PlayerFileHeader, PlayerRecord,
                                     PlayerIndexHeader, PlayerIndexRecord, ScheduleRecord, TeamProfileRecord>;
// The typed test below runs once per type in RecordKinds, so a new record type is covered only
// once it is added to that list.
TYPED_TEST_SUITE(RecordRoundTrip, RecordKinds);

// Five records of random bytes go to a file and are read and written back through RecordFile. A
// field that was normalised on the way, such as padding or a blank, would show as a changed byte.
TYPED_TEST(RecordRoundTrip, RandomRecordsReadAndWrittenBackAreUnchanged)
{
    using R = TypeParam;
    vkrtest::TempDir dir;
    const std::string path = dir.file("records.dat");
    std::string bytes;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        const R r = vkrtest::randomRecord<R>(seed);
        bytes.append(r.bytes().begin(), r.bytes().end());
    }
    vkrtest::writeAll(path, bytes);
    {
        // The block ends before the file is read again, so RecordFile is destroyed by then.
        RecordFile f;
        f.open(path, R::Size);
        for (int n = 1; n <= 5; ++n) {
            const R r = f.read<R>(n);
            // Record numbers start at 1, so record n begins at byte (n - 1) * Size; record 3
            // starts after two whole records.
            EXPECT_EQ(std::string(r.bytes().begin(), r.bytes().end()), bytes.substr((n - 1) * R::Size, R::Size));
            f.write(n, R(r.bytes()));
        }
    }
    EXPECT_EQ(vkrtest::readAll(path), bytes);
}

} // namespace

// The same promise for a whole league, through the edit calls: headers, teams, players and index
// records are each rewritten with what was just read.
TEST(RecordRoundTrip, EveryRecordOfAnOpenLeagueWrittenBackLeavesTheFilesUnchanged)
{
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture fx;
    const int t1 = fx.addTeam("AAA");
    fx.addTeam("BBB");
    // The explicit length keeps the NUL in the two-byte position code; a plain literal would end
    // before it.
    fx.addPlayer("AAA", std::string("G\0", 2));
    fx.addPlayer("", "LW");
    fx.addPlayer("BBB", std::string("C\0", 2));
    fx.setSlot(t1, 1, 0, 4);
    fx.setGoalie(t1, 2);
    fx.write(dir.path());
    // Taken before the league is opened, so a change made by opening or closing it would fail the
    // test too.
    const vkrtest::DirSnapshot before = vkrtest::snapshot(dir.path());

    League league;
    league.open(dir.path());
    editLeague(league, [&](LeagueEdit& ed) {
        ed.writeLeague(league.readLeague());
        ed.write(league.teamFile(), 1, league.readTeamHeader());
        ed.writePlayerHeader(league.readPlayerHeader());
        ed.write(league.indexFile(), 1, league.readIndexHeader());
        league.forEachTeam([&](int n, const TeamRecord& t) { ed.writeTeam(n, t); });
        league.forEachPlayer([&](int n, const PlayerRecord& p) { ed.writePlayer(n, p); });
        // Record 1 of the index is its header, written above, so the players' entries run from 2
        // to numPlayers() + 1: with three players, 2 to 4.
        for (int n = 2; n <= league.numPlayers() + 1; ++n)
            ed.writeIndex(n, league.readIndex(n));
    });
    league.close();

    EXPECT_EQ(vkrtest::snapshot(dir.path()).bytes, before.bytes);
}
