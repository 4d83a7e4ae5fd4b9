// Opening damaged or truncated league files: a clear message naming the
// file, nothing written and nothing left open.

#include "demoleague/DemoLeague.h"
#include "LeagueFixture.h"
#include "TempDir.h"
#include "common/League.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace vkr;

namespace {

// The damage cases take their sizes from this league. Two teams and three players, with one header
// record in each file, give 3 * 866 bytes of teams, 4 * 262 of players and 4 * 10 of index. Adding
// a team or player here means working out those numbers again.
vkrtest::LeagueFixture goodLeague()
{
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA");
    fx.addTeam("BBB");
    fx.addPlayer("AAA", "LW");
    fx.addPlayer("BBB", "RD");
    fx.addPlayer("", "C");
    return fx;
}

void truncateTo(const std::string& path, std::uintmax_t size) { std::filesystem::resize_file(path, size); }
// Overwrites the 16-bit count in the first two bytes, low byte first, and leaves the rest of the
// file as it was. A count of -1 becomes FF FF and -32768 becomes 00 80. The file must already hold
// at least two bytes.
void setCount(const std::string& path, std::int16_t count)
{
    std::string b = vkrtest::readAll(path);
    b[0] = static_cast<char>(count & 0xFF);
    b[1] = static_cast<char>((static_cast<std::uint16_t>(count) >> 8) & 0xFF);
    vkrtest::writeAll(path, b);
}

} // namespace

// Each case damages one file of an otherwise good league. The open must name that file, leave the
// folder as the damage left it, and hold nothing that would keep the mended league from opening.
TEST(LeagueOpen, DamagedFilesAreRefusedWithoutWritingAnything)
{
    struct Case {
        const char* what;
        const char* file;
        FileError::Kind kind;
        std::function<void(const vkrtest::TempDir&)> damage;
    };
    using K = FileError::Kind;
    // Counts include the header record, so even a file with no teams stores 1; that is why 0 is
    // refused although a league without teams opens. Here the team file holds three records, so a
    // count of 4 points one past its end. The index cut to 3 * 10 bytes lacks only the third
    // player's record.
    const Case cases[] = {
        {"empty league file", "LEAGUE.DAT", K::Damaged, [](auto& d) { truncateTo(d.file("LEAGUE.DAT"), 0); }},
        {"short league record", "LEAGUE.DAT", K::Damaged, [](auto& d) { truncateTo(d.file("LEAGUE.DAT"), 456); }},
        {"empty team file", "TEAMV3.DAT", K::Damaged, [](auto& d) { truncateTo(d.file("TEAMV3.DAT"), 0); }},
        {"team file shorter than its header", "TEAMV3.DAT", K::Damaged,
         [](auto& d) { truncateTo(d.file("TEAMV3.DAT"), 500); }},
        {"negative team count", "TEAMV3.DAT", K::Damaged, [](auto& d) { setCount(d.file("TEAMV3.DAT"), -1); }},
        {"team count 0", "TEAMV3.DAT", K::Damaged, [](auto& d) { setCount(d.file("TEAMV3.DAT"), 0); }},
        {"team count beyond the end", "TEAMV3.DAT", K::Damaged, [](auto& d) { setCount(d.file("TEAMV3.DAT"), 4); }},
        {"last team cut short", "TEAMV3.DAT", K::Damaged,
         [](auto& d) { truncateTo(d.file("TEAMV3.DAT"), 3 * 866 - 1); }},
        {"empty player file", "PLAYERV2.DAT", K::Damaged, [](auto& d) { truncateTo(d.file("PLAYERV2.DAT"), 0); }},
        {"most negative player count", "PLAYERV2.DAT", K::Damaged,
         [](auto& d) { setCount(d.file("PLAYERV2.DAT"), -32768); }},
        {"player count beyond the end", "PLAYERV2.DAT", K::Damaged,
         [](auto& d) { setCount(d.file("PLAYERV2.DAT"), 32767); }},
        {"last player cut short", "PLAYERV2.DAT", K::Damaged,
         [](auto& d) { truncateTo(d.file("PLAYERV2.DAT"), 4 * 262 - 10); }},
        {"index shorter than the player count", "PLAYER.NDX", K::Damaged,
         [](auto& d) { truncateTo(d.file("PLAYER.NDX"), 3 * 10); }},
        {"empty index", "PLAYER.NDX", K::Damaged, [](auto& d) { truncateTo(d.file("PLAYER.NDX"), 0); }},
        {"missing index", "PLAYER.NDX", K::NotFound,
         [](auto& d) { std::filesystem::remove(d.file("PLAYER.NDX")); }},
        {"missing team file", "TEAMV3.DAT", K::NotFound,
         [](auto& d) { std::filesystem::remove(d.file("TEAMV3.DAT")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vkrtest::TempDir dir;
        // Kept for the whole case, because the same fixture mends the folder after the failed
        // open.
        const auto fx = goodLeague();
        fx.write(dir.path(), false); // no SCHEDULE.DAT: a failed open must not create it
        c.damage(dir);
        // Taken after the damage, so the comparison shows only what the open itself changed.
        const auto before = vkrtest::snapshot(dir.path());

        League league;
        try {
            league.open(dir.path());
            // Does not return, so the checks after the catch still run for this case and the later
            // cases still get their turn.
            ADD_FAILURE() << "opened";
        } catch (const LeagueOpenError& e) {
            EXPECT_EQ(e.path(), dir.file(c.file));
            EXPECT_EQ(e.kind(), c.kind);
            // A search backwards from position 0 can match only at the start, so this checks the
            // beginning of the message and leaves the rest of its wording free.
            EXPECT_EQ(std::string(e.what()).rfind("Unable to open " + dir.file(c.file) + ".", 0), 0u) << e.what();
        }
        EXPECT_FALSE(league.isOpen());
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);

        // Nothing stays open or locked: the mended league opens, in another
        // object and in the one that failed.
        fx.write(dir.path(), false);
        League other;
        EXPECT_NO_THROW(other.open(dir.path()));
        // Closed first, so that the next open tests what the failed attempt left in its own object
        // and not a clash with this one.
        other.close();
        EXPECT_NO_THROW(league.open(dir.path()));
        EXPECT_EQ(league.numPlayers(), 3);
    }
}

// The header's count decides which records exist, not the file length and not the index file's
// count.
TEST(LeagueOpen, CountsComeFromTheHeaders)
{
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture fx;
    fx.addPlayer("", "C");
    fx.indexHeader.setRecordCount(9); // the index count is not read
    fx.write(dir.path());
    // Whole records past the count are no players.
    vkrtest::writeAll(dir.file("PLAYERV2.DAT"), fx.playerBytes() + std::string(262, 'x'));
    League league;
    league.open(dir.path());
    EXPECT_EQ(league.numTeams(), 0);
    EXPECT_EQ(league.numPlayers(), 1);
    // One counter serves both walks: no teams and one player make 1. Had the extra 262 bytes been
    // taken for a player, it would be 2.
    int seen = 0;
    league.forEachTeam([&](int, const TeamRecord&) { ++seen; });
    league.forEachPlayer([&](int, const PlayerRecord&) { ++seen; });
    EXPECT_EQ(seen, 1);
    // Record 1 is the header, so 2 would be the first team, and this league has none.
    EXPECT_FALSE(league.validTeamRecNo(2));
    // Record 3 does exist as bytes in the file, but lies past the count and must be refused all
    // the same.
    EXPECT_THROW(league.readPlayer(3), FileError);

    // A whole generated league opens with its own counts.
    vkrtest::TempDir demo;
    vkrdemo::writeDemoLeague(demo.path());
    League generated;
    generated.open(demo.path());
    EXPECT_EQ(generated.numTeams(), 24);
}
