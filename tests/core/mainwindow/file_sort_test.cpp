// Sorting rewrites the files whole: every line slot of every team keeps
// naming the same player, and a failure or a crash at any step leaves the old
// set of files or the new one, never a mix.

#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "LeaguePowerCut.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "common/ChangeJournal.h"
#include "common/FileSetReplace.h"
#include "mainwindow/FileSort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace vkr;
using namespace std::string_literals;
using vkrtest::LeagueFixture;

namespace {

constexpr std::size_t C = 0, LD = 2, RW = 8;

// Teams AAA (2) and BBB (3); players 2..9 of random bytes. AAA's lines name a
// pool player (5) and a BBB player (7); BBB's name an AAA player (2); one
// slot holds a number past the players and one a negative number.
LeagueFixture league()
{
    LeagueFixture fx;
    const int aaa = fx.addTeam("AAA\0"s), bbb = fx.addTeam("BBB\0"s);
    const char* codes[] = {"BBB", "AAA", "\0\0\0", "AAA", "BBB", "BBB", "AAA", "\0\0\0"};
    for (int i = 0; i < 8; ++i)
        fx.addPlayer(std::string(codes[i], 3), i % 3 == 0 ? "G\0"s : "LW");
    fx.setSlot(aaa, 1, C, 3);
    fx.setSlot(aaa, 1, LD, 5);
    fx.setSlot(aaa, 2, C, 7);
    fx.setSlot(aaa, 9, RW, 9);
    fx.setGoalie(aaa, 8);
    fx.setSlot(bbb, 1, C, 2);
    fx.setSlot(bbb, 4, RW, 2);
    fx.setSlot(bbb, 5, C, 40);
    fx.setSlot(bbb, 5, LD, -3);
    fx.setGoalie(bbb, 6);
    return fx;
}

std::string who(const PlayerRecord& p) { return std::string(p.bytes().begin(), p.bytes().end()); }

// For each team and slot: the player the slot names (his whole record), or
// the number itself when it names no player.
std::vector<std::string> slotOwners(const League& l)
{
    std::vector<std::string> out;
    l.forEachTeam([&](int, const TeamRecord& t) {
        for (int line = 1; line <= TeamRecord::NumLines; ++line)
            for (std::size_t off : LineBlock::SlotOffsets) {
                const int n = t.Lines(line).i16(off);
                out.push_back(l.validPlayerRecNo(n) ? who(l.readPlayer(n)) : std::to_string(n));
            }
    });
    return out;
}

// The files after a sort into order: players and index records moved
// together, the headers as they were.
LeagueFixture sorted(const LeagueFixture& fx, const std::vector<int>& order)
{
    LeagueFixture e = fx;
    for (std::size_t i = 0; i < order.size(); ++i) {
        e.players[i] = fx.players[static_cast<std::size_t>(order[i] - 2)];
        e.index[i] = fx.index[static_cast<std::size_t>(order[i] - 2)];
    }
    return e;
}

void expectPlayerFiles(const vkrtest::TempDir& dir, const LeagueFixture& e)
{
    using vkrtest::byteDifference, vkrtest::readAll;
    EXPECT_EQ(byteDifference(readAll(dir.file("PLAYERV2.DAT")), e.playerBytes()), "") << "PLAYERV2.DAT";
    EXPECT_EQ(byteDifference(readAll(dir.file("PLAYER.NDX")), e.indexBytes()), "") << "PLAYER.NDX";
}

std::vector<std::string> leftovers(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.ends_with(".NEW") || n.starts_with("VKRCOMM."))
            names.push_back(n);
    }
    return names;
}

// Fails the rename of the file-th file (0 = the player file) as a crash or a
// full disk would leave it.
class FailingRename : public ReplaceSteps {
public:
    explicit FailingRename(int failAt) : failAt_(failAt) {}
    void rename(const std::string& from, const std::string& to) override
    {
        if (calls_++ == failAt_)
            throw std::runtime_error("Unable to rename " + from + ": no space left");
        ReplaceSteps::rename(from, to);
    }

private:
    int failAt_;
    int calls_ = 0;
};

} // namespace

TEST(FileSort, EverySortKeepsEverySlotOnItsPlayer)
{
    for (PlayerSort kind : {PlayerSort::AlphaLeague, PlayerSort::AlphaTeam, PlayerSort::PosLeague,
                            PlayerSort::PosTeam, PlayerSort::StatsReal, PlayerSort::StatsGame}) {
        SCOPED_TRACE(static_cast<int>(kind));
        vkrtest::TempDir dir;
        const LeagueFixture fx = league();
        fx.write(dir.path());
        League l;
        l.open(dir.path());
        const auto before = slotOwners(l);
        EXPECT_EQ(sortPlayerFiles(l, kind), 8);
        ASSERT_TRUE(l.isOpen());
        EXPECT_EQ(l.numPlayers(), 8);
        EXPECT_EQ(slotOwners(l), before);
        l.close();
        expectPlayerFiles(dir, sorted(fx, playerSortOrder(fx.players, kind)));
        EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
    }
}

TEST(FileSort, TeamSortRewritesTheTeamFileInCityOrder)
{
    vkrtest::TempDir dir;
    LeagueFixture fx = league();
    fx.addTeam("CCC\0"s);
    fx.team(2).setCity("Toronto");
    fx.team(3).setCity("Boston");
    fx.team(4).setCity("Albany");
    fx.write(dir.path());
    League l;
    l.open(dir.path());
    EXPECT_EQ(sortTeamFile(l, TeamSort::City), 3);
    EXPECT_EQ(l.readTeam(2).code3(), "CCC");
    EXPECT_EQ(l.readTeam(3).code3(), "BBB");
    EXPECT_EQ(l.readTeam(4).code3(), "AAA");
    l.close();
    LeagueFixture e = fx;
    e.teams = {fx.team(4), fx.team(3), fx.team(2)};
    EXPECT_EQ(vkrtest::byteDifference(vkrtest::readAll(dir.file("TEAMV3.DAT")), e.teamBytes()), "");
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
}

TEST(FileSort, EverySortKeepsThePartialRecordAtTheEndOfEachFile)
{
    // Bytes after the last whole record (a cut-off record the game or a copy
    // left) are carried over unchanged, whichever sort runs.
    struct File {
        const char* name;
        std::size_t recordSize;
        std::string tail;
    };
    const File files[] = {{"PLAYERV2.DAT", PlayerRecord::Size, "\x01\x02\x03\x04\x05\x06\x07"},
                          {"PLAYER.NDX", PlayerIndexRecord::Size, "xyz"},
                          {"TEAMV3.DAT", TeamRecord::Size, "TAILBYTES"}};
    std::vector<std::function<int(League&)>> sorts;
    for (PlayerSort kind : {PlayerSort::AlphaLeague, PlayerSort::AlphaTeam, PlayerSort::PosLeague,
                            PlayerSort::PosTeam, PlayerSort::StatsReal, PlayerSort::StatsGame})
        sorts.push_back([kind](League& l) { return sortPlayerFiles(l, kind); });
    for (TeamSort kind : {TeamSort::City, TeamSort::DivisionCity})
        sorts.push_back([kind](League& l) { return sortTeamFile(l, kind); });
    for (std::size_t s = 0; s < sorts.size(); ++s) {
        SCOPED_TRACE("sort " + std::to_string(s));
        vkrtest::TempDir dir;
        league().write(dir.path());
        std::map<std::string, std::size_t> wholeLength;
        for (const File& f : files) {
            const std::string path = dir.file(f.name);
            wholeLength[f.name] = vkrtest::readAll(path).size();
            vkrtest::writeAll(path, vkrtest::readAll(path) + f.tail);
        }
        League l;
        l.open(dir.path());
        EXPECT_GT(sorts[s](l), 0);
        l.close();
        for (const File& f : files) {
            const std::string after = vkrtest::readAll(dir.file(f.name));
            ASSERT_EQ(after.size(), wholeLength[f.name] + f.tail.size()) << f.name;
            EXPECT_EQ(after.substr(wholeLength[f.name]), f.tail) << f.name;
            EXPECT_EQ(after.size() % f.recordSize, f.tail.size()) << f.name;
        }
    }
}

TEST(FileSort, FilesWithoutRecordsAreNotWritten)
{
    vkrtest::TempDir dir;
    LeagueFixture().write(dir.path());
    const auto before = vkrtest::snapshot(dir.path());
    League l;
    l.open(dir.path());
    EXPECT_EQ(sortPlayerFiles(l, PlayerSort::AlphaLeague), 0);
    EXPECT_EQ(sortTeamFile(l, TeamSort::City), 0);
    l.close();
    EXPECT_TRUE(vkrtest::snapshot(dir.path()) == before);
}

TEST(FileSort, FailedFirstRenameLeavesTheOldLeagueOpen)
{
    vkrtest::TempDir dir;
    league().write(dir.path());
    const auto before = vkrtest::snapshot(dir.path());
    League l;
    l.open(dir.path());
    FailingRename failFirst(0);
    EXPECT_THROW(sortPlayerFiles(l, PlayerSort::AlphaLeague, failFirst), ReplaceError);
    ASSERT_TRUE(l.isOpen());
    EXPECT_EQ(l.numPlayers(), 8);
    l.close();
    EXPECT_TRUE(vkrtest::snapshot(dir.path()) == before);
    League again;
    EXPECT_NO_THROW(again.open(dir.path()));
}

TEST(FileSort, FailureAfterTheCommitEndsWithTheNewSet)
{
    vkrtest::TempDir dir;
    const LeagueFixture fx = league();
    fx.write(dir.path());
    League l;
    l.open(dir.path());
    const auto before = slotOwners(l);
    FailingRename failSecond(1);
    EXPECT_EQ(sortPlayerFiles(l, PlayerSort::AlphaTeam, failSecond), 8);
    ASSERT_TRUE(l.isOpen());
    EXPECT_EQ(slotOwners(l), before);
    l.close();
    expectPlayerFiles(dir, sorted(fx, playerSortOrder(fx.players, PlayerSort::AlphaTeam)));
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
}

namespace {

// New bytes for the three files of the league in dir: the sorted set, built
// by a sort in the folder copy.
std::vector<FileReplacement> sortedSet(const LeagueFixture& fx, const std::string& copy, const std::string& dir)
{
    fx.write(copy);
    {
        League c;
        c.open(copy);
        sortPlayerFiles(c, PlayerSort::PosTeam);
    }
    std::vector<FileReplacement> files;
    for (auto [name, temp] : {std::pair{"PLAYERV2.DAT", "PLAYERV2.NEW"}, std::pair{"PLAYER.NDX", "PLAYER.NEW"},
                              std::pair{"TEAMV3.DAT", "TEAMV3.NEW"}}) {
        const std::string bytes = vkrtest::readAll(copy + "/" + name);
        files.push_back({dir + "/" + name, temp, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
    }
    return files;
}

} // namespace

TEST(FileSort, CrashBetweenRenamesIsFinishedWhenTheLeagueOpens)
{
    vkrtest::TempDir dir;
    const LeagueFixture fx = league();
    fx.write(dir.path());
    vkrtest::TempDir copy;
    const std::vector<FileReplacement> files = sortedSet(fx, copy.path(), dir.path());
    // The program dies after the player file's rename: the index and team
    // files on disk are still the old ones.
    FailingRename crash(1);
    EXPECT_THROW(replaceFiles(dir.path(), files, crash), ReplaceError);
    EXPECT_EQ(vkrtest::readAll(dir.file("PLAYER.NDX")), fx.indexBytes());

    League l;
    l.open(dir.path());
    l.close();
    for (const char* name : {"PLAYERV2.DAT", "PLAYER.NDX", "TEAMV3.DAT"})
        EXPECT_EQ(vkrtest::readAll(dir.file(name)), vkrtest::readAll(copy.file(name))) << name;
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
}

TEST(FileSort, LeftoverTemporaryFilesAreReplacedNotReused)
{
    vkrtest::TempDir dir;
    const LeagueFixture fx = league();
    fx.write(dir.path());
    vkrtest::writeAll(dir.file("PLAYERV2.NEW"), std::string(262 * 40, 'x'));
    vkrtest::writeAll(dir.file("VKRCOMM.JN~"), "TEAMV3.NEW\tLEAGUE.DAT\n");
    League l;
    l.open(dir.path());
    sortPlayerFiles(l, PlayerSort::AlphaLeague);
    l.close();
    expectPlayerFiles(dir, sorted(fx, playerSortOrder(fx.players, PlayerSort::AlphaLeague)));
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
}

TEST(FileSort, AJournalReachingBeyondTheTemporaryFilesIsRefused)
{
    // A commit that would rename one league file over another, or reach out
    // of the folder, and a file that is no journal at all.
    const std::pair<const char*, std::pair<std::string, std::string>> journals[] = {
        {"a league file as the new file", {"TEAMV3.DAT", "LEAGUE.DAT"}},
        {"a target outside the folder", {"PLAYER.NEW", "../PLAYER.NDX"}},
    };
    for (const auto& [what, rename] : journals) {
        SCOPED_TRACE(what);
        vkrtest::TempDir dir;
        league().write(dir.path());
        vkrtest::writeAll(dir.file("PLAYER.NEW"), "x");
        {
            ChangeJournal journal(dir.path());
            const JournalEntry temps[] = {JournalEntry::temp("PLAYER.NEW")};
            journal.append(temps);
            const JournalEntry renames[] = {JournalEntry::rename(rename.second, rename.first, 1, 0)};
            journal.commit(renames);
        }
        const auto before = vkrtest::snapshot(dir.path());
        League l;
        EXPECT_THROW(l.open(dir.path()), LeagueOpenError);
        EXPECT_TRUE(vkrtest::snapshot(dir.path()) == before);
    }
    vkrtest::TempDir dir;
    league().write(dir.path());
    vkrtest::writeAll(dir.file(JournalName), "garbage");
    const auto before = vkrtest::snapshot(dir.path());
    League l;
    EXPECT_THROW(l.open(dir.path()), LeagueOpenError);
    EXPECT_TRUE(vkrtest::snapshot(dir.path()) == before);
}

TEST(FileSort, AKillAtAnyStepOpensAsTheOldOrTheSortedLeague)
{
    const LeagueFixture fx = league();
    const LeagueFixture after = sorted(fx, playerSortOrder(fx.players, PlayerSort::PosLeague));
    vkrtest::TempDir dir;
    bool sawNew = false;
    const auto prepare = [&] { fx.write(dir.path()); };
    const auto command = [&] {
        League l;
        l.open(dir.path());
        sortPlayerFiles(l, PlayerSort::PosLeague);
    };
    const int steps = vkrtest::crashAtEveryStep(
        prepare, command,
        [&](int) {
            League l;
            ASSERT_NO_THROW(l.open(dir.path()));
            l.close();
            // The sort renumbers the teams' slots too: compare the players
            // and the index, and the team file with one of the two sets.
            const bool old = fx.differenceOnDisk(dir.path()).empty();
            const std::string players = vkrtest::readAll(dir.file("PLAYERV2.DAT"));
            const bool sortedPlayers = players == after.playerBytes()
                && vkrtest::readAll(dir.file("PLAYER.NDX")) == after.indexBytes();
            EXPECT_TRUE(old || sortedPlayers) << "a mix of old and new files";
            if (!old) {
                sawNew = true;
                League n;
                n.open(dir.path());
                EXPECT_EQ(slotOwners(n), [&] {
                    vkrtest::TempDir o;
                    fx.write(o.path());
                    League ol;
                    ol.open(o.path());
                    return slotOwners(ol);
                }());
            }
        });
    EXPECT_GE(steps, 7);
    EXPECT_TRUE(sawNew);
    // The loop was killed at every step, each file's rename into place too.
    const auto taken = vkrtest::fileStepsOf(prepare, command);
    EXPECT_EQ(steps, static_cast<int>(taken.size()));
    for (const char* name : {"PLAYERV2.DAT", "PLAYER.NDX"})
        EXPECT_EQ(vkrtest::countSteps(taken, vkr::io::Step::Rename, name), 1) << name;
}

// A power cut at any step of a sort (what was not flushed lost) opens as the
// old league or the sorted one, the sorted one once the sort returned; and
// with any single flush of the sort dropped (but one, see below), some cut
// does not.
TEST(FileSort, APowerCutAtAnyStepOpensAsTheOldOrTheSortedLeague)
{
    struct Sort {
        const char* name;
        std::function<void(League&)> run;
        // A replacement of one file flushes the folder before its rename too
        // (the flush that makes a set's journal last); its one rename is
        // atomic by itself, so no cut needs that flush.
        std::vector<int> flushesNotNeeded;
    };
    const Sort sorts[] = {
        {"players by position", [](League& l) { sortPlayerFiles(l, PlayerSort::PosLeague); },
         vkrtest::wholeFileSetFlushesNotNeeded(3)},
        {"teams by city", [](League& l) { sortTeamFile(l, TeamSort::City); }, vkrtest::wholeFileSetFlushesNotNeeded(1)},
    };
    LeagueFixture fx = league();
    fx.team(2).setCity("Toronto");
    fx.team(3).setCity("Boston");
    for (const Sort& sort : sorts) {
        SCOPED_TRACE(sort.name);
        vkrtest::expectLeaguePowerCutsEndOldOrNew([&](const std::string& dir) { fx.write(dir); }, sort.run,
                                                  sort.flushesNotNeeded);
    }
}

// A sort cut short between its renames is finished when the league opens; a
// power cut at any step of that opening leaves the rest to the next one, and
// the league then opens sorted. The opening's last folder flush (after the
// journal's removal) is not needed for that: a journal that comes back finds
// no temporary file left to move and goes at the next opening.
TEST(FileSort, APowerCutWhileOpeningStillFinishesTheSort)
{
    const LeagueFixture fx = league();
    vkrtest::TempDir dir, copy;
    const std::vector<FileReplacement> files = sortedSet(fx, copy.path(), dir.path());
    const auto prepare = [&] {
        fx.write(dir.path());
        std::filesystem::remove(dir.file(JournalName));  // the last round's
        FailingRename crash(1);
        EXPECT_THROW(replaceFiles(dir.path(), files, crash), ReplaceError);
    };
    const auto command = [&] {
        League l;
        l.open(dir.path());
    };
    const auto check = [&](const vkrtest::CutAt&) {
        League l;
        ASSERT_NO_THROW(l.open(dir.path()));
        l.close();
        for (const char* name : {"PLAYERV2.DAT", "PLAYER.NDX", "TEAMV3.DAT"})
            EXPECT_EQ(vkrtest::readAll(dir.file(name)), vkrtest::readAll(copy.file(name))) << name;
    };
    EXPECT_EQ(vkrtest::powerCutAt({dir.path()}, prepare, command, check),
              static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
    vkrtest::expectEveryFlushNeeded({dir.path()}, prepare, command, check, {2});
}
