// Which files a save must never write over: the open league's files and the
// files the program holds open, told apart as the same file, not by name.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "common/FileIdentity.h"
#include "common/League.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace vkr;
namespace fs = std::filesystem;

namespace {

class LeagueFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(leagueDir());
        fs::create_directory(otherDir());
        vkrtest::LeagueFixture fx;
        fx.addTeam("AAA");
        fx.addPlayer("AAA", "LW");
        fx.write(leagueDir());
        for (const char* name : {"GameFile.dat", "RECORD.DAT", "INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "League.id",
                                 "VKRTRANS.TXT", "notes.txt"})
            vkrtest::writeAll(inLeague(name), "x");
        league.open(leagueDir());
    }
    std::string leagueDir() const { return tmp.file("league"); }
    std::string otherDir() const { return tmp.file("other"); }
    std::string inLeague(const std::string& name) const { return leagueDir() + "/" + name; }
    std::string elsewhere(const std::string& name) const { return otherDir() + "/" + name; }

    vkrtest::TempDir tmp;
    League league;
};

} // namespace

TEST_F(LeagueFiles, TheLeaguesFilesAndEveryLinkToThem)
{
    fs::create_hard_link(inLeague("PLAYERV2.DAT"), elsewhere("hard.txt"));
    fs::create_symlink(inLeague("GameFile.dat"), elsewhere("soft.txt"));
    fs::create_symlink(leagueDir(), elsewhere("leaguelink"));
    const struct {
        std::string path;
        bool leagueFile;
    } cases[] = {
        {inLeague("PLAYERV2.DAT"), true},
        {inLeague("LEAGUE.DAT"), true},
        {inLeague("SCHEDULE.DAT"), true},
        {inLeague("GameFile.dat"), true},  // found in any letter case
        {inLeague("RECORD.DAT"), true},
        {inLeague("INDREC.DAT"), true},
        {inLeague("GMREC.DAT"), true},
        {inLeague("League.id"), true},
        {inLeague("VKRTRANS.TXT"), true},
        {inLeague("./TEAMV3.DAT"), true},
        {elsewhere("hard.txt"), true},                   // a hard link to the player file
        {elsewhere("soft.txt"), true},                   // a symbolic link to the game file
        {elsewhere("leaguelink/PLAYER.NDX"), true},      // through a linked folder
        {inLeague("notes.txt"), false},                  // the user's own file in the folder
        {inLeague("export.txt"), false},                 // a name that does not exist yet
        {inLeague("gamefile.dat"), true},                // another letter case of a league file's name
        {elsewhere("PLAYERV2.DAT"), false},              // same name, another folder
        {leagueDir(), false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(league.isLeagueFile(c.path), c.leagueFile) << c.path;
}

// A second spelling of a league file's name beside the first would stop the
// league from opening, so every letter case of every league file's name in
// the league's folder is the league's, existing or not; other names and
// other folders stay free.
TEST_F(LeagueFiles, AnyLetterCaseOfALeagueFilesNameInItsFolder)
{
    vkrtest::writeAll(inLeague("playerv2.dat"), "mine");  // made after the opening
    fs::create_symlink(leagueDir(), elsewhere("leaguelink"));
    const struct {
        std::string path;
        bool leagueFile;
    } cases[] = {
        {inLeague("playerv2.dat"), true},           // exists beside PLAYERV2.DAT
        {inLeague("Teamv3.Dat"), true},             // does not exist yet
        {inLeague("league.id"), true},
        {inLeague("indrec.dat"), true},             // the record book's split files too
        {inLeague("Vkrtrans.txt"), true},
        {elsewhere("leaguelink/player.ndx"), true}, // the folder reached through a link
        {inLeague("playerv2.dat.bak"), false},
        {inLeague("player.dat"), false},
        {elsewhere("playerv2.dat"), false},         // another folder
        {tmp.file("nowhere/playerv2.dat"), false},  // a folder that does not exist
    };
    for (const auto& c : cases)
        EXPECT_EQ(league.isLeagueFile(c.path), c.leagueFile) << c.path;
    // The same check for a folder whose league is not open.
    EXPECT_TRUE(isLeagueFileIn(leagueDir(), inLeague("schedule.dat")));
    EXPECT_FALSE(isLeagueFileIn(otherDir(), inLeague("schedule.dat")));
    EXPECT_FALSE(isLeagueFileIn("", inLeague("schedule.dat")));
}

// The journals of the league's changes, finished or not, are the league's
// files in any letter case: a file of that name would be played back (or
// refused, keeping the league closed) at the next opening.
TEST_F(LeagueFiles, TheJournalsNamesInAnyLetterCase)
{
    for (const char* name : {"VKRUNDO.JNL", "vkrundo.jn~", "VkrComm.Jnl", "VKRCOMM.JN~"}) {
        EXPECT_TRUE(league.isLeagueFile(inLeague(name))) << name;
        EXPECT_FALSE(league.isLeagueFile(elsewhere(name))) << name;
    }
    EXPECT_FALSE(league.isLeagueFile(inLeague("VKRUNDO.TXT")));
    // A guard made once answers as the single check does, for names made
    // after it too.
    const LeagueFileGuard guard(leagueDir());
    vkrtest::writeAll(inLeague("tmrec.dat"), "made later");
    EXPECT_TRUE(guard.covers(inLeague("vkrundo.jnl")));
    EXPECT_TRUE(guard.covers(inLeague("tmrec.dat")));
    EXPECT_TRUE(guard.covers(inLeague("PLAYERV2.DAT")));
    EXPECT_FALSE(guard.covers(inLeague("notes.txt")));
    EXPECT_FALSE(LeagueFileGuard("").covers(inLeague("PLAYERV2.DAT")));
}

TEST_F(LeagueFiles, NothingOnceTheLeagueIsClosed)
{
    league.close();
    EXPECT_FALSE(league.isLeagueFile(inLeague("PLAYERV2.DAT")));
}

TEST(FileIdentity, SameFileFollowsLinksAndNeedsBothToExist)
{
    vkrtest::TempDir tmp;
    vkrtest::writeAll(tmp.file("a"), "1");
    vkrtest::writeAll(tmp.file("b"), "1");
    fs::create_hard_link(tmp.file("a"), tmp.file("hard"));
    fs::create_symlink(tmp.file("a"), tmp.file("soft"));
    EXPECT_TRUE(sameFile(tmp.file("a"), tmp.file("hard")));
    EXPECT_TRUE(sameFile(tmp.file("soft"), tmp.file("a")));
    EXPECT_FALSE(sameFile(tmp.file("a"), tmp.file("b")));  // equal bytes, two files
    EXPECT_FALSE(sameFile(tmp.file("missing"), tmp.file("missing")));
}

TEST(FileIdentity, HeldOpenWhileADescriptorIsOpen)
{
    vkrtest::TempDir tmp;
    vkrtest::writeAll(tmp.file("held"), "1");
    fs::create_symlink(tmp.file("held"), tmp.file("link"));
    EXPECT_FALSE(isHeldOpen(tmp.file("held")));
    const int fd = ::open(tmp.file("held").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(isHeldOpen(tmp.file("held")));
    EXPECT_TRUE(isHeldOpen(tmp.file("link")));
    EXPECT_FALSE(isHeldOpen(tmp.file("missing")));
    ::close(fd);
    EXPECT_FALSE(isHeldOpen(tmp.file("held")));
}
