// The folder's journal: what opening the league does with one
// left behind, and what the program refuses while one waits.

#include "../team/TeamFixtures.h"
#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "admin/PlayerRelease.h"
#include "admin/TeamTools.h"
#include "common/FileIo.h"
#include "common/IoFaults.h"
#include "common/League.h"
#include "common/ChangeJournal.h"
#include "player/PlayerFields.h"
#include "player/PlayerFile.h"
#include "player/PlayerForm.h"
#include "team/TeamDisplay.h"
#include "team/TeamSave.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <functional>
#include <optional>

using namespace vkr;
using namespace std::string_literals;

namespace {

vkrtest::LeagueFixture smallLeague()
{
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    fx.addTeam("BBB\0"s);
    for (int i = 0; i < 6; ++i)
        fx.addPlayer(i % 2 ? "AAA" : "BBB", "LW");
    return fx;
}

const std::vector<int> AaaRoster = {3, 5, 7};

// A league whose change could not be put back: the player file failed for
// good part way, so the journal stays in the folder. The league is closed
// and the fault gone; before holds the folder as it was before the change.
struct LeftJournal {
    LeftJournal()
    {
        smallLeague().write(dir.path());
        League l;
        l.open(dir.path());
        l.close();
        before = vkrtest::folderBytes(dir.path());
        l.open(dir.path());
        const std::string players = l.playerFile().path();
        int playerWrites = 0;
        io::ScopedFaultHook hook([&](io::Step step, const std::string& path) {
            return step == io::Step::Write && path == players && ++playerWrites >= 2 ? EIO : 0;
        });
        message = vkrtest::failureOf([&] { changeTeamCode(l, 2, "Xy!", AaaRoster); });
    }
    std::string journal() const { return dir.file(JournalName); }
    vkrtest::TempDir dir;
    std::map<std::string, std::string> before;
    std::string message;
};

} // namespace

TEST(ChangeJournal, APutBackThatFailsLeavesTheJournalAndSaysWhatToDo)
{
    LeftJournal left;
    ASSERT_TRUE(fileExists(left.journal()));
    EXPECT_NE(left.message.find("could not all be put back"), std::string::npos) << left.message;
    EXPECT_NE(left.message.find(left.journal()), std::string::npos) << left.message;
    EXPECT_NE(left.message.find("open it again"), std::string::npos) << left.message;
    EXPECT_NE(left.message.find("restore the league from a backup"), std::string::npos) << left.message;
    EXPECT_FALSE(vkrtest::folderBytes(left.dir.path()) == left.before) << "nothing was left to undo";

    League l;
    l.open(left.dir.path());
    l.close();
    EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == left.before);
}

TEST(ChangeJournal, APlayBackThatCannotBeWrittenKeepsTheLeagueClosedAndTheJournal)
{
    LeftJournal left;
    const std::string journalBytes = vkrtest::readAll(left.journal());
    League l;
    {
        io::ScopedFaultHook full([](io::Step step, const std::string& path) {
            return step == io::Step::Write && path.ends_with("/PLAYERV2.DAT") ? ENOSPC : 0;
        });
        try {
            l.open(left.dir.path());
            ADD_FAILURE() << "the league opened";
        } catch (const LeagueOpenError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("could not be undone"), std::string::npos) << text;
            EXPECT_NE(text.find("PLAYERV2.DAT"), std::string::npos) << text;
            EXPECT_NE(text.find(left.journal()), std::string::npos) << text;
            EXPECT_NE(text.find("free some disk space"), std::string::npos) << text;
            EXPECT_NE(text.find("open the league again"), std::string::npos) << text;
        }
    }
    EXPECT_FALSE(l.isOpen());
    EXPECT_EQ(vkrtest::readAll(left.journal()), journalBytes);
    // Once the disk has room, the next open undoes the change.
    l.open(left.dir.path());
    l.close();
    EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == left.before);
}

TEST(ChangeJournal, ATornLastEntryIsIgnored)
{
    // An append cut short by a power cut: its size and a part of its bytes.
    // The write it was to guard never happened.
    LeftJournal left;
    const std::string torn = "\x40\x00\x00\x00"s + "\x02\x0cPLAYERV2.D"s;
    vkrtest::writeAll(left.journal(), vkrtest::readAll(left.journal()) + torn);
    League l;
    l.open(left.dir.path());
    l.close();
    EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == left.before);
}

TEST(ChangeJournal, AJournalThisProgramDidNotWriteIsRefusedAndLeftAlone)
{
    const std::pair<const char*, std::string> foreign[] = {
        {"a text file", "PLAYERV2.DAT 0 0\n"},
        {"an empty file", ""},
        {"another program's journal", "VKRUNDO\x02" + std::string(40, '\x01')},
    };
    for (const auto& [what, bytes] : foreign) {
        SCOPED_TRACE(what);
        vkrtest::TempDir dir;
        smallLeague().write(dir.path());
        vkrtest::writeAll(dir.file(JournalName), bytes);
        const auto before = vkrtest::folderBytes(dir.path());
        League l;
        try {
            l.open(dir.path());
            ADD_FAILURE() << "the league opened";
        } catch (const LeagueOpenError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("was not written by this program"), std::string::npos) << text;
            EXPECT_NE(text.find(dir.file(JournalName)), std::string::npos) << text;
        }
        EXPECT_FALSE(l.isOpen());
        EXPECT_TRUE(vkrtest::folderBytes(dir.path()) == before);
    }
}

// A journal a restore holds aside still waits: no change starts, and an
// opening while the restore runs (another copy's) leaves it to the restore;
// once no restore holds it, the opening puts it back and recovers it.
TEST(ChangeJournal, AJournalHeldAsideWaitsAndGoesBackUnlessARestoreHoldsIt)
{
    LeftJournal left;
    std::optional<HeldJournals> held = holdJournalsAside(left.dir.path());
    ASSERT_EQ(held->journals.size(), 1u);
    EXPECT_EQ(held->journals[0].aside, left.journal() + ".aside");
    EXPECT_TRUE(journalWaits(left.dir.path()));
    const auto whileHeld = vkrtest::folderBytes(left.dir.path());
    {
        League l;
        EXPECT_THROW(l.open(left.dir.path()), LeagueOpenError);
    }
    EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == whileHeld);
    held.reset();
    League l;
    ASSERT_NO_THROW(l.open(left.dir.path()));
    l.close();
    EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == left.before);
}

TEST(ChangeJournal, NoOtherChangeIsMadeWhileAJournalWaits)
{
    // The league stays open in the window after the failed put back; later
    // changes would mix with what the journal undoes at the next open.
    LeftJournal left;
    League l;
    {
        // Opened as the window still has it: without playing anything back.
        const std::string journal = vkrtest::readAll(left.journal());
        std::remove(left.journal().c_str());
        l.open(left.dir.path());
        vkrtest::writeAll(left.journal(), journal);
    }
    const auto waiting = vkrtest::folderBytes(left.dir.path());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a batch", [&] { changeTeamCode(l, 3, "Qqq", std::vector<int>{2, 4}); }},
        {"a whole-file set", [&] { releaseAllPlayers(l); }},
    };
    // The batch is refused outright; the set is refused before its files
    // are written, and its reopening of the league then plays the journal
    // back.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const std::string message = vkrtest::failureOf(change);
        EXPECT_NE(message.find(JournalName), std::string::npos) << message;
        if (std::string(what) == "a batch") {
            EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == waiting);
        }
    }
    l.close();
    l.open(left.dir.path());
    l.close();
    EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == left.before);
}

TEST(ChangeJournal, OldBytesAreOnDiskBeforeTheWritesAndTheFilesBeforeTheJournalGoes)
{
    // A team of forty players recoded: their old bytes go to the journal in
    // one append, so the flushes do not grow with the roster.
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    std::vector<int> roster;
    for (int i = 0; i < 40; ++i)
        roster.push_back(fx.addPlayer("AAA", "LW"));
    vkrtest::TempDir dir;
    League l;
    const auto steps = vkrtest::fileStepsOf(
        [&] {
            fx.write(dir.path());
            l.open(dir.path());
        },
        [&] { changeTeamCode(l, 2, "Xy!", roster); });
    auto first = [&](io::Step step, const std::string& name) {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].step == step && steps[i].path.ends_with("/" + name))
                return static_cast<int>(i);
        return -1;
    };
    auto last = [&](io::Step step, const std::string& name) {
        for (std::size_t i = steps.size(); i-- > 0;)
            if (steps[i].step == step && steps[i].path.ends_with("/" + name))
                return static_cast<int>(i);
        return -1;
    };
    const int journalNamed = first(io::Step::Rename, JournalName);
    const int journalGone = first(io::Step::Remove, JournalName);
    ASSERT_GE(journalNamed, 0);
    ASSERT_GT(journalGone, journalNamed);
    EXPECT_LT(first(io::Step::Flush, JournalTemp), journalNamed);
    // The journal's name flushed before the first record is written.
    int folderFlushed = -1;
    for (int i = journalNamed; i < static_cast<int>(steps.size()) && folderFlushed < 0; ++i)
        if (steps[static_cast<std::size_t>(i)].step == io::Step::FlushDir)
            folderFlushed = i;
    ASSERT_GT(folderFlushed, journalNamed);
    for (const char* file : {"PLAYERV2.DAT", "PLAYER.NDX", "TEAMV3.DAT"}) {
        SCOPED_TRACE(file);
        EXPECT_GT(first(io::Step::Write, file), folderFlushed);
        // Every file written is flushed once, after its last write and
        // before the journal that could undo it goes.
        EXPECT_EQ(vkrtest::countSteps(steps, io::Step::Flush, file), 1);
        EXPECT_GT(last(io::Step::Flush, file), last(io::Step::Write, file));
        EXPECT_LT(last(io::Step::Flush, file), journalGone);
    }
    EXPECT_EQ(vkrtest::countSteps(steps, io::Step::Write, JournalTemp), 1) << "one append for the roster";
    EXPECT_EQ(vkrtest::countSteps(steps, io::Step::Write, JournalName), 0);
    EXPECT_EQ(steps.back().step, io::Step::FlushDir) << "the folder flushed once the journal is gone";
}

namespace {

std::uint64_t inodeOf(const std::string& path) { return FileHandle::open(path, FileHandle::Read).inode(); }

std::int64_t lengthOf(const std::string& path) { return FileHandle::open(path, FileHandle::Read).size(); }

std::span<const std::uint8_t> bytesOf(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The folder's files, a huge one by its size only: reading a gigabyte into
// memory would cost the test more than the program.
std::map<std::string, std::string> filesOf(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file())
            files[e.path().filename().string()] = e.file_size() > (1u << 20)
                                                      ? "size " + std::to_string(e.file_size())
                                                      : vkrtest::readAll(e.path().string());
    return files;
}

// Writes a journal with the given entries (and, when renames is not empty, a
// commit mark after them), as a crafted file would hold them: the writer
// itself checks nothing.
void craftJournal(const std::string& dir, const std::vector<JournalEntry>& entries,
                  const std::vector<JournalEntry>& renames = {})
{
    ChangeJournal journal(dir);
    if (!entries.empty())
        journal.append(entries);
    if (!renames.empty())
        journal.commit(renames);
}

} // namespace

// A journal is read as hostile input: whatever it asks that no change of
// this program asks is refused before anything is written.
TEST(ChangeJournal, AHostileJournalIsRefusedWithNothingWritten)
{
    struct Case {
        const char* what;
        std::function<void(const vkrtest::TempDir& dir, const vkrtest::TempDir& outside)> plant;
        const char* reason;
    };
    const Case cases[] = {
        {"another league's journal",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             LeftJournal other;
             vkrtest::writeAll(dir.file(JournalName), vkrtest::readAll(other.journal()));
         },
         "not the file the journal was written for"},
        {"old bytes far past the end of their file",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             const std::string players = dir.file("PLAYERV2.DAT");
             craftJournal(dir.path(), {JournalEntry::file("PLAYERV2.DAT", lengthOf(players), inodeOf(players)),
                                       JournalEntry::oldBytes("PLAYERV2.DAT", std::int64_t(1) << 40, {1, 2, 3})});
         },
         "outside the file"},
        {"old bytes for a file it never named",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             craftJournal(dir.path(), {JournalEntry::oldBytes("TEAMV3.DAT", 0, {1, 2, 3})});
         },
         "outside the file"},
        {"a link leading out of the folder",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir& outside) {
             vkrtest::writeAll(outside.file("victim.txt"), "not the league's");
             std::filesystem::create_symlink(outside.file("victim.txt"), dir.file("LINK.DAT"));
             craftJournal(dir.path(), {JournalEntry::file("LINK.DAT", 4, inodeOf(outside.file("victim.txt"))),
                                       JournalEntry::oldBytes("LINK.DAT", 0, {'o', 'w', 'n', 'd'})});
         },
         "not a plain file"},
        {"a name outside the folder",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             craftJournal(dir.path(), {JournalEntry::file("../PLAYERV2.DAT", 0, 0)});
         },
         "no change of this program writes"},
        {"a league file as a temporary file",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             craftJournal(dir.path(), {JournalEntry::temp("PLAYERV2.DAT")});
         },
         "not a temporary file"},
        {"a rename of a file the change did not make",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             craftJournal(dir.path(), {JournalEntry::temp("PLAYERV2.NEW")},
                          {JournalEntry::rename("TEAMV3.DAT", "PLAYER.NEW", 0, 0)});
         },
         "did not make"},
        {"a committed rename whose new file is not the one it names",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             // An old journal come back after a later change made a
             // temporary file of the same name: it must not rename it.
             vkrtest::writeAll(dir.file("PLAYERV2.NEW"), "");
             craftJournal(dir.path(), {JournalEntry::temp("PLAYERV2.NEW")},
                          {JournalEntry::rename("PLAYERV2.DAT", "PLAYERV2.NEW", 4096,
                                                contentChecksum(bytesOf(std::string(4096, 'p'))))});
         },
         "not the file the journal was written for"},
        {"a huge file that is no journal",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             FileHandle f = FileHandle::open(dir.file(JournalName), FileHandle::Write | FileHandle::Create);
             f.truncate(std::int64_t(1) << 30);
         },
         "not written by this program"},
        {"an earlier version's journal",
         [](const vkrtest::TempDir& dir, const vkrtest::TempDir&) {
             vkrtest::writeAll(dir.file(OldUndoJournalName), "VKRUNDO\x01");
         },
         "earlier version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vkrtest::TempDir dir, outside;
        smallLeague().write(dir.path());
        c.plant(dir, outside);
        const auto before = filesOf(dir.path());
        const auto outsideBefore = filesOf(outside.path());
        League l;
        try {
            l.open(dir.path());
            ADD_FAILURE() << "the league opened";
        } catch (const LeagueOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Nothing was changed"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(l.isOpen());
        EXPECT_TRUE(filesOf(dir.path()) == before);
        EXPECT_TRUE(filesOf(outside.path()) == outsideBefore);
        EXPECT_EQ(lengthOf(dir.file("PLAYERV2.DAT")), static_cast<std::int64_t>(before.at("PLAYERV2.DAT").size()));
    }
}

// What a power cut leaves at a journal's end is a write that never
// finished: it ends the journal and never makes it foreign.
TEST(ChangeJournal, ATornZeroFilledOrStaleTailEndsTheJournal)
{
    const std::pair<const char*, std::string> tails[] = {
        {"zero-filled", std::string(300, '\0')},
        {"torn", "\x40\x00\x00\x00"s + "\x02\x0cPLAYERV2.D"s},
        {"garbage", std::string(77, '\xA5')},
    };
    for (const auto& [what, tail] : tails) {
        SCOPED_TRACE(what);
        LeftJournal left;
        vkrtest::writeAll(left.journal(), vkrtest::readAll(left.journal()) + tail);
        League l;
        ASSERT_NO_THROW(l.open(left.dir.path()));
        l.close();
        EXPECT_TRUE(vkrtest::folderBytes(left.dir.path()) == left.before);
    }
}

// A journal whose commit append was cut short is not committed: nothing it
// names is renamed, and the temporary files go.
TEST(ChangeJournal, ACutShortCommitRenamesNothing)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    const auto before = vkrtest::folderBytes(dir.path());
    const std::string newPlayers(static_cast<std::size_t>(lengthOf(dir.file("PLAYERV2.DAT"))), 'n');
    vkrtest::writeAll(dir.file("PLAYERV2.NEW"), newPlayers);
    craftJournal(dir.path(), {JournalEntry::temp("PLAYERV2.NEW")},
                 {JournalEntry::rename("PLAYERV2.DAT", "PLAYERV2.NEW", static_cast<std::int64_t>(newPlayers.size()),
                                       contentChecksum(bytesOf(newPlayers)))});
    const std::string whole = vkrtest::readAll(dir.file(JournalName));
    for (std::size_t cut : {whole.size() - 1, whole.size() - 20}) {
        SCOPED_TRACE(cut);
        vkrtest::writeAll(dir.file("PLAYERV2.NEW"), newPlayers);
        vkrtest::writeAll(dir.file(JournalName), whole.substr(0, cut));
        League l;
        ASSERT_NO_THROW(l.open(dir.path()));
        l.close();
        EXPECT_TRUE(vkrtest::folderBytes(dir.path()) == before);
    }
}

// Reading a journal keeps only a small record of each entry: a huge entry
// is checked in pieces and never held whole.
TEST(ChangeJournal, AHugeEntryIsReadInBoundedMemory)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    const auto before = vkrtest::folderBytes(dir.path());
    craftJournal(dir.path(), {JournalEntry::temp("X.NEW")});
    {
        // An entry declaring nearly a gigabyte, whose bytes are all zeros.
        FileHandle f = FileHandle::open(dir.file(JournalName), FileHandle::Write | FileHandle::Append);
        const std::uint32_t length = 900u << 20;
        const std::uint8_t head[4] = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                      static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
        f.writeAll(std::span<const std::uint8_t>(head, 4));
        f.truncate(f.size() + length + 4);
    }
    struct rusage use {};
    ::getrusage(RUSAGE_SELF, &use);
    const long peakBefore = use.ru_maxrss;
    League l;
    ASSERT_NO_THROW(l.open(dir.path()));
    l.close();
    ::getrusage(RUSAGE_SELF, &use);
    EXPECT_LT(use.ru_maxrss - peakBefore, 64L * 1024) << "kilobytes more at the peak";
    EXPECT_TRUE(vkrtest::folderBytes(dir.path()) == before);
}

// The journal of a change another running copy is still making is not a
// waiting journal: the recovery leaves it, and its files, alone.
TEST(ChangeJournal, AJournalWhoseChangeIsStillRunningIsNotRecovered)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    ChangeJournal running(dir.path());
    vkrtest::writeAll(dir.file("PLAYERV2.NEW"), "being written");
    const JournalEntry temps[] = {JournalEntry::temp("PLAYERV2.NEW")};
    running.append(temps);
    const auto before = vkrtest::folderBytes(dir.path());
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 1;
        try {
            recoverFolder(dir.path());
        } catch (const FileError& e) {
            status = e.kind() == FileError::Kind::InUse ? 0 : 2;
        } catch (...) {
            status = 3;
        }
        ::_exit(status);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's recovery did not find it in use";
    EXPECT_TRUE(vkrtest::folderBytes(dir.path()) == before);
}

TEST(ChangeJournal, TheEverydayChangesCostOneFlushPerFileAndTwoOfTheFolder)
{
    // Change Team Code, the player window's save and the team save: a flush
    // for the journal's first append (written under its temporary name) and
    // one for each later append, one for every file written, and two of the
    // folder (the journal's name before the first write, its removal after
    // the last). Pinned: the journal must not make these commands slower on
    // a disk where every flush waits for the platter.
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    fx.addTeam("BBB\0"s);
    std::vector<int> roster;
    for (int i = 0; i < 6; ++i) {
        const int recNo = fx.addPlayer(i % 2 ? "AAA" : "BBB", "LW");
        if (i % 2)
            roster.push_back(recNo);
    }
    const std::vector<int> divisionItems = {1, 2, 3, 4, 0};
    struct Case {
        const char* what;
        std::function<void(League&)> change;
        std::vector<const char*> written;
        int laterAppends;  // appends after the first, each flushed
    };
    const Case cases[] = {
        {"Change Team Code", [&](League& l) { changeTeamCode(l, 2, "Xy!", roster); },
         {"PLAYER.NDX", "TEAMV3.DAT", "PLAYERV2.DAT"}, 0},
        // The index record, then the player record, each kept as it comes.
        {"player save",
         [&](League& l) {
             PlayerRecord rec = l.readPlayer(roster[0]);
             Form form(playerFieldTable());
             playerToForm(rec, form);
             form.setText("txtFName", "New");
             ASSERT_EQ(SavePlayer(l, roster[0], form, 0, rec), "");
         },
         {"PLAYER.NDX", "PLAYERV2.DAT"}, 1},
        {"team save",
         [&](League& l) {
             const TeamRecord stored = l.readTeam(2);
             TeamForm form = teamFormFromRecord(stored, divisionItems, {}).form;
             form.setText("txtCity", "Riverton");
             Roster rows;
             for (int recNo : roster)
                 rows.rows.push_back(teamtest::rosterRow(recNo, true));
             const TeamSaveResult r = applyTeamSave(l, 2, form, LineSlots::fromTeam(stored), rows);
             ASSERT_TRUE(r.ok) << r.message;
         },
         {"PLAYERV2.DAT", "TEAMV3.DAT"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vkrtest::TempDir dir;
        League l;
        const auto steps = vkrtest::fileStepsOf(
            [&] {
                fx.write(dir.path());
                l.open(dir.path());
            },
            [&] { c.change(l); });
        for (const char* file : c.written)
            EXPECT_EQ(vkrtest::countSteps(steps, io::Step::Flush, file), 1) << file;
        EXPECT_EQ(vkrtest::countSteps(steps, io::Step::Flush, JournalTemp), 1);
        EXPECT_EQ(vkrtest::countSteps(steps, io::Step::Flush, JournalName), c.laterAppends);
        int flushes = 0, folderFlushes = 0;
        for (const vkrtest::FileStep& s : steps) {
            flushes += s.step == io::Step::Flush;
            folderFlushes += s.step == io::Step::FlushDir;
        }
        EXPECT_EQ(flushes, static_cast<int>(c.written.size()) + 1 + c.laterAppends);
        EXPECT_EQ(folderFlushes, 2);
        l.close();
    }
}
