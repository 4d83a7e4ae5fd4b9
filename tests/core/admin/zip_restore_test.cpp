// Restoring an archive: names that would leave the chosen folder and links
// are refused, nothing lands outside, the rest is written, and the message
// says "Finished" only when every entry was written.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "ZipTestArchive.h"
#include "admin/ZipRestore.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vkr;
namespace fs = std::filesystem;

// Checks safeEntryPath on its own: it turns an entry's name into a path below the chosen folder,
// or gives no value when the name must be refused. Backslashes count as separators, so a name
// written the Windows way is held to the same rules as one with forward slashes.
TEST(ZipRestore, EntryNamesStayBelowTheFolder)
{
    struct Case {
        const char* name;
        // No value here means the name must be refused; the directory flag of such a case is not
        // looked at.
        std::optional<std::string> relative;
        bool directory;
    };
    // Empty and single-dot parts drop out, so "./a//b/./c" becomes "a/b/c", and a trailing slash
    // marks a directory. Two dots matter as a whole part, which leaves "a..b/..c" an ordinary
    // name. "./" is refused like the empty name: nothing is left of it once the dot is gone.
    const Case cases[] = {
        {"LEAGUE.DAT", "LEAGUE.DAT", false},
        {"boxscores/g1.txt", "boxscores/g1.txt", false},
        {"boxscores\\g1.txt", "boxscores/g1.txt", false},
        {"./a//b/./c", "a/b/c", false},
        {"boxscores/", "boxscores", true},
        {"a..b/..c", "a..b/..c", false},
        {"../x", std::nullopt, false},
        {"a/../../x", std::nullopt, false},
        {"a\\..\\..\\x", std::nullopt, false},
        {"..", std::nullopt, false},
        {"/etc/x", std::nullopt, false},
        {"\\x", std::nullopt, false},
        {"C:x", std::nullopt, false},
        {"c:\\windows\\x", std::nullopt, false},
        {"", std::nullopt, false},
        {"./", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = safeEntryPath(c.name);
        // An ASSERT, because the block below reads c.relative through *, which needs a value to be
        // there.
        ASSERT_EQ(p.has_value(), c.relative.has_value());
        if (p) {
            EXPECT_EQ(p->relative, *c.relative);
            EXPECT_EQ(p->directory, c.directory);
        }
    }
}

TEST(ZipRestore, HostileEntriesAreRefusedAndNothingLandsOutside)
{
    vkrtest::TempDir top;
    fs::create_directories(top.file("into/sub"));
    fs::create_directory(top.file("outside"));
    // The link sits inside the folder but leads out of it, so "away/through-link.txt" has a plain
    // name and can be caught only by looking at what is on the disk.
    fs::create_directory_symlink(top.file("outside"), top.file("into/away")); // already there
    const std::string archive = top.file("hostile.zip");
    // Nine entries, with the two good ones last, so a refusal must not end the run. A third field
    // of true makes the entry a symbolic link whose text is the target.
    vkrtest::writeArchive(archive, {{"../escaped.txt", "x"},
                                    {"sub\\..\\..\\escaped2.txt", "x"},
                                    {top.file("absolute.txt"), "x"},
                                    {"C:\\drive.txt", "x"},
                                    {"link", top.file("outside"), true},
                                    {"away/through-link.txt", "x"},
                                    {"away/deeper/through-link.txt", "x"},
                                    {"sub\\good.txt", "kept"},
                                    {"LEAGUE.DAT", "league"}});
    // Taken once the archive and the link are in place, so both belong to the state that must stay
    // as it was.
    const auto outsideBefore = vkrtest::snapshot(top.path());

    const RestoreResult r = restoreArchive(archive, top.file("into"));
    EXPECT_EQ(r.written, 2);
    std::vector<std::string> refused;
    for (const RestoreFailure& f : r.failures)
        refused.push_back(f.entry);
    // Failures come in archive order and carry the names as stored, backslashes included.
    EXPECT_EQ(refused, (std::vector<std::string>{"../escaped.txt", "sub\\..\\..\\escaped2.txt", top.file("absolute.txt"),
                                                 "C:\\drive.txt", "link", "away/through-link.txt",
                                                 "away/deeper/through-link.txt"}));
    EXPECT_EQ(vkrtest::readAll(top.file("into/sub/good.txt")), "kept");
    EXPECT_EQ(vkrtest::readAll(top.file("into/LEAGUE.DAT")), "league");
    // exists() follows links, and the target folder is there, so a link that had been made would
    // show here.
    EXPECT_FALSE(fs::exists(top.file("into/link")));
    EXPECT_TRUE(fs::is_empty(top.file("outside")));
    auto after = vkrtest::snapshot(top.path());
    // With the two wanted files taken out, the whole tree under top must match the earlier
    // snapshot, which also catches a file dropped beside the folder.
    after.bytes.erase("into/sub/good.txt");
    after.bytes.erase("into/LEAGUE.DAT");
    EXPECT_EQ(after.bytes, outsideBefore.bytes);

    const MessageText m = restoreMessage(r);
    EXPECT_NE(m.text, "Finished");
    EXPECT_NE(m.text.find("2 written, 7 not"), std::string::npos);
    EXPECT_NE(m.text.find("link: refused: it is a symbolic link"), std::string::npos);
}

// An entry goes into the existing file whose name differs just in letter case, and that file keeps
// its own spelling: LEAGUE.DAT lands in league.dat. TEAMV3.DAT matches nothing and is created
// under its stored name.
TEST(ZipRestore, ReplacesFilesOfTheSameNameInAnyLetterCase)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("league.dat"), "old");
    vkrtest::writeAll(dir.file("a.zip"), "");
    vkrtest::writeArchive(dir.file("a.zip"), {{"LEAGUE.DAT", "new"}, {"TEAMV3.DAT", "teams"}});
    const RestoreResult r = restoreArchive(dir.file("a.zip"), dir.path());
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(restoreMessage(r).text, "Finished");
    EXPECT_EQ(vkrtest::readAll(dir.file("league.dat")), "new");
    // Relies on a file system that tells letter case apart, where a second file would be found
    // under this name.
    EXPECT_FALSE(fs::exists(dir.file("LEAGUE.DAT")));
    EXPECT_EQ(vkrtest::readAll(dir.file("TEAMV3.DAT")), "teams");
    // Written through temporary files, none left behind; new files readable by all.
    EXPECT_EQ(vkrtest::filesBelow(dir.path()).size(), 3u);
    EXPECT_EQ(fs::status(dir.file("TEAMV3.DAT")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// A file that is no archive and a file that does not exist must end alike: an incomplete result,
// the same opening words in the message and an empty folder.
TEST(ZipRestore, ArchiveThatCannotBeReadWritesNothing)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("bad.zip"), "this is not an archive");
    fs::create_directory(dir.file("into"));
    for (const std::string& archive : {dir.file("bad.zip"), dir.file("missing.zip")}) {
        const RestoreResult r = restoreArchive(archive, dir.file("into"));
        EXPECT_FALSE(r.complete());
        // rfind from position 0 can match at the start alone, so this tests the opening words and
        // leaves the rest of the message free.
        EXPECT_EQ(restoreMessage(r).text.rfind("Nothing was restored.\nThe archive ", 0), 0u) << restoreMessage(r).text;
        EXPECT_TRUE(fs::is_empty(dir.file("into")));
    }
    EXPECT_FALSE(restoreArchive(dir.file("bad.zip"), dir.file("no-folder")).complete());
}
