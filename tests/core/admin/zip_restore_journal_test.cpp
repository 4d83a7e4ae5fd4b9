// Restoring into a folder a change was cut short in, and the journal's
// cover over the league's files: a journal the recovery can use is played
// back before the restore writes; one it cannot use keeps the league shut
// until a restore of the whole league sets it aside, after asking, and is
// never left to play back over restored files; an archive holding a journal
// is refused; every league file, a lone one too, is put in place while the
// folder's journal covers it; a restored RECORD.DAT is not overwritten later
// by stale split files of the record book.

#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "WaitingJournal.h"
#include "ZipTestArchive.h"
#include "admin/ZipRestore.h"
#include "common/ChangeJournal.h"
#include "common/IoFaults.h"
#include "common/League.h"
#include "common/LeagueDir.h"
#include "stats/RecordBook.h"
#include "stats/RecordBookFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

using namespace vkr;
namespace fs = std::filesystem;

namespace {

const char* const JournalTestLeagueFiles[] = {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT",
                                              "PLAYER.NDX", "SCHEDULE.DAT", "RECORD.DAT"};

// A book of one byte value, and its three blocks as the split files hold them.
std::string bookOf(char c) { return std::string(RecordBookSize, c); }
void writeSplitFiles(const std::string& dir, const std::string& book)
{
    for (BookBlock b : AllBookBlocks) {
        const BookBlockLayout& l = bookLayout(b);
        vkrtest::writeAll(dir + "/" + l.splitFileName, book.substr(l.offset, l.length()));
    }
}

// A folder holding an old league (its record book too) and an archive of a
// newer one with a box score, each file of one wholly old or wholly new.
class RestoreOverJournal : public ::testing::Test {
protected:
    void SetUp() override
    {
        vkrtest::writeOldAndNewLeagues(dir.path(), src.path());
        vkrtest::writeAll(dir.file("RECORD.DAT"), bookOf('o'));
        vkrtest::writeAll(src.file("RECORD.DAT"), bookOf('n'));
        for (const char* name : JournalTestLeagueFiles) {
            oldBytes[name] = vkrtest::readAll(dir.file(name));
            newBytes[name] = vkrtest::readAll(src.file(name));
        }
        folder = fs::canonical(dir.path()).string();
    }

    // An archive of the new league's files named (any other name holds a
    // few bytes of its own).
    std::string archiveOf(const std::vector<std::string>& names) const
    {
        std::vector<vkrtest::RawEntry> entries;
        for (const std::string& name : names)
            entries.push_back({name, newBytes.contains(name) ? newBytes.at(name) : "a box score"});
        const std::string path = src.file("part.zip");
        vkrtest::writeArchive(path, entries);
        return path;
    }
    std::string wholeArchive() const
    {
        std::vector<std::string> names(std::begin(JournalTestLeagueFiles), std::end(JournalTestLeagueFiles));
        names.push_back("boxscores/G0001.TXT");
        return archiveOf(names);
    }
    void putOldLeagueBack() const
    {
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::remove_all(e.path());
        for (const auto& [name, bytes] : oldBytes)
            vkrtest::writeAll(dir.file(name), bytes);
    }
    std::map<std::string, std::string> leagueNow() const
    {
        std::map<std::string, std::string> now;
        for (const char* name : JournalTestLeagueFiles)
            now[name] = vkrtest::readAll(dir.file(name));
        return now;
    }
    // Restores with every question answered yes (or no); the questions asked.
    RestoreResult restore(const std::string& archive, bool yes = true)
    {
        asked.clear();
        return restoreArchive(archive, dir.path(), freeSpace, [&](const MessageText& q) {
            asked.push_back(q.text);
            return yes;
        });
    }

    vkrtest::TempDir src, dir;
    std::string folder; // dir as the restore names it
    std::map<std::string, std::string> oldBytes, newBytes;
    std::vector<std::string> asked;
};

// Writes in place to the league's player file fail, as on a file made read-only.
int playerFileUnwritable(io::Step step, const std::string& path)
{
    return step == io::Step::Write && path.ends_with("/PLAYERV2.DAT") ? EROFS : 0;
}

} // namespace

TEST_F(RestoreOverJournal, AJournalThatCannotBeRecoveredIsSetAsideByAWholeLeagueRestoreWhenTheUserAgrees)
{
    struct Kind {
        const char* what;
        const char* journal;
        std::function<void()> leave;
        bool playerFileUnwritable = false;
    };
    const Kind kinds[] = {
        {"not this program's", JournalName, [&] { vkrtest::leaveForeignJournal(dir.path()); }},
        {"bound to other files", JournalName,
         [&] {
             vkrtest::leaveChangeCutShort(dir.path());
             // Another copy of the file put in its place since.
             vkrtest::writeAll(dir.file("copy"), vkrtest::readAll(dir.file("PLAYERV2.DAT")));
             fs::rename(dir.file("copy"), dir.file("PLAYERV2.DAT"));
         }},
        {"an earlier version's", OldUndoJournalName, [&] { vkrtest::writeAll(dir.file(OldUndoJournalName), "old"); }},
        {"one whose file cannot be written back", JournalName, [&] { vkrtest::leaveChangeCutShort(dir.path()); }, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        putOldLeagueBack();
        k.leave();
        const std::string journal = folder + "/" + k.journal;
        const std::string journalBytes = vkrtest::readAll(journal);
        std::optional<io::ScopedFaultHook> unwritable;
        if (k.playerFileUnwritable)
            unwritable.emplace(playerFileUnwritable);
        {
            League refused;
            ASSERT_THROW(refused.open(dir.path()), std::exception) << "the league must not open past the journal";
        }
        const auto before = vkrtest::snapshot(dir.path());

        // No: nothing written, the journal still waits.
        RestoreResult r = restore(wholeArchive(), false);
        EXPECT_TRUE(r.declined);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find("sets " + journal + " aside"), std::string::npos) << asked[0];
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);

        r = restore(wholeArchive());
        EXPECT_TRUE(r.complete()) << restoreMessage(r).text;
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_FALSE(nameExists(journal));
        EXPECT_EQ(vkrtest::readAll(journal + ".aside"), journalBytes);
        const std::string text = restoreMessage(r).text;
        EXPECT_EQ(text.rfind("Finished\n\nThe journal " + journal + " ", 0), 0u) << text;
        EXPECT_NE(text.find("set aside as " + journal + ".aside"), std::string::npos) << text;

        unwritable.reset();
        League l;
        EXPECT_NO_THROW(l.open(dir.path()));
        l.close();
        EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
    }
}

TEST_F(RestoreOverJournal, APartialRestoreNeitherSetsAJournalAsideNorIsUndoneByIt)
{
    // A journal the recovery cannot use: refused unless every league file
    // of the folder is restored, as the rest would open as the change left them.
    struct Part {
        const char* what;
        std::vector<std::string> names;
        std::string reason;
    };
    const Part parts[] = {
        {"one league file", {"PLAYERV2.DAT"},
         "; this archive does not hold LEAGUE.DAT, PLAYER.NDX, RECORD.DAT, SCHEDULE.DAT and TEAMV3.DAT."},
        {"the league without its record book",
         {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"},
         "; this archive does not hold RECORD.DAT."},
        {"another file of the folder", {"NOTES.TXT"}, ", and this archive holds none of them."},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.what);
        putOldLeagueBack();
        vkrtest::leaveForeignJournal(dir.path());
        const auto before = vkrtest::snapshot(dir.path());
        const RestoreResult r = restore(archiveOf(p.names));
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(r.declined);
        const std::string text = restoreMessage(r).text;
        EXPECT_EQ(text.rfind("Nothing was restored.\nA change of the league's files in " + folder + " was cut short", 0), 0u)
            << text;
        EXPECT_NE(text.find("only when it replaces every one of the league's files there" + p.reason), std::string::npos)
            << text;
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
    }

    // A journal the recovery can use is played back before the restore
    // writes: the next opening finds the restored file, not the old bytes.
    putOldLeagueBack();
    vkrtest::leaveChangeCutShort(dir.path());
    const RestoreResult r = restore(archiveOf({"PLAYERV2.DAT"}));
    EXPECT_EQ(restoreMessage(r).text, "Finished");
    EXPECT_TRUE(asked.empty());
    League l;
    ASSERT_NO_THROW(l.open(dir.path()));
    l.close();
    auto expected = oldBytes;
    expected["PLAYERV2.DAT"] = newBytes["PLAYERV2.DAT"];
    EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), expected), "");
}

// Whatever step fails, the journal is set aside only with the restored
// league: the old files never stand without it.
TEST_F(RestoreOverJournal, AnyStepFailingLeavesTheJournalWithTheOldFilesOrAsideWithTheNewOnes)
{
    const auto prepare = [&] {
        putOldLeagueBack();
        vkrtest::leaveForeignJournal(dir.path());
    };
    const std::string archive = wholeArchive();
    const auto taken = vkrtest::fileStepsOf(prepare, [&] { restore(archive); });
    ASSERT_GT(taken.size(), 10u);
    const std::string journal = dir.file(JournalName);
    for (std::size_t n = 1; n <= taken.size(); ++n) {
        SCOPED_TRACE("step " + std::to_string(n) + " fails");
        prepare();
        RestoreResult r;
        {
            std::size_t seen = 0;
            io::ScopedFaultHook fail([&](io::Step, const std::string&) { return ++seen == n ? ENOSPC : 0; });
            r = restore(archive);
        }
        EXPECT_NE(restoreMessage(r).text, "Finished");
        if (vkrtest::readAll(journal) == vkrtest::ForeignJournalBytes) {
            EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), oldBytes), "");
            continue;
        }
        // Committed: the opening finishes the set, and only then sets the
        // journal aside.
        League l;
        ASSERT_NO_THROW(l.open(dir.path()));
        l.close();
        EXPECT_EQ(vkrtest::readAll(journal + ".aside"), vkrtest::ForeignJournalBytes);
        EXPECT_FALSE(fs::exists(journal + JournalHeldSuffix));
        EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
    }
}

// A kill or a power cut at any step of a restore that sets a waiting journal
// aside: the league stays shut by its journal over the old files, or opens
// restored with the journal aside (restored once the restore returned); it
// never opens on the old files without their journal.
TEST_F(RestoreOverJournal, AKillOrAPowerCutAtAnyStepLeavesTheJournalWithTheOldFilesOrAsideWithTheNewOnes)
{
    const auto prepare = [&] {
        putOldLeagueBack();
        vkrtest::leaveForeignJournal(dir.path());
    };
    const std::string archive = wholeArchive();
    const auto command = [&] { restore(archive); };
    const std::string journal = dir.file(JournalName);
    const auto check = [&](bool afterEnd) {
        League l;
        try {
            l.open(dir.path());
        } catch (const LeagueOpenError&) {
            EXPECT_FALSE(afterEnd) << "the finished restore was lost";
            EXPECT_EQ(vkrtest::readAll(journal), vkrtest::ForeignJournalBytes);
            EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), oldBytes), "");
            return;
        }
        l.close();
        EXPECT_EQ(vkrtest::readAll(journal + ".aside"), vkrtest::ForeignJournalBytes);
        EXPECT_FALSE(fs::exists(journal + JournalHeldSuffix));
        EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
    };
    const int steps = vkrtest::crashAtEveryStep(prepare, command, [&](int) { check(false); });
    const auto cutCheck = [&](const vkrtest::CutAt& at) { check(at.afterEnd); };
    EXPECT_EQ(vkrtest::powerCutAt({dir.path()}, prepare, command, cutCheck), steps);
    // Not needed here: the staged SCHEDULE.DAT's flush (5: empty in both
    // leagues) and the box score's (7: no league file); the folder's after the
    // set's journal went (13: the next change's, see
    // wholeFileSetFlushesNotNeeded) and the restore's last flush of the disk
    // (14: for the files outside the set). Every other flush is, the one that
    // makes the held journal's name last among them.
    vkrtest::expectEveryFlushNeeded({dir.path()}, prepare, command, cutCheck, {5, 7, 13, 14});
}

// An archive zipped while a change waited holds that change half-made, and
// its journal would be bound to files the restore does not bring back.
TEST_F(RestoreOverJournal, AnArchiveHoldingAJournalIsRefused)
{
    for (const char* name : {"VKRCOMM.JNL", "vkrundo.jnl", "VKRCOMM.JN~"}) {
        SCOPED_TRACE(name);
        putOldLeagueBack();
        std::vector<vkrtest::RawEntry> entries;
        for (const auto& [file, bytes] : newBytes)
            entries.push_back({file, bytes});
        entries.push_back({name, "a journal"});
        vkrtest::writeArchive(src.file("journal.zip"), entries);
        const auto before = vkrtest::snapshot(dir.path());
        const RestoreResult r = restore(src.file("journal.zip"));
        EXPECT_EQ(restoreMessage(r).text.rfind(std::string("Nothing was restored.\nThe archive holds ") + name
                                                   + ", the journal of a change of the league's files that was cut short",
                                               0),
                  0u)
            << restoreMessage(r).text;
        EXPECT_EQ(vkrtest::snapshot(dir.path()), before);
    }
}

TEST_F(RestoreOverJournal, EveryLeagueFileIsPutInPlaceWhileTheJournalCoversIt)
{
    struct Case {
        const char* what;
        std::vector<std::string> names;
        bool staleSplitFiles = false;
    };
    const Case cases[] = {
        {"a lone league file", {"TEAMV3.DAT"}},
        {"a lone split file of the record book", {"INDREC.DAT"}},
        {"the record book beside stale split files", {"RECORD.DAT"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putOldLeagueBack();
        if (c.staleSplitFiles)
            writeSplitFiles(dir.path(), bookOf('s'));
        std::vector<std::string> renamed, uncovered;
        RestoreResult r;
        {
            io::ScopedFaultHook watch([&](io::Step step, const std::string& path) {
                const std::string name = path.substr(path.find_last_of('/') + 1);
                if (step == io::Step::Rename && (name.ends_with(".DAT") || name.ends_with(".NDX"))) {
                    renamed.push_back(name);
                    if (!nameExists(dir.file(JournalName)))
                        uncovered.push_back(name);
                }
                return 0;
            });
            r = restore(archiveOf(c.names));
        }
        EXPECT_TRUE(r.complete()) << restoreMessage(r).text;
        EXPECT_EQ(renamed.size(), c.staleSplitFiles ? 4u : 1u);
        EXPECT_EQ(uncovered, std::vector<std::string>());
    }
}

// A join that failed leaves whole split files beside RECORD.DAT, and the
// next opening of the records takes the book from them. Restored over, they
// would put the old edits back over the restored book.
TEST_F(RestoreOverJournal, ARestoredRecordBookIsNotOverwrittenByStaleSplitFiles)
{
    putOldLeagueBack();
    writeSplitFiles(dir.path(), bookOf('s'));
    const auto before = vkrtest::snapshot(dir.path());
    RestoreResult r = restore(wholeArchive(), false);
    EXPECT_TRUE(r.declined);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("The league records' edits saved in GMREC.DAT, INDREC.DAT and TMREC.DAT in " + folder
                                 + " were never joined into RECORD.DAT.",
                             0),
              0u)
        << asked[0];
    EXPECT_EQ(vkrtest::snapshot(dir.path()), before);

    r = restore(wholeArchive());
    EXPECT_TRUE(r.complete()) << restoreMessage(r).text;
    EXPECT_NE(restoreMessage(r).text.find("were removed: the restored RECORD.DAT replaces them."), std::string::npos)
        << restoreMessage(r).text;
    for (const char* split : RecordBookSplitFiles)
        EXPECT_FALSE(nameExists(dir.file(split))) << split;
    RecordBookFiles records;
    const RecordBook book = records.open(dir.path());
    records.close();
    const auto bytes = book.toBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), bookOf('n'));
    EXPECT_EQ(vkrtest::contentsDifference(leagueNow(), newBytes), "");
}
