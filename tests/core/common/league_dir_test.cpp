// League directories: file names in any letter case, clashing names,
// SCHEDULE.DAT created when missing, and one league held by one League.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "common/League.h"
#include "common/LeagueDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

using namespace vkr;

namespace {

// Writes the league under names chosen by the test, in the order league, team, player, index,
// schedule. An empty fifth name leaves the schedule out.
void writeWithNames(const vkrtest::TempDir& dir, const vkrtest::LeagueFixture& fx,
                    const std::array<std::string, 5>& names)
{
    vkrtest::writeAll(dir.file(names[0]), fx.leagueBytes());
    vkrtest::writeAll(dir.file(names[1]), fx.teamBytes());
    vkrtest::writeAll(dir.file(names[2]), fx.playerBytes());
    vkrtest::writeAll(dir.file(names[3]), fx.indexBytes());
    if (!names[4].empty())
        vkrtest::writeAll(dir.file(names[4]), std::string(36, 's'));
}

// The smallest league these tests need: two teams and one player, who belongs to the first.
vkrtest::LeagueFixture twoTeams()
{
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA");
    fx.addTeam("BBB");
    fx.addPlayer("AAA", "C");
    return fx;
}

// Holds an exclusive lock on a file, as another running copy would.
class HeldLock {
public:
    // There is no O_CREAT, so a missing file gives fd_ -1 and locked() stays false.
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC))
    {
        // flock locks belong to the open file description, so a second open of the same file
        // conflicts even within this process. LOCK_NB makes a refused lock return at once and not
        // wait.
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock()
    {
        // Closing the descriptor also gives up the lock.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

} // namespace

TEST(LeagueDir, FilesAreFoundInAnyLetterCase)
{
    vkrtest::TempDir dir;
    writeWithNames(dir, twoTeams(), {"league.dat", "TeamV3.dat", "playerv2.DAT", "Player.Ndx", "schedule.dat"});
    EXPECT_TRUE(LeagueFilesExist(dir.path()));
    League league;
    league.open(dir.path());
    EXPECT_EQ(league.numTeams(), 2);
    // The path has the spelling found on disk, not the upper-case name.
    EXPECT_EQ(league.leagueFile().path(), dir.file("league.dat"));
    EXPECT_EQ(league.scheduleFile().path(), dir.file("schedule.dat"));
    EXPECT_EQ(league.scheduleFile().length(), 36);
    league.close();
    // Still five entries: schedule.dat was recognised, so no SCHEDULE.DAT was created beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 5) << "no file added";

    std::filesystem::remove(dir.file("Player.Ndx"));
    EXPECT_FALSE(LeagueFilesExist(dir.path()));
    EXPECT_FALSE(LeagueFilesExist(""));
}

// Relies on a file system that tells letter case apart. On another, writing the clashing name
// would replace the fixture's file.
TEST(LeagueDir, NamesDifferingOnlyInCaseAreReportedNotGuessed)
{
    for (const std::string clash : {"league.dat", "Schedule.Dat"}) {
        SCOPED_TRACE(clash);
        vkrtest::TempDir dir;
        twoTeams().write(dir.path());
        vkrtest::writeAll(dir.file(clash), "other");
        const auto before = vkrtest::snapshot(dir.path());
        League league;
        try {
            league.open(dir.path());
            ADD_FAILURE() << "opened";
        } catch (const LeagueOpenError& e) {
            std::string upper = clash;
            for (char& ch : upper)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // The message has to name both files, the upper-case one and its double, so that the
            // user can tell which two clash.
            EXPECT_NE(std::string(e.what()).find(dir.file(upper)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(dir.file(clash)), std::string::npos) << e.what();
        }
        EXPECT_FALSE(league.isOpen());
        // A refused open must leave every file as it was.
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
    }
}

TEST(LeagueDir, MissingScheduleIsCreatedEmpty)
{
    vkrtest::TempDir dir;
    // The false makes the fixture leave out the schedule.
    twoTeams().write(dir.path(), false);
    League league;
    league.open(dir.path());
    EXPECT_EQ(league.scheduleFile().path(), dir.file("SCHEDULE.DAT"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("SCHEDULE.DAT")));
    EXPECT_EQ(std::filesystem::file_size(dir.file("SCHEDULE.DAT")), 0u);
}

TEST(LeagueDir, ALeagueOpenInOneLeagueIsInUseForAnother)
{
    vkrtest::TempDir dir;
    twoTeams().write(dir.path());
    League first;
    first.open(dir.path());
    League second;
    // The lock holds between two League objects in one process, not just between programs.
    try {
        second.open(dir.path());
        ADD_FAILURE() << "opened twice";
    } catch (const LeagueOpenError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::InUse);
        EXPECT_EQ(std::string(e.what()),
                  "Unable to open " + dir.file("LEAGUE.DAT") + ".  The file is currently in use.");
    }
    EXPECT_FALSE(second.isOpen());
    // The failed attempt must not disturb the first league. The second team added is record 3.
    EXPECT_EQ(first.readTeam(3).code3(), "BBB") << "the first keeps working";
    first.close();
    // Closing the first frees the files, and the League whose open failed can be used again.
    EXPECT_NO_THROW(second.open(dir.path()));
}

TEST(LeagueDir, OpeningIsAllOrNothing)
{
    // Each file in turn held by another program: the open fails naming it and
    // leaves none of the others open.
    for (const char* name : {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"}) {
        SCOPED_TRACE(name);
        vkrtest::TempDir dir;
        twoTeams().write(dir.path());
        const auto before = vkrtest::snapshot(dir.path());
        League league;
        {
            HeldLock held(dir.file(name));
            // Without the lock the open would succeed and the test would fail for the wrong
            // reason, so it stops here.
            ASSERT_TRUE(held.locked());
            try {
                league.open(dir.path());
                ADD_FAILURE() << "opened";
            } catch (const LeagueOpenError& e) {
                EXPECT_EQ(e.kind(), FileError::Kind::InUse);
                EXPECT_EQ(e.path(), dir.file(name));
                EXPECT_EQ(std::string(e.what()),
                          "Unable to open " + dir.file(name) + ".  The file is currently in use.");
            }
            EXPECT_FALSE(league.isOpen());
        }
        // The inner block has ended and released its own lock, so all five files can be tried. A
        // file that the failed open still held would refuse this one. Each temporary lock ends
        // with its statement.
        for (const char* other : {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"})
            EXPECT_TRUE(HeldLock(dir.file(other)).locked()) << other << " left open";
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
    }
}
