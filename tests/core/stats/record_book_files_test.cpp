// The record book's split files and the join: nothing is written without a
// successful save, a save writes the split files and joins them into
// RECORD.DAT in one change (all of it or none), and split files found at an
// opening never take the place of RECORD.DAT.

#include "../admin/ZipTestArchive.h"
#include "CrashSteps.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "admin/ZipRestore.h"
#include "common/ChangeJournal.h"
#include "common/League.h"
#include "demoleague/DemoLeague.h"
#include "stats/RecordBookFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

using namespace vkr;
using vkrtest::readAll;
using vkrtest::TempDir;
using vkrtest::writeAll;

namespace {

std::string randomText(std::size_t n, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(gen());
    return s;
}

bool exists(const TempDir& d, const char* name) { return std::filesystem::exists(d.file(name)); }

void expectNoSplitFiles(const TempDir& d)
{
    for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "RECORD.NEW"})
        EXPECT_FALSE(exists(d, name)) << name;
}

std::string bookText(const RecordBook& b)
{
    const auto bytes = b.toBytes();
    return std::string(bytes.begin(), bytes.end());
}

RecordBook bookOf(const std::string& bytes)
{
    return RecordBook::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Split files as an opening of the book makes them, from the book's bytes.
void writeSplitFilesOf(const TempDir& d, const std::string& book)
{
    for (BookBlock b : AllBookBlocks) {
        const BookBlockLayout& l = bookLayout(b);
        writeAll(d.file(l.splitFileName), book.substr(l.offset, l.length()));
    }
}

// The names of the files that differ between two listings of a folder, and
// of those only one holds: empty when they are the same.
std::string bookFolderDifference(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    std::string out;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name))
            out += " " + name + " gone;";
        else if (after.at(name) != bytes)
            out += " " + name + " changed;";
    for (const auto& [name, bytes] : after)
        if (!before.contains(name))
            out += " " + name + " left;";
    return out;
}

} // namespace

TEST(RecordBookFiles, OpenAndCloseWithoutSaveWritesNothing)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize, 11);
    writeAll(d.file("RECORD.DAT"), original);
    {
        RecordBookFiles files;
        const RecordBook book = files.open(d.path());
        EXPECT_EQ(bookText(book), original);
        // While open, each block is in its split file, one entry a record.
        EXPECT_EQ(readAll(d.file("INDREC.DAT")), original.substr(0, 682));
        EXPECT_EQ(readAll(d.file("TMREC.DAT")), original.substr(682, 578));
        EXPECT_EQ(readAll(d.file("GMREC.DAT")), original.substr(1260, 216));
        files.close();
    }
    EXPECT_EQ(readAll(d.file("RECORD.DAT")), original);
    expectNoSplitFiles(d);
}

TEST(RecordBookFiles, MissingAndShortBooks)
{
    TempDir d;
    {
        RecordBookFiles files;
        EXPECT_EQ(files.open(d.path()), RecordBook{});
        files.close();
    }
    EXPECT_FALSE(exists(d, "RECORD.DAT")) << "opening must not create the book";
    expectNoSplitFiles(d);

    // A short book opens with zeros for what it lacks; a save makes it whole.
    const std::string shortBook = randomText(700, 12);
    writeAll(d.file("RECORD.DAT"), shortBook);
    RecordBookFiles files;
    RecordBook book = files.open(d.path());
    EXPECT_EQ(bookText(book).substr(0, 700), shortBook);
    EXPECT_EQ(book.team[1].Value(), 0);
    book.game[0].setValue(9);
    files.save(book);
    files.close();
    const std::string joined = readAll(d.file("RECORD.DAT"));
    ASSERT_EQ(joined.size(), RecordBookSize);
    EXPECT_EQ(joined, bookText(book));
}

TEST(RecordBookFiles, TheLastSuccessfulSaveIsJoined)
{
    TempDir d;
    // Bytes past the book belong to someone else and stay.
    const std::string original = randomText(RecordBookSize + 10, 13);
    writeAll(d.file("RECORD.DAT"), original);
    RecordBookFiles files;
    RecordBook book = files.open(d.path());
    book.individual[8].setValue(125);
    book.team[3].setTeamCode("BOS");
    files.save(book);
    EXPECT_TRUE(files.saved());
    // The save itself is joined: nothing that was saved waits for the close.
    EXPECT_EQ(readAll(d.file("RECORD.DAT")), bookText(book) + original.substr(RecordBookSize));
    EXPECT_FALSE(exists(d, "RECORD.NEW"));
    EXPECT_FALSE(journalWaits(d.path()));

    const RecordBook savedBook = book;
    book.game[2].setDescription("never saved");
    files.close();

    const std::string joined = readAll(d.file("RECORD.DAT"));
    EXPECT_EQ(joined, bookText(savedBook) + original.substr(RecordBookSize));
    EXPECT_EQ(static_cast<std::uint8_t>(joined[556]), 0x7D);
    EXPECT_EQ(joined[557], 0);
    expectNoSplitFiles(d);
}

TEST(RecordBookFiles, ASaveThatFailsAtAnyWriteLeavesEveryFileAsItWas)
{
    const std::string original = randomText(RecordBookSize, 15);
    const RecordBook changed = [] {
        const std::string bytes = randomText(RecordBookSize, 16);
        return RecordBook::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }();
    int total = 0;
    for (int n = 0; n == 0 || n <= total; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        TempDir d;
        writeAll(d.file("RECORD.DAT"), original);
        RecordBookFiles files;
        files.open(d.path());
        const auto before = vkrtest::folderBytes(d.path());
        vkrtest::FailNthWrite fault(n);
        const std::string message = vkrtest::failureOf([&] { files.save(changed); });
        if (n == 0) {
            ASSERT_EQ(message, "");
            total = fault.writes();
            // Every entry, the joined book and the journal's three appends
            // (the entries' old bytes, the temporary file's name, the commit).
            ASSERT_EQ(total, 11 + 17 + 6 + 1 + 3);
            continue;
        }
        EXPECT_NE(message.find(fault.failedPath()), std::string::npos) << message;
        EXPECT_FALSE(files.saved());
        EXPECT_EQ(bookFolderDifference(before, vkrtest::folderBytes(d.path())), "");
    }
}

// A save whose join cannot be made (something in the way of the joined
// book's temporary file) is a save that failed: told, naming the file, and
// nothing of it kept; the next save that succeeds is joined.
TEST(RecordBookFiles, ASaveWhoseJoinFailsChangesNothing)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize + 5, 14);
    writeAll(d.file("RECORD.DAT"), original);
    RecordBookFiles files;
    RecordBook book = files.open(d.path());
    const auto before = vkrtest::folderBytes(d.path());
    book.individual[0].setValue(1);
    book.game[2].setHomeCode("BOS");
    std::filesystem::create_directory(d.file("RECORD.NEW"));
    const std::string message = vkrtest::failureOf([&] { files.save(book); });
    EXPECT_NE(message.find(d.file("RECORD.NEW")), std::string::npos) << message;
    EXPECT_FALSE(files.saved());
    std::filesystem::remove(d.file("RECORD.NEW"));
    EXPECT_EQ(bookFolderDifference(before, vkrtest::folderBytes(d.path())), "");

    files.save(book);
    EXPECT_EQ(readAll(d.file("RECORD.DAT")), bookText(book) + original.substr(RecordBookSize));
    files.close();
    EXPECT_EQ(readAll(d.file("RECORD.DAT")), bookText(book) + original.substr(RecordBookSize));
    expectNoSplitFiles(d);
}

// A save whose put back fails too (a disk gone bad or full from the n-th write
// on) keeps its journal, and closing the book keeps the split files the
// journal names: once the fault is gone the league opens, its recovery undoes
// the save, and the book and every file are as before the book was opened.
TEST(RecordBookFiles, ASaveWhosePutBackFailsIsUndoneWhenTheLeagueOpensAgain)
{
    const vkrdemo::DemoOptions small{.teams = 2, .playersPerTeam = 2, .poolPlayers = 1, .gamesPlayed = 0,
                                     .savedGames = 1};
    const RecordBook changed = bookOf(randomText(RecordBookSize, 21));
    int total = 0;
    {
        TempDir d;
        vkrdemo::writeDemoLeague(d.path(), small);
        RecordBookFiles files;
        files.open(d.path());
        vkrtest::FailNthWrite count;
        files.save(changed);
        total = count.writes();
    }
    ASSERT_GT(total, 34);
    for (const auto scope : {vkrtest::FailFromNthWrite::Scope::ThatFile, vkrtest::FailFromNthWrite::Scope::EveryFile}) {
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE(std::string(scope == vkrtest::FailFromNthWrite::Scope::ThatFile ? "that file" : "every file")
                         + " fails from write " + std::to_string(n));
            TempDir d;
            vkrdemo::writeDemoLeague(d.path(), small);
            const auto before = vkrtest::folderBytes(d.path());
            const RecordBook original = bookOf(before.at("RECORD.DAT"));
            {
                RecordBookFiles files;
                files.open(d.path());
                vkrtest::FailFromNthWrite fault(n, scope);
                const std::string message = vkrtest::failureOf([&] { files.save(changed); });
                EXPECT_NE(message.find(fault.failedPath()), std::string::npos) << message;
                EXPECT_FALSE(files.saved());
                files.close();
            }
            League league;
            try {
                league.open(d.path());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the league does not open once the fault is gone: " << e.what();
                continue;
            }
            league.close();
            RecordBookFiles again;
            EXPECT_TRUE(again.open(d.path()) == original) << "the save was not undone";
            again.close();
            EXPECT_EQ(bookFolderDifference(before, vkrtest::folderBytes(d.path())), "");
        }
    }
}

// Split files found at an opening are stale, whatever their state: every save
// is in RECORD.DAT, so they never take its place, and an opening without a
// save leaves RECORD.DAT as it was.
TEST(RecordBookFiles, SplitFilesFoundAtOpeningNeverTakeThePlaceOfTheBook)
{
    const std::string older = randomText(RecordBookSize, 31);
    const std::string newer = randomText(RecordBookSize + 3, 32);
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> make;
    };
    const Case cases[] = {
        {"left by a kill with the editor open, the game having written the book since",
         [&](const TempDir& d) {
             writeSplitFilesOf(d, older);
             writeAll(d.file("RECORD.DAT"), newer);
         }},
        {"left beside a book restored from a backup",
         [&](const TempDir& d) {
             writeAll(d.file("RECORD.DAT"), older);
             writeSplitFilesOf(d, older);
             const std::string zip = d.file("backup.zip");
             vkrtest::writeArchive(zip, {{"RECORD.DAT", newer}});
             ASSERT_TRUE(restoreArchive(zip, d.path(), freeSpace, [](const MessageText&) { return true; }).complete());
             std::filesystem::remove(zip);
             ASSERT_EQ(readAll(d.file("RECORD.DAT")), newer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        c.make(d);
        {
            RecordBookFiles files;
            EXPECT_TRUE(bookText(files.open(d.path())) == newer.substr(0, RecordBookSize)) << "the stale book shown";
            files.close();
        }
        EXPECT_TRUE(readAll(d.file("RECORD.DAT")) == newer) << "the book was changed";
        expectNoSplitFiles(d);
    }
}

// What a kill leaves in the folder that no journal names (the journal's
// unfinished first append, an earlier version's, a restore's temporary file)
// is removed by the book's own opening, as by the league's.
TEST(RecordBookFiles, TheOpeningRemovesWhatAKillLeft)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize, 41);
    writeAll(d.file("RECORD.DAT"), original);
    const char* const leftovers[] = {"VKRCOMM.JN~", "VKRUNDO.JN~", ".restore-RECORD.DAT.x1Yz"};
    for (const char* name : leftovers)
        writeAll(d.file(name), randomText(40, 42));
    RecordBookFiles files;
    RecordBook book = files.open(d.path());
    for (const char* name : leftovers)
        EXPECT_FALSE(exists(d, name)) << name;
    book.team[0].setValue(3);
    files.save(book);
    files.close();
    EXPECT_EQ(readAll(d.file("RECORD.DAT")), bookText(book));
    EXPECT_EQ(vkrtest::folderBytes(d.path()).size(), 1u);
}

TEST(RecordBookFiles, ABookInUseOrOutOfReachIsNotOpened)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize, 15);
    writeAll(d.file("RECORD.DAT"), original);
    RecordBookFiles first;
    first.open(d.path());
    RecordBookFiles second;
    try {
        second.open(d.path());
        ADD_FAILURE() << "opened a book in use";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::InUse);
    }
    // The first opening's split files are untouched.
    EXPECT_EQ(readAll(d.file("INDREC.DAT")), original.substr(0, 682));
    first.close();

    // A directory that is gone: an error and nothing made.
    RecordBookFiles gone;
    EXPECT_THROW(gone.open(d.file("nowhere")), FileError);
    EXPECT_FALSE(std::filesystem::exists(d.file("nowhere")));
}

TEST(RecordBookFiles, AKillAtAnyStepLeavesTheOldOrTheJoinedBook)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize + 10, 15);
    RecordBook book;
    {
        writeAll(d.file("RECORD.DAT"), original);
        RecordBookFiles files;
        book = files.open(d.path());
        files.close();
    }
    book.individual[3].setValue(77);
    book.team[1].setTeamCode("NYR");
    book.game[2].setHomeCode("BOS");
    const std::string joined = bookText(book) + original.substr(RecordBookSize);
    const auto prepare = [&] {
        for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "RECORD.NEW"})
            std::filesystem::remove(d.file(name));
        writeAll(d.file("RECORD.DAT"), original);
    };
    const auto command = [&] {
        RecordBookFiles files;
        files.open(d.path());
        files.save(book);
        files.close();
    };
    const int steps = vkrtest::crashAtEveryStep(
        prepare, command,
        [&](int) {
            const std::string now = readAll(d.file("RECORD.DAT"));
            EXPECT_TRUE(now == original || now == joined) << now.size() << " bytes";
            // Whatever the kill left, the next opening shows that book and
            // the next save goes through and leaves nothing behind.
            RecordBookFiles again;
            RecordBook opened;
            ASSERT_NO_THROW(opened = again.open(d.path()));
            const std::string recovered = readAll(d.file("RECORD.DAT"));
            EXPECT_TRUE(recovered == original || recovered == joined) << recovered.size() << " bytes";
            EXPECT_TRUE(bookText(opened) == recovered.substr(0, RecordBookSize));
            opened.game[0].setValue(5);
            ASSERT_NO_THROW(again.save(opened));
            again.close();
            EXPECT_TRUE(readAll(d.file("RECORD.DAT")) == bookText(opened) + original.substr(RecordBookSize));
            EXPECT_EQ(vkrtest::folderBytes(d.path()).size(), 1u);
        });
    // The split files written, the book's temporary file written, flushed
    // and renamed: the loop above was killed at each, the rename too.
    EXPECT_GE(steps, 6);
    const auto taken = vkrtest::fileStepsOf(prepare, command);
    EXPECT_EQ(steps, static_cast<int>(taken.size()));
    EXPECT_EQ(vkrtest::countSteps(taken, vkr::io::Step::Rename, "RECORD.DAT"), 1);
}

namespace {

// Opening the book, saving an edit and closing, cut by a power cut at every
// step (what was not flushed lost), over the folder prepare() lays out with
// RECORD.DAT holding original. Each cut must leave RECORD.DAT old or joined
// (joined once the close returned), the saved edits there to open once the
// save returned, never the book of split files found at the opening, and the
// folder holding RECORD.DAT alone once the book is opened and closed again.
// With flushesNotNeeded, also that every other flush is needed.
void expectBookPowerCutsKeepOldOrJoined(const TempDir& d, const std::string& original,
                                        const std::function<void()>& prepare,
                                        const std::vector<int>* flushesNotNeeded = nullptr)
{
    const RecordBook unsavedBook = bookOf(original);
    const std::string unsaved = bookText(unsavedBook);
    RecordBook book = unsavedBook;
    book.individual[3].setValue(77);
    book.team[1].setTeamCode("NYR");
    book.game[2].setHomeCode("BOS");
    const std::string joined = bookText(book) + original.substr(RecordBookSize);
    const auto command = [&] {
        RecordBookFiles files;
        files.open(d.path());
        files.save(book);
        files.close();
    };
    // The steps up to the save's return; a cut after them must keep the edits.
    const auto savedAfter = static_cast<int>(vkrtest::fileStepsOf(prepare, [&] {
                                                 RecordBookFiles files;
                                                 files.open(d.path());
                                                 files.save(book);
                                                 // Not closed: the close's steps are not the save's.
                                                 vkr::io::ScopedFaultHook quiet([](vkr::io::Step, const std::string&) { return 0; });
                                                 files.close();
                                             }).size());
    const auto check = [&](const vkrtest::CutAt& at) {
        const std::string now = readAll(d.file("RECORD.DAT"));
        if (at.afterEnd)
            EXPECT_TRUE(now == joined) << now.size() << " bytes";
        else
            EXPECT_TRUE(now == original || now == joined) << now.size() << " bytes";
        RecordBookFiles again;
        RecordBook opened;
        ASSERT_NO_THROW(opened = again.open(d.path()));
        if (at.step > savedAfter)
            EXPECT_TRUE(bookText(opened) == bookText(book)) << "the saved edits were lost";
        else
            EXPECT_TRUE(bookText(opened) == unsaved || bookText(opened) == bookText(book));
        again.close();
        const auto left = vkrtest::folderBytes(d.path());
        EXPECT_EQ(left.size(), 1u) << left.rbegin()->first << " left in the folder";
    };
    const int steps = vkrtest::powerCutAt({d.path()}, prepare, command, check);
    EXPECT_EQ(steps, static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
    if (flushesNotNeeded)
        vkrtest::expectEveryFlushNeeded({d.path()}, prepare, command, check, *flushesNotNeeded);
}

} // namespace

// A power cut at any step of saving the book leaves RECORD.DAT old or joined;
// with any single flush dropped, some cut does not, but for the flushes that
// only keep the split files, which no opening reads.
TEST(RecordBookFiles, APowerCutAtAnyStepLeavesTheOldOrTheJoinedBook)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize + 10, 15);
    const auto prepare = [&] {
        for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "RECORD.NEW"})
            std::filesystem::remove(d.file(name));
        writeAll(d.file("RECORD.DAT"), original);
    };
    // Not needed, as no opening reads the split files: the opening's batch
    // (flushes 2 to 6), which only copies RECORD.DAT into them, and the
    // save's flushes of them (11 to 13). With one file joined, the commit
    // mark (15) is not either: a journal without it undoes only the split
    // files, and RECORD.DAT, renamed or not, is whole. Nor the folder's flush
    // after the journal went (17): a committed journal that comes back finds
    // the joined book in place and only goes.
    const std::vector<int> notNeeded = {2, 3, 4, 5, 6, 11, 12, 13, 15, 17};
    expectBookPowerCutsKeepOldOrJoined(d, original, prepare, &notNeeded);
}

// The same with stale split files at the opening (a kill with the editor
// open, the game having written the book since): no cut lets them in.
TEST(RecordBookFiles, APowerCutWithStaleSplitFilesNeverLetsThemIntoTheBook)
{
    TempDir d;
    const std::string original = randomText(RecordBookSize + 10, 16);
    const auto prepare = [&] {
        std::filesystem::remove(d.file("RECORD.NEW"));
        writeSplitFilesOf(d, randomText(RecordBookSize, 17));
        writeAll(d.file("RECORD.DAT"), original);
    };
    expectBookPowerCutsKeepOldOrJoined(d, original, prepare);
}
