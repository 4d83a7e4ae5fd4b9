// Restoring within limits: an archive whose files would not fit is refused
// before anything is written, an entry that inflates past its declared size
// is stopped and removed, every file reaches the disk before it takes its
// name, a failed flush is reported instead of "Finished", and a crash at any
// step leaves each file whole, old or new.

#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "ZipTestArchive.h"
#include "admin/ZipRestore.h"
#include "common/IoFaults.h"
#include "common/League.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

using namespace vkr;
namespace fs = std::filesystem;

namespace {

void putU32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// The archive at path with the uncompressed size of every entry, in the
// local and the central headers, changed to size: what a zip bomb declares.
void declareSize(const std::string& path, std::uint32_t size)
{
    std::string zip = vkrtest::readAll(path);
    for (std::size_t at = 0; at + 30 <= zip.size(); ++at) {
        if (zip.compare(at, 4, "PK\x03\x04") == 0)
            putU32(zip, at + 22, size);
        else if (zip.compare(at, 4, "PK\x01\x02") == 0)
            putU32(zip, at + 24, size);
    }
    vkrtest::writeAll(path, zip);
}

std::vector<std::string> leftovers(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(".restore-"))
            names.push_back(e.path().filename().string());
    return names;
}

} // namespace

TEST(ZipRestoreLimits, AnEntryInflatingPastItsDeclaredSizeIsStoppedAndRemoved)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("BOMB.TXT"), "old");
    // Four megabytes of one letter pack into a few kilobytes.
    vkrtest::writeArchive(dir.file("a.zip"), {{"BOMB.TXT", std::string(4u << 20, 'a')}, {"SMALL.TXT", "small"}});
    declareSize(dir.file("a.zip"), 5);
    int written = 0;
    io::ScopedFaultHook count([&](io::Step step, const std::string&) {
        written += step == io::Step::Write;
        return 0;
    });
    const RestoreResult r = restoreArchive(dir.file("a.zip"), dir.path());
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].entry, "BOMB.TXT");
    EXPECT_NE(r.failures[0].reason.find("more than the 5 bytes"), std::string::npos) << r.failures[0].reason;
    // Stopped at the first block past the declared size: nothing of it written.
    EXPECT_LE(written, 1);
    EXPECT_EQ(vkrtest::readAll(dir.file("BOMB.TXT")), "old");
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
    EXPECT_NE(restoreMessage(r).text, "Finished");
}

TEST(ZipRestoreLimits, AnArchiveLargerThanTheFreeSpaceIsRefusedBeforeWriting)
{
    struct Case {
        std::optional<std::uint64_t> free;
        bool restored;
    };
    const std::uint64_t need = spaceNeeded(200000);
    const Case cases[] = {
        {need - 1, false},       // short by one byte of the margin
        {0, false},              // a full disk
        {need, true},            // exactly enough
        {std::nullopt, true},    // the system cannot tell: go on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free ? std::to_string(*c.free) : "unknown");
        vkrtest::TempDir dir;
        fs::create_directory(dir.file("into"));
        vkrtest::writeArchive(dir.file("a.zip"), {{"A.DAT", std::string(150000, 'x')}, {"B.DAT", std::string(50000, 'y')}});
        std::string askedFor;
        const RestoreResult r = restoreArchive(dir.file("a.zip"), dir.file("into"), [&](const std::string& folder) {
            askedFor = folder;
            return c.free;
        });
        EXPECT_EQ(fs::canonical(askedFor), fs::canonical(dir.file("into")));
        EXPECT_EQ(r.complete(), c.restored);
        if (c.restored) {
            EXPECT_EQ(r.written, 2);
            continue;
        }
        EXPECT_TRUE(fs::is_empty(dir.file("into")));
        const std::string text = restoreMessage(r).text;
        EXPECT_EQ(text.rfind("Nothing was restored.\nThe archive's files need ", 0), 0u) << text;
    }
    // The margin: a tenth more and a few megabytes.
    EXPECT_EQ(spaceNeeded(1000), 1100 + RestoreSpareBytes);
}

TEST(ZipRestoreLimits, AFailedFlushIsReportedNotFinished)
{
    // The league file goes in place under the folder's journal: a failed
    // flush of the file keeps the old one, while the folder's flush comes
    // after its rename (one rename is atomic by itself) and so fails with the
    // new file in place; the other file is renamed on its own, and only the
    // last flush of the disk follows it.
    struct Case {
        io::Step step;
        bool leagueFileFails; // the entry itself fails, its old file stays
        bool otherFileFails;
    };
    for (const Case c : {Case{io::Step::Flush, true, true}, Case{io::Step::Rename, true, true},
                         Case{io::Step::FlushDir, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        vkrtest::TempDir dir;
        vkrtest::writeAll(dir.file("LEAGUE.DAT"), "old");
        vkrtest::writeAll(dir.file("NOTES.TXT"), "old");
        vkrtest::writeArchive(dir.file("a.zip"), {{"LEAGUE.DAT", "new"}, {"NOTES.TXT", "new"}});
        io::ScopedFaultHook fail([&](io::Step step, const std::string&) { return step == c.step ? EIO : 0; });
        const RestoreResult r = restoreArchive(dir.file("a.zip"), dir.path());
        EXPECT_FALSE(r.complete());
        const std::string text = restoreMessage(r).text;
        EXPECT_NE(text, "Finished");
        EXPECT_NE(text.find(std::strerror(EIO)), std::string::npos) << text;
        EXPECT_EQ(vkrtest::readAll(dir.file("LEAGUE.DAT")), c.leagueFileFails ? "old" : "new");
        EXPECT_EQ(vkrtest::readAll(dir.file("NOTES.TXT")), c.otherFileFails ? "old" : "new");
        EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
    }
}

TEST(ZipRestoreLimits, AFlushFailingBeforeAnyRenameReplacesNothingAndLeavesNoTemporaries)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("LEAGUE.DAT"), "old league");
    vkrtest::writeAll(dir.file("TEAMV3.DAT"), "old teams");
    vkrtest::writeArchive(dir.file("a.zip"), {{"LEAGUE.DAT", "new league"},
                                              {"TEAMV3.DAT", "new teams"},
                                              {"BOX/G0001.TXT", "a new file in a new folder"}});
    // The flush of the last file fails: no file may have taken its name yet.
    int flushes = 0, renames = 0;
    io::ScopedFaultHook fail([&](io::Step step, const std::string&) {
        renames += step == io::Step::Rename;
        return step == io::Step::Flush && ++flushes == 3 ? EIO : 0;
    });
    const RestoreResult r = restoreArchive(dir.file("a.zip"), dir.path());
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(r.failures.size(), 3u);
    const std::string text = restoreMessage(r).text;
    EXPECT_NE(text.find(std::strerror(EIO)), std::string::npos) << text;
    EXPECT_EQ(vkrtest::readAll(dir.file("LEAGUE.DAT")), "old league");
    EXPECT_EQ(vkrtest::readAll(dir.file("TEAMV3.DAT")), "old teams");
    EXPECT_FALSE(fs::exists(dir.file("BOX/G0001.TXT")));
    EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>());
    EXPECT_EQ(leftovers(dir.file("BOX")), std::vector<std::string>());
}

namespace {

// A folder holding a league and an archive of the same league with other
// records, so that each file is either all old bytes or all new ones.
struct LeagueRestore {
    vkrtest::TempDir src, dir;
    std::map<std::string, std::string> oldBytes, newBytes;

    LeagueRestore()
    {
        vkrtest::LeagueFixture older, newer;
        for (vkrtest::LeagueFixture* fx : {&older, &newer}) {
            fx->addTeam(fx == &older ? std::string("AAA\0", 4) : std::string("ZZZ\0", 4));
            for (int i = 0; i < 3; ++i)
                fx->addPlayer(fx == &older ? "AAA" : "ZZZ", "LW");
        }
        newer.write(src.path());
        std::vector<vkrtest::RawEntry> entries;
        older.write(dir.path());
        for (const char* name : {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"}) {
            entries.push_back({name, vkrtest::readAll(src.file(name))});
            newBytes[name] = entries.back().bytes;
            oldBytes[name] = vkrtest::readAll(dir.file(name));
        }
        vkrtest::writeArchive(src.file("league.zip"), entries);
    }
    void prepare() const
    {
        for (const auto& [name, bytes] : oldBytes)
            vkrtest::writeAll(dir.file(name), bytes);
    }
    void restore() const
    {
        if (!restoreArchive(src.file("league.zip"), dir.path()).complete())
            throw std::runtime_error("not restored");
    }
    std::map<std::string, std::string> leagueFiles() const
    {
        std::map<std::string, std::string> now;
        for (const auto& [name, bytes] : oldBytes)
            now[name] = vkrtest::readAll(dir.file(name));
        return now;
    }
};

} // namespace

TEST(ZipRestoreLimits, AKillAtAnyStepLeavesEveryFileWholeAndTheLeagueOpens)
{
    const LeagueRestore r;
    const auto prepare = [&] { r.prepare(); };
    const auto command = [&] { r.restore(); };
    const auto check = [&](int) {
        for (const auto& [name, now] : r.leagueFiles())
            EXPECT_TRUE(now == r.oldBytes.at(name) || now == r.newBytes.at(name)) << name;
        League l;
        EXPECT_NO_THROW(l.open(r.dir.path()));
    };
    const int steps = vkrtest::crashAtEveryStep(prepare, command, check);
    // Per file: flushed and renamed (written too, unless empty); then the
    // one flush of the disk.
    EXPECT_GE(steps, 5 * 2 + 1);
    const auto taken = vkrtest::fileStepsOf(prepare, command);
    EXPECT_EQ(steps, static_cast<int>(taken.size()));
    for (const auto& [name, bytes] : r.oldBytes)
        EXPECT_EQ(vkrtest::countSteps(taken, io::Step::Rename, name), 1) << name;
    EXPECT_EQ(taken.back().step, io::Step::FlushDir);
    // A power cut (what was not flushed lost) at any step: the same.
    EXPECT_EQ(vkrtest::powerCutAtEveryStep(r.dir.path(), prepare, command, check), steps);
}

// A power cut at any step leaves the old league or the restored one, the
// restored one once the restore returned; with any single flush dropped,
// some cut does not.
TEST(ZipRestoreLimits, APowerCutAtAnyStepLeavesTheOldOrTheRestoredLeague)
{
    const LeagueRestore r;
    const auto prepare = [&] { r.prepare(); };
    const auto command = [&] { r.restore(); };
    const auto check = [&](const vkrtest::CutAt& at) {
        League l;
        ASSERT_NO_THROW(l.open(r.dir.path()));
        l.close();
        const auto now = r.leagueFiles();
        if (at.afterEnd)
            EXPECT_TRUE(now == r.newBytes) << "the finished restore was lost";
        else
            EXPECT_TRUE(now == r.oldBytes || now == r.newBytes) << "some files restored, some not";
    };
    const int steps = vkrtest::powerCutAt({r.dir.path()}, prepare, command, check);
    EXPECT_EQ(steps, static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
    // Flush 5 is SCHEDULE.DAT's, empty in both leagues. The league's set
    // then takes the store's flushes (6 to 10), of which no lone command needs
    // the folder's after the journal's removal (10; see
    // wholeFileSetFlushesNotNeeded); flush 11 (the restore's last flush of the
    // file system, there for the archive's other files) comes after the
    // renames were made to last.
    vkrtest::expectEveryFlushNeeded({r.dir.path()}, prepare, command, check, {5, 10, 11});
}
