// Zipping a league directory: exactly the chosen files, the box-score folder
// under its own name, files held by another running copy and files that
// cannot be read reported one by one, a round trip through restore, and a
// change cut short undone before anything is zipped.

#include "WaitingJournal.h"
#include "ZipTestArchive.h"
#include "admin/BackupFiles.h"
#include "admin/LeagueZip.h"
#include "admin/ZipRestore.h"
#include "common/RecordFile.h"
#include "demoleague/DemoLeague.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vkr;
namespace fs = std::filesystem;

namespace {

// Filled by runZip and read by reported(). It holds the events of the latest run only, so a test
// must look at them before it zips again.
std::vector<ZipEvent> events;
ZipResult runZip(const ZipRequest& r)
{
    events.clear();
    return zipFiles(r, [](const ZipEvent& e) { events.push_back(e); });
}

// The pairs keep the order in which zipFiles sent the events, so a comparison with this list
// checks the order of the reports as well as their codes.
std::vector<std::pair<std::string, int>> reported()
{
    std::vector<std::pair<std::string, int>> out;
    for (const ZipEvent& e : events)
        out.emplace_back(e.file, e.code);
    return out;
}

class LeagueZip : public ::testing::Test {
protected:
    void SetUp() override
    {
        vkrdemo::writeDemoLeague(league.path(), {.teams = 4, .playersPerTeam = 22, .poolPlayers = 10});
        // The demo league has to be written first, as the rename needs its LEAGUE.DAT. From here
        // on the tests choose the file as "league.dat", the spelling on disk.
        fs::rename(league.file("LEAGUE.DAT"), league.file("league.dat"));
        // No test chooses this file, so it would show up as a difference if the whole folder were
        // zipped.
        vkrtest::writeAll(league.file("notes.txt"), "not a league file");
        fs::create_directory(league.file("BoxScores"));
        vkrtest::writeAll(league.file("BoxScores/game1.txt"), "box score one");
        vkrtest::writeAll(league.file("BoxScores/game2.htm"), "<p>two</p>");
    }
    vkrtest::TempDir league, out;
};

} // namespace

TEST(BackupFiles, LeagueDataFilesAreKnownByTheirUpperCaseName)
{
    // Letter case is ignored in every position, so all-capital, all-small and mixed spellings are
    // accepted.
    for (const char* name : {"LEAGUE.DAT", "league.dat", "Vkrtrans.txt", "player.id", "SAVGAME.DAT"})
        EXPECT_TRUE(isLeagueDataFile(name)) << name;
    // The whole name has to match: one trailing blank, a missing extension or an extra first
    // letter is enough to refuse it.
    for (const char* name : {"LEAGUE.DAT ", "LEAGUE", "warning.log", "TEAMV3.NEW", "", "xLEAGUE.DAT"})
        EXPECT_FALSE(isLeagueDataFile(name)) << name;
}

TEST_F(LeagueZip, HoldsExactlyTheChosenFilesAndRestoresThemByteForByte)
{
    const std::vector<std::string> chosen = {"league.dat", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"};
    // The box scores lie on disk in both rounds, so the first round shows that they stay out
    // unless they are asked for.
    for (bool withBoxscores : {false, true}) {
        SCOPED_TRACE(withBoxscores ? "with box scores" : "league files only");
        const std::string archive = out.file(withBoxscores ? "b.zip" : "a.zip");
        const ZipResult r = runZip({archive, league.path(), chosen, withBoxscores});
        EXPECT_EQ(r.code, zipcode::Success) << r.description;
        // Files that went in cause no event; the callback hears only of entries that were left
        // out.
        EXPECT_TRUE(events.empty());

        std::map<std::string, std::string> expected;
        for (const std::string& name : chosen)
            expected[name] = vkrtest::readAll(league.file(name));
        if (withBoxscores) {
            expected["BoxScores/game1.txt"] = "box score one";
            expected["BoxScores/game2.htm"] = "<p>two</p>";
        }
        // The comparison covers the full set of names, so a file too many fails as well as a
        // missing or changed one. The box scores are stored under the folder's spelling on disk.
        EXPECT_EQ(vkrtest::contentsDifference(vkrtest::archiveContents(archive), expected), "");

        // Each round restores into a folder of its own, since filesBelow would also find what an
        // earlier round had left there.
        const std::string into = out.file(withBoxscores ? "restored-b" : "restored-a");
        fs::create_directory(into);
        const RestoreResult back = restoreArchive(archive, into);
        EXPECT_TRUE(back.complete());
        // Five files in the first round, and seven in the second with the two box scores.
        EXPECT_EQ(back.written, static_cast<int>(expected.size()));
        EXPECT_EQ(vkrtest::contentsDifference(vkrtest::filesBelow(into), expected), "");
    }
}

TEST_F(LeagueZip, FilesThatCannotGoInAreReportedAndTheRestIsZipped)
{
    RecordFile held; // another running copy of the program has the team file open
    // The file has to stay open until zipFiles returns; `held` lives to the end of the test.
    held.open(league.file("TEAMV3.DAT"), 866);
    // A folder inside the box-score folder is not zipped. It is reported as Ignored, while the two
    // game files beside it still go in.
    fs::create_directory(league.file("BoxScores/old"));
    fs::create_directory(league.file("SAVGAME.DAT")); // a name that is no readable file

    const std::string archive = out.file("partial.zip");
    const ZipResult r = runZip({archive, league.path(), {"league.dat", "TEAMV3.DAT", "SAVGAME.DAT", "GONE.DAT"}, true});
    // The ignored folder alone would give FinishedWithWarnings; the three chosen files that were
    // left out raise the result to FinishedWithSkips.
    EXPECT_EQ(r.code, zipcode::FinishedWithSkips);
    // The box-score folder is reported before the chosen files, and those follow in the order of
    // the request.
    EXPECT_EQ(reported(), (std::vector<std::pair<std::string, int>>{{"BoxScores/old", zipcode::Ignored},
                                                                     {"TEAMV3.DAT", zipcode::InUse},
                                                                     {"SAVGAME.DAT", zipcode::Unreadable},
                                                                     {"GONE.DAT", zipcode::NotFound}}));
    const auto contents = vkrtest::archiveContents(archive);
    // league.dat and the two box scores, out of four chosen files and the folder.
    EXPECT_EQ(contents.size(), 3u);
    EXPECT_TRUE(contents.count("league.dat") && contents.count("BoxScores/game1.txt"));
}

TEST_F(LeagueZip, WarningsAloneFinishWithWarnings)
{
    // The archive written into the folder it backs up is not zipped into itself.
    const std::string archive = league.file("self.zip");
    // With this file in place self.zip exists when the run starts, so its event cannot come from a
    // missing file.
    vkrtest::writeAll(archive, "old");
    const ZipResult r = runZip({archive, league.path(), {"league.dat", "self.zip"}, false});
    EXPECT_EQ(r.code, zipcode::FinishedWithWarnings);
    EXPECT_EQ(reported(), (std::vector<std::pair<std::string, int>>{{"self.zip", zipcode::Ignored}}));
    // Only league.dat is inside. That the archive can be read at all shows that the new one took
    // the place of the "old" text.
    EXPECT_EQ(vkrtest::archiveContents(archive).size(), 1u);
}

TEST_F(LeagueZip, MissingBoxScoreFolderIsASkippedEntry)
{
    fs::remove_all(league.file("BoxScores"));
    const ZipResult r = runZip({out.file("x.zip"), league.path(), {"league.dat"}, true});
    EXPECT_EQ(r.code, zipcode::FinishedWithSkips);
    // The missing folder is reported in small letters, not as the "BoxScores" that SetUp had
    // created. It counts as a skip and not as a mere warning, although league.dat itself was there
    // to zip.
    EXPECT_EQ(reported(), (std::vector<std::pair<std::string, int>>{{"boxscores", zipcode::NotFound}}));
}

TEST_F(LeagueZip, FailuresLeaveAnOlderArchiveWhole)
{
    const std::string archive = out.file("keep.zip");
    // Plain text is enough here, because the test compares only the bytes of the file and never
    // opens it as an archive.
    vkrtest::writeAll(archive, "an older archive");
    struct Case {
        const char* what;
        ZipRequest request;
        int code;
    };
    // The first two cases aim at the existing archive. The third names a folder that does not
    // exist, so its path can hold no archive.
    const Case cases[] = {
        {"nothing chosen", {archive, league.path(), {}, false}, zipcode::NothingToZip},
        {"folder gone", {archive, league.file("nowhere"), {"league.dat"}, false}, zipcode::FolderUnreadable},
        {"archive folder gone", {out.file("no/such.zip"), league.path(), {"league.dat"}, false},
         zipcode::ArchiveNotWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZipResult r = runZip(c.request);
        EXPECT_EQ(r.code, c.code);
        EXPECT_FALSE(r.description.empty());
    }
    // Every file skipped: nothing to write, and the old archive stays.
    RecordFile held;
    held.open(league.file("PLAYER.NDX"), 10);
    // The code is the same as for a partly filled archive, so FinishedWithSkips alone does not
    // tell a caller that an archive was written.
    EXPECT_EQ(runZip({archive, league.path(), {"PLAYER.NDX"}, false}).code, zipcode::FinishedWithSkips);
    // One check at the end covers all the runs that name this archive: the first two cases and the
    // one with the held file.
    EXPECT_EQ(vkrtest::readAll(archive), "an older archive");
}

// A change cut short leaves the files half-changed; zipped as they lie, the
// backup would restore silently inconsistent. The zip recovers the folder
// first, and zips nothing when its journal cannot be recovered.
TEST_F(LeagueZip, AChangeCutShortIsUndoneBeforeZippingOrRefusesTheZip)
{
    const std::vector<std::string> names = {"PLAYERV2.DAT", "PLAYER.NDX"};
    // `before` holds the bytes of PLAYERV2.DAT from before the interrupted change, which the
    // zipped copy has to match.
    const std::string before = vkrtest::leaveChangeCutShort(league.path());
    ZipResult r = runZip({out.file("a.zip"), league.path(), names, false});
    EXPECT_EQ(r.code, zipcode::Success) << r.description;
    // The recovery works on the league folder itself, not just on the zipped copy, and its journal
    // is gone afterwards.
    EXPECT_FALSE(fs::exists(league.file(JournalName)));
    EXPECT_EQ(vkrtest::byteDifference(vkrtest::archiveContents(out.file("a.zip")).at("PLAYERV2.DAT"), before), "");

    vkrtest::leaveForeignJournal(league.path());
    r = runZip({out.file("b.zip"), league.path(), names, false});
    EXPECT_EQ(r.code, zipcode::ChangeWaiting);
    // rfind with position 0 can match only at the very start, so a result of 0 means the
    // description begins with this text. The reason after "The file " is left open.
    EXPECT_EQ(r.description.rfind("A change of the league's files in " + league.path()
                                      + " waits to be undone or finished, and could not be: The file ",
                                  0),
              0u)
        << r.description;
    EXPECT_NE(r.description.find("\nNothing was zipped: the backup would hold the half-made change."), std::string::npos);
    EXPECT_FALSE(fs::exists(out.file("b.zip")));
    // The refused zip leaves the journal byte for byte as it was, so the waiting change can still
    // be dealt with later.
    EXPECT_EQ(vkrtest::readAll(league.file(JournalName)), vkrtest::ForeignJournalBytes);
}
