// Restoring a league as one set: its files in the archive all replace the
// old ones or none does, whatever fails or ends the process part way; an
// archive whose sizes or names cannot be trusted, or whose league another
// running copy holds open, is refused before anything is written; what a
// killed restore left behind is finished or removed by the next one, and
// what another copy's opening or restore removes never includes the files
// a restore is writing; a folder that cannot be made is reported.

#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "PipeAtName.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "ZipTestArchive.h"
#include "admin/ZipRestore.h"
#include "common/ChangeJournal.h"
#include "common/FileSetReplace.h"
#include "common/IoFaults.h"
#include "common/League.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace vkr;
namespace fs = std::filesystem;

namespace {

const char* const LeagueNames[] = {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"};

std::uint32_t get(const std::string& bytes, std::size_t at, int width)
{
    std::uint32_t v = 0;
    for (int k = width - 1; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return v;
}

void put(std::string& bytes, std::size_t at, std::uint64_t v, int width)
{
    for (int k = 0; k < width; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Calls edit(name, central header, local header) for every entry of the
// archive held in zip; the central header is its own copy, spliced back with
// whatever extra field edit leaves in extra.
struct CentralEntry {
    std::string name;
    std::string header; // the 46 fixed bytes
    std::string extra;
    std::size_t local;  // where its local header starts in zip
};
void rewriteCentralDirectory(const std::string& path, const std::function<void(CentralEntry&, std::string& zip)>& edit)
{
    std::string zip = vkrtest::readAll(path);
    const std::size_t eocd = zip.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(eocd, std::string::npos);
    const std::size_t entries = get(zip, eocd + 10, 2), cdStart = get(zip, eocd + 16, 4);
    std::string cd;
    std::size_t at = cdStart;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t nameLen = get(zip, at + 28, 2), extraLen = get(zip, at + 30, 2), commentLen = get(zip, at + 32, 2);
        CentralEntry e{zip.substr(at + 46, nameLen), zip.substr(at, 46), zip.substr(at + 46 + nameLen, extraLen),
                       get(zip, at + 42, 4)};
        const std::string comment = zip.substr(at + 46 + nameLen + extraLen, commentLen);
        edit(e, zip);
        put(e.header, 30, e.extra.size(), 2);
        cd += e.header + e.name + e.extra + comment;
        at += 46 + nameLen + extraLen + commentLen;
    }
    std::string end = zip.substr(eocd);
    put(end, 12, cd.size(), 4);
    vkrtest::writeAll(path, zip.substr(0, cdStart) + cd + end);
}

// The entry's checksum no longer matches its bytes: a damaged archive.
void damageEntry(const std::string& path, const std::string& name)
{
    rewriteCentralDirectory(path, [&](CentralEntry& e, std::string& zip) {
        if (e.name != name)
            return;
        e.header[16] = static_cast<char>(e.header[16] ^ 0x5A);
        zip[e.local + 14] = static_cast<char>(zip[e.local + 14] ^ 0x5A);
    });
}

// The entry declares size bytes, fewer or more than it holds (both headers
// say so).
void declareBytes(const std::string& path, const std::string& name, std::uint32_t size)
{
    rewriteCentralDirectory(path, [&](CentralEntry& e, std::string& zip) {
        if (e.name != name)
            return;
        put(e.header, 24, size, 4);
        put(zip, e.local + 22, size, 4);
    });
}

// The entry named from takes the name to (of the same length) in both its
// headers: an archive holding one name twice, which libzip would not write.
void renameEntry(const std::string& path, const std::string& from, const std::string& to)
{
    rewriteCentralDirectory(path, [&](CentralEntry& e, std::string& zip) {
        if (e.name != from)
            return;
        e.name = to;
        zip.replace(e.local + 30, to.size(), to);
    });
}

// Every entry declares the size given for it, as a 64-bit field of the
// central directory: what a crafted archive can claim.
void declareHugeSizes(const std::string& path, const std::map<std::string, std::uint64_t>& sizes)
{
    rewriteCentralDirectory(path, [&](CentralEntry& e, std::string&) {
        const auto it = sizes.find(e.name);
        if (it == sizes.end())
            return;
        put(e.header, 24, 0xFFFFFFFFu, 4);
        std::string field(12, '\0');
        put(field, 0, 0x0001, 2);
        put(field, 2, 8, 2);
        put(field, 4, it->second, 8);
        e.extra = field + e.extra;
        put(e.header, 6, 45, 2); // the version that reads 64-bit sizes
    });
}

std::vector<std::string> restoreLeftovers(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.starts_with(".restore-") || n.starts_with("VKRCOMM.JN"))
            names.push_back(n);
    }
    return names;
}

// A folder holding a league and an archive of the same league with other
// records, so that every league file is either wholly old or wholly new,
// and a box score beside them in the archive.
class LeagueArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        vkrtest::writeOldAndNewLeagues(dir.path(), src.path());
        std::vector<vkrtest::RawEntry> entries;
        for (const char* name : LeagueNames) {
            entries.push_back({name, vkrtest::readAll(src.file(name))});
            newBytes[name] = entries.back().bytes;
            oldBytes[name] = vkrtest::readAll(dir.file(name));
        }
        entries.push_back({"boxscores/G0001.TXT", "a box score"});
        vkrtest::writeArchive(archive(), entries);
    }

    std::string archive() const { return src.file("league.zip"); }
    void putOldLeagueBack() const
    {
        for (const auto& [name, bytes] : oldBytes)
            vkrtest::writeAll(dir.file(name), bytes);
        fs::remove_all(dir.file("boxscores"));
    }
    std::map<std::string, std::string> leagueNow() const
    {
        std::map<std::string, std::string> now;
        for (const char* name : LeagueNames)
            now[name] = vkrtest::readAll(dir.file(name));
        return now;
    }
    // Opening the league finishes a replacement a failure or crash cut
    // short; then it holds the old set or the new one, never a mix.
    void expectOneSetAfterOpening() const
    {
        League l;
        EXPECT_NO_THROW(l.open(dir.path()));
        l.close();
        const auto now = leagueNow();
        EXPECT_TRUE(now == oldBytes || now == newBytes)
            << "old: " << vkrtest::contentsDifference(now, oldBytes) << "\nnew: " << vkrtest::contentsDifference(now, newBytes);
    }

    vkrtest::TempDir src, dir;
    std::map<std::string, std::string> oldBytes, newBytes;
};

} // namespace

TEST_F(LeagueArchive, ALeagueFileThatCannotBeRestoredKeepsEveryLeagueFileAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& zip)> spoil;
    };
    const Case cases[] = {
        {"a damaged entry", [](const std::string& zip) { damageEntry(zip, "PLAYERV2.DAT"); }},
        {"an entry past its declared size", [](const std::string& zip) { declareBytes(zip, "PLAYER.NDX", 1); }},
        {"the first entry damaged", [](const std::string& zip) { damageEntry(zip, "LEAGUE.DAT"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putOldLeagueBack();
        SetUp();
        c.spoil(archive());
        const RestoreResult r = restoreArchive(archive(), dir.path());
        EXPECT_TRUE(r.leagueKept);
        EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), oldBytes), "");
        // Files outside the league set are restored on their own.
        EXPECT_EQ(vkrtest::readAll(dir.file("boxscores/G0001.TXT")), "a box score");
        EXPECT_EQ(restoreLeftovers(dir.path()), std::vector<std::string>());
        const std::string text = restoreMessage(r).text;
        EXPECT_EQ(text.rfind("None of the league's files was replaced", 0), 0u) << text;
        EXPECT_NE(text.find("(1 written, 5 not)"), std::string::npos) << text;
    }
}

// An entry that ends short of the size the archive declares for it (an empty
// team file declaring 50 MB was restored as an empty team file), or whose
// bytes do not match the checksum the archive records, fails with the
// reason before anything is put in place: no league file is replaced, the
// message names the entry, and the files outside the league's set are
// restored on their own.
TEST_F(LeagueArchive, AnEntryShortOfItsSizeOrChecksumReplacesNoLeagueFile)
{
    // The archive with the entry name holding bytes instead.
    const auto archiveWith = [this](const std::string& zip, const std::string& name, const std::string& bytes) {
        std::vector<vkrtest::RawEntry> entries;
        for (const char* n : LeagueNames)
            entries.push_back({n, n == name ? bytes : newBytes[n]});
        entries.push_back({"boxscores/G0001.TXT", "a box score"});
        vkrtest::writeArchive(zip, entries);
    };
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(const std::string& zip)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"an empty team file declaring 50 MB", "TEAMV3.DAT",
         [&](const std::string& zip) {
             archiveWith(zip, "TEAMV3.DAT", "");
             declareBytes(zip, "TEAMV3.DAT", 50u << 20);
         },
         "refused: it holds 0 bytes, not the 52428800 the archive declares for it"},
        {"a compressed league file declaring twice its bytes", "LEAGUE.DAT",
         [&](const std::string& zip) {
             archiveWith(zip, "LEAGUE.DAT", std::string(4096, '\0'));
             declareBytes(zip, "LEAGUE.DAT", 8192);
         },
         "refused: it holds 4096 bytes, not the 8192 the archive declares for it"},
        {"a team file with another checksum", "TEAMV3.DAT",
         [](const std::string& zip) { damageEntry(zip, "TEAMV3.DAT"); },
         "refused: its bytes do not match the checksum the archive records for it"},
    };
    const FreeSpaceQuery roomy = [](const std::string&) { return std::optional<std::uint64_t>(std::uint64_t{1} << 40); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putOldLeagueBack();
        SetUp();
        c.spoil(archive());
        const RestoreResult r = restoreArchive(archive(), dir.path(), roomy);
        EXPECT_TRUE(r.leagueKept);
        EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), oldBytes), "");
        EXPECT_EQ(vkrtest::readAll(dir.file("boxscores/G0001.TXT")), "a box score");
        EXPECT_EQ(restoreLeftovers(dir.path()), std::vector<std::string>());
        const auto failed = std::find_if(r.failures.begin(), r.failures.end(),
                                         [&](const RestoreFailure& f) { return f.entry == c.entry; });
        ASSERT_NE(failed, r.failures.end());
        EXPECT_EQ(failed->reason.rfind(c.reason, 0), 0u) << failed->reason;
        const std::string text = restoreMessage(r).text;
        EXPECT_EQ(text.rfind("None of the league's files was replaced", 0), 0u) << text;
        EXPECT_NE(text.find(std::string("\n") + c.entry + ": " + c.reason), std::string::npos) << text;
    }
}

// A named pipe where the restore looks for a file is never opened (an open to
// read it would wait for ever): where the archive's file would replace it the
// restore is refused at once and nothing is written; as a league file of the
// folder that the archive does not hold, it is left alone and the rest is
// restored.
TEST_F(LeagueArchive, APipeAtAFilesNameIsNeverOpenedAndNeverReplaced)
{
    for (const bool inArchive : {true, false}) {
        SCOPED_TRACE(inArchive ? "the archive's team file" : "the record book's split file");
        putOldLeagueBack();
        const std::string at = dir.file(inArchive ? "TEAMV3.DAT" : "GMREC.DAT");
        fs::remove(at);
        const auto before = vkrtest::filesBelow(dir.path());
        RestoreResult r;
        {
            vkrtest::PipeAtName pipe(at);
            r = restoreArchive(archive(), dir.path());
            EXPECT_FALSE(pipe.waitedOn()) << "the restore opened the pipe and waited on it";
        }
        EXPECT_EQ(fs::status(at).type(), fs::file_type::fifo);
        const std::string text = restoreMessage(r).text;
        if (inArchive) {
            EXPECT_EQ(text, "Nothing was restored.\nThe file " + at
                                + " is not a regular file but a pipe, a socket or a device; the restore does not "
                                  "replace it. Remove it, then restore again.");
            EXPECT_EQ(vkrtest::filesBelow(dir.path()), before);
            EXPECT_EQ(restoreLeftovers(dir.path()), std::vector<std::string>());
        } else {
            EXPECT_EQ(text, "Finished");
            EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
        }
        fs::remove(at);
    }
}

TEST_F(LeagueArchive, AWriteFailingAnywhereKeepsEveryLeagueFileAsItWas)
{
    int writes = 0;
    {
        vkrtest::FailNthWrite count;
        ASSERT_TRUE(restoreArchive(archive(), dir.path()).complete());
        writes = count.writes();
    }
    ASSERT_GE(writes, 6); // the files and the journal
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        putOldLeagueBack();
        RestoreResult r;
        bool boxScoreFailed = false;
        {
            vkrtest::FailNthWrite fail(n);
            r = restoreArchive(archive(), dir.path());
            boxScoreFailed = fail.failedPath().find("/boxscores/") != std::string::npos;
        }
        EXPECT_NE(restoreMessage(r).text, "Finished");
        EXPECT_EQ(restoreLeftovers(dir.path()), std::vector<std::string>());
        // The box score is not one of the league's files: when it alone
        // fails, the league is restored without it.
        if (boxScoreFailed) {
            EXPECT_FALSE(r.leagueKept);
            EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
            continue;
        }
        EXPECT_TRUE(r.leagueKept);
        EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), oldBytes), "");
    }
}

TEST_F(LeagueArchive, AnyStepFailingLeavesTheOldLeagueOrTheNewOne)
{
    const auto taken = vkrtest::fileStepsOf([&] { putOldLeagueBack(); }, [&] { restoreArchive(archive(), dir.path()); });
    ASSERT_GT(taken.size(), 10u);
    for (std::size_t n = 1; n <= taken.size(); ++n) {
        SCOPED_TRACE("step " + std::to_string(n) + " fails");
        putOldLeagueBack();
        RestoreResult r;
        {
            std::size_t seen = 0;
            io::ScopedFaultHook fail([&](io::Step, const std::string&) { return ++seen == n ? ENOSPC : 0; });
            r = restoreArchive(archive(), dir.path());
        }
        EXPECT_FALSE(r.complete());
        EXPECT_NE(restoreMessage(r).text.find(std::strerror(ENOSPC)), std::string::npos) << restoreMessage(r).text;
        expectOneSetAfterOpening();
    }
}

TEST_F(LeagueArchive, AKillAtAnyStepLeavesTheOldLeagueOrTheNewOneOnceOpened)
{
    const auto prepare = [&] { putOldLeagueBack(); };
    const auto command = [&] {
        if (!restoreArchive(archive(), dir.path()).complete())
            throw std::runtime_error("not restored");
    };
    const int steps = vkrtest::crashAtEveryStep(prepare, command, [&](int) { expectOneSetAfterOpening(); });
    EXPECT_EQ(steps, static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
}

// Another running copy holds the league open: a child process opens it and
// waits, as that copy would.
TEST_F(LeagueArchive, AFolderAnotherCopyHoldsOpenIsRefusedBeforeAnythingIsWritten)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        League held;
        try {
            held.open(dir.path());
        } catch (...) {
            ::_exit(2);
        }
        const char c = 'x';
        if (::write(ready[1], &c, 1) != 1)
            ::_exit(3);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);

    const auto before = vkrtest::snapshot(dir.path());
    const RestoreResult r = restoreArchive(archive(), dir.path());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
    EXPECT_FALSE(fs::exists(dir.file("boxscores")));
    const std::string text = restoreMessage(r).text;
    EXPECT_EQ(text.rfind("Nothing was restored.\nThe file ", 0), 0u) << text;
    EXPECT_NE(text.find("is open in another running copy of the program"), std::string::npos) << text;
    // Once that copy has closed it, the same restore goes through.
    EXPECT_TRUE(restoreArchive(archive(), dir.path()).complete());
    EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
}

TEST(ZipRestoreArchiveChecks, SizesThatCannotFitAndTwoFilesOfOneNameAreRefused)
{
    struct Case {
        const char* what;
        std::vector<vkrtest::RawEntry> entries;
        std::map<std::string, std::uint64_t> declared; // 64-bit sizes claimed
        std::optional<std::uint64_t> free;
        std::string refusal; // the start of the reason; empty: restored
    };
    constexpr std::uint64_t Gig = 1ull << 30;
    const Case cases[] = {
        {"four sizes summing to 2^64", {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}},
         {{"A", 1ull << 62}, {"B", 1ull << 62}, {"C", 1ull << 62}, {"D", 1ull << 62}}, Gig, "The archive's files need "},
        {"a sum just past 2^64", {{"A", "a"}, {"B", "b"}, {"C", "c"}},
         {{"A", (1ull << 63) - 1}, {"B", (1ull << 63) - 1}, {"C", 3}}, Gig, "The archive's files need "},
        {"past 2^64 where the free space is not known", {{"A", "a"}, {"B", "b"}, {"C", "c"}},
         {{"A", (1ull << 63) - 1}, {"B", (1ull << 63) - 1}, {"C", 3}}, std::nullopt, "The archive's files need "},
        {"one name twice", {{"A.TXT", "first"}, {"Q.TXT", "second"}}, {}, Gig, "The archive holds two files for A.TXT"},
        {"names differing in letter case", {{"LEAGUE.DAT", "first"}, {"league.dat", "second"}}, {}, Gig,
         "The archive holds two files for league.dat"},
        {"folders differing in letter case", {{"box/g.txt", "first"}, {"BOX\\G.TXT", "second"}}, {}, Gig,
         "The archive holds two files for BOX\\G.TXT"},
        {"one name written two ways", {{"x.txt", "first"}, {"./x.txt", "second"}}, {}, Gig,
         "The archive holds two files for ./x.txt"},
        {"two names", {{"A.TXT", "first"}, {"B.TXT", "second"}}, {}, Gig, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vkrtest::TempDir dir;
        fs::create_directory(dir.file("into"));
        vkrtest::writeAll(dir.file("into/A.TXT"), "old");
        vkrtest::writeArchive(dir.file("a.zip"), c.entries);
        if (c.entries.size() == 2 && c.entries[1].name == "Q.TXT")
            renameEntry(dir.file("a.zip"), "Q.TXT", "A.TXT");
        if (!c.declared.empty())
            declareHugeSizes(dir.file("a.zip"), c.declared);
        const auto before = vkrtest::snapshot(dir.file("into"));
        const RestoreResult r =
            restoreArchive(dir.file("a.zip"), dir.file("into"), [&](const std::string&) { return c.free; });
        if (c.refusal.empty()) {
            EXPECT_TRUE(r.complete());
            EXPECT_EQ(vkrtest::readAll(dir.file("into/A.TXT")), "first");
            continue;
        }
        EXPECT_EQ(r.archiveError.rfind(c.refusal, 0), 0u) << r.archiveError;
        EXPECT_EQ(restoreMessage(r).text.rfind("Nothing was restored.\n", 0), 0u);
        EXPECT_EQ(vkrtest::snapshot(dir.file("into")), before);
    }
    EXPECT_EQ(spaceNeeded(UINT64_MAX - 5), UINT64_MAX);
}

TEST_F(LeagueArchive, WhatAKilledRestoreLeftIsFinishedOrRemovedByTheNextOne)
{
    // Left by a restore killed after its journal was made durable: one league
    // file moved, one still waiting under its temporary name; and a stray
    // temporary file no journal names.
    vkrtest::writeAll(dir.file("LEAGUE.DAT"), newBytes["LEAGUE.DAT"]);
    vkrtest::writeAll(dir.file(".restore-waitin"), newBytes["TEAMV3.DAT"]);
    {
        auto bound = [](const std::string& target, const std::string& temp, const std::string& bytes) {
            return JournalEntry::rename(
                target, temp, static_cast<std::int64_t>(bytes.size()),
                contentChecksum(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
        };
        ChangeJournal journal(dir.path());
        const JournalEntry temps[] = {JournalEntry::temp(".restore-moved0"), JournalEntry::temp(".restore-waitin")};
        journal.append(temps);
        const JournalEntry renames[] = {bound("LEAGUE.DAT", ".restore-moved0", newBytes["LEAGUE.DAT"]),
                                        bound("TEAMV3.DAT", ".restore-waitin", newBytes["TEAMV3.DAT"])};
        journal.commit(renames);
    }
    vkrtest::writeAll(dir.file(".restore-stray0"), "half an entry");
    vkrtest::TempDir other;
    vkrtest::writeArchive(other.file("notes.zip"), {{"NOTES.TXT", "notes"}});

    const RestoreResult r = restoreArchive(other.file("notes.zip"), dir.path());
    EXPECT_TRUE(r.complete()) << restoreMessage(r).text;
    EXPECT_EQ(vkrtest::readAll(dir.file("TEAMV3.DAT")), newBytes["TEAMV3.DAT"]);
    EXPECT_EQ(vkrtest::readAll(dir.file("NOTES.TXT")), "notes");
    EXPECT_EQ(restoreLeftovers(dir.path()), std::vector<std::string>());
}

// Another running copy opening the league removes the .restore-* files no
// copy holds: the restore holds each of its own until it is renamed.
TEST_F(LeagueArchive, AnotherCopyOpeningTheLeagueMeanwhileLeavesTheRestoresFilesAlone)
{
    bool opened = false, inside = false;
    io::ScopedFaultHook openElsewhere([&](io::Step step, const std::string& path) {
        if (inside || opened || step != io::Step::Flush || path.find("/.restore-") == std::string::npos)
            return 0;
        // Every entry is written, none renamed yet.
        inside = true;
        League otherCopy;
        otherCopy.open(dir.path());
        otherCopy.close();
        inside = false;
        opened = true;
        return 0;
    });
    const RestoreResult r = restoreArchive(archive(), dir.path());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(r.complete()) << restoreMessage(r).text;
    EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
    EXPECT_EQ(vkrtest::readAll(dir.file("boxscores/G0001.TXT")), "a box score");
}

// The other side: a restore starting in a folder removes what a killed
// restore left, but not the files another copy's restore is writing.
TEST_F(LeagueArchive, ARestoreLeavesTheFilesAnotherCopysRestoreIsWriting)
{
    vkrtest::writeAll(dir.file(".restore-other1"), "another copy's entry");
    FileHandle writing = FileHandle::open(dir.file(".restore-other1"), FileHandle::Read | FileHandle::Write);
    ASSERT_TRUE(writing.tryLock(FileHandle::Lock::Exclusive));
    vkrtest::writeAll(dir.file(".restore-killed"), "left by a kill");
    const RestoreResult r = restoreArchive(archive(), dir.path());
    EXPECT_TRUE(r.complete()) << restoreMessage(r).text;
    EXPECT_EQ(restoreLeftovers(dir.path()), std::vector<std::string>{".restore-other1"});
    EXPECT_EQ(vkrtest::readAll(dir.file(".restore-other1")), "another copy's entry");
}

TEST(ZipRestoreFolders, AFolderThatCannotBeMadeIsReportedAndNothingIsWrittenInIt)
{
    vkrtest::TempDir dir;
    fs::create_directory(dir.file("into"));
    vkrtest::writeArchive(dir.file("a.zip"), {{"sub/deeper/a.txt", "a"}, {"b.txt", "b"}});
    std::vector<std::string> asked;
    io::ScopedFaultHook fail([&](io::Step step, const std::string& path) {
        if (step != io::Step::MakeDir)
            return 0;
        asked.push_back(path);
        return EACCES;
    });
    const RestoreResult r = restoreArchive(dir.file("a.zip"), dir.file("into"));
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].entry, "sub/deeper/a.txt");
    EXPECT_EQ(r.failures[0].reason, std::string("its folder cannot be created: ") + std::strerror(EACCES));
    EXPECT_EQ(asked.size(), 1u); // the first missing folder; nothing made below it
    EXPECT_EQ(vkrtest::filesBelow(dir.file("into")), (std::map<std::string, std::string>{{"b.txt", "b"}}));
    EXPECT_FALSE(fs::exists(dir.file("into/sub")));
    EXPECT_NE(restoreMessage(r).text.find("sub/deeper/a.txt: its folder cannot be created"), std::string::npos);
}
