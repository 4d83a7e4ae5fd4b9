// The write batch: what it puts back when a change fails, and what it says
// when the put back itself fails.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "common/IoFaults.h"
#include "common/LeagueEdit.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vkr;
using namespace std::string_literals;

namespace {

struct OpenLeague {
    OpenLeague()
    {
        vkrtest::LeagueFixture fx;
        fx.addTeam("AAA\0"s);
        fx.addPlayer("AAA", "C\0"s);
        fx.addPlayer("AAA", "G\0"s);
        fx.write(dir.path());
        league.open(dir.path());
    }
    vkrtest::TempDir dir;
    League league;
};

// Writes the players' records twice over, a new player at the end and the
// counts, then fails as fail says.
void change(LeagueEdit& edit, const std::function<void()>& fail)
{
    League& l = edit.league();
    for (int n : {2, 3, 2}) {
        PlayerRecord p = l.readPlayer(n);
        p.setLastName("Changed" + std::to_string(n));
        edit.writePlayer(n, p);
    }
    edit.writePlayer(4, PlayerRecord());
    edit.writeIndex(4, PlayerIndexRecord());
    edit.setNumPlayers(3);
    fail();
}

} // namespace

TEST(LeagueEdit, AFailureOfAnyKindPutsBackRecordsLengthsAndCounts)
{
    const std::vector<std::pair<const char*, std::function<void()>>> failures = {
        {"a file error", [] { throw FileError(FileError::Kind::Io, "elsewhere.dat", "Refused."); }},
        {"a refused value", [] { throw std::invalid_argument("Not a team code."); }},
    };
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(what);
        OpenLeague o;
        const auto before = vkrtest::folderBytes(o.dir.path());
        try {
            editLeague(o.league, [&](LeagueEdit& edit) { change(edit, fail); });
            ADD_FAILURE() << "the change went through";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), "elsewhere.dat");
            EXPECT_STREQ(e.what(), "Refused.");
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Not a team code.");
        }
        EXPECT_EQ(o.league.numPlayers(), 2);
        EXPECT_TRUE(vkrtest::folderBytes(o.dir.path()) == before);
    }
}

TEST(LeagueEdit, APutBackThatFailsIsReportedAndTheRestIsStillPutBack)
{
    OpenLeague o;
    const std::string players = o.league.playerFile().path();
    const auto before = vkrtest::folderBytes(o.dir.path());
    // The player header's write fails (the fifth to the player file), and
    // so does the put back of record 3 (the seventh, after the header's):
    // the index file is still put back whole.
    int playerWrites = 0;
    io::ScopedFaultHook hook([&](io::Step step, const std::string& path) {
        return step == io::Step::Write && path == players && (++playerWrites == 5 || playerWrites == 7) ? EIO : 0;
    });
    try {
        editLeague(o.league, [&](LeagueEdit& edit) { change(edit, [] {}); });
        FAIL() << "the change went through";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), players);
        EXPECT_EQ(e.sysError(), EIO);
        const std::string text = errorText(e);
        EXPECT_NE(text.find("could not all be put back"), std::string::npos) << text;
        EXPECT_NE(text.find("restore the league from a backup"), std::string::npos) << text;
    }
    EXPECT_EQ(playerWrites, 8) << "every put back to the player file was tried";
    EXPECT_EQ(vkrtest::folderBytes(o.dir.path()).at("PLAYER.NDX"), before.at("PLAYER.NDX"));
    EXPECT_EQ(o.league.numPlayers(), 2);
}
