// The record book's split files and the join: nothing is written without a
// successful save, a save is joined whole, and a failing join leaves the old
// book as it was.

#include "CrashSteps.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "stats/RecordBookFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    EXPECT_EQ(readAll(d.file("RECORD.DAT")), original) << "only the join writes the book";

    const RecordBook savedBook = book;
    book.game[2].setDescription("never saved");
    files.close();

    const std::string joined = readAll(d.file("RECORD.DAT"));
    EXPECT_EQ(joined, bookText(savedBook) + original.substr(RecordBookSize));
    EXPECT_EQ(static_cast<std::uint8_t>(joined[556]), 0x7D);
    EXPECT_EQ(joined[557], 0);
    expectNoSplitFiles(d);
}

TEST(RecordBookFiles, ASaveThatFailsAtAnyEntryLeavesTheSplitFilesAsTheyWere)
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
            ASSERT_EQ(total, 11 + 17 + 6 + 1) << "every entry and the journal's one append";
            continue;
        }
        EXPECT_NE(message.find(fault.failedPath()), std::string::npos) << message;
        EXPECT_FALSE(files.saved());
        EXPECT_TRUE(vkrtest::folderBytes(d.path()) == before);
    }
}

// A failing join leaves the old book, keeps the saved edits in the split
// files and says so; the next opening takes the book from them (never from
// the older RECORD.DAT) and joins them, at once or at its own close.
TEST(RecordBookFiles, AFailingJoinLeavesTheOldBookAndKeepsTheSavedEditsForTheNextOpening)
{
    for (const bool joinFailsAtReopening : {false, true}) {
        SCOPED_TRACE(joinFailsAtReopening);
        TempDir d;
        const std::string original = randomText(RecordBookSize + 5, 14);
        writeAll(d.file("RECORD.DAT"), original);
        RecordBook book;
        {
            RecordBookFiles files;
            book = files.open(d.path());
            book.individual[0].setValue(1);
            book.game[2].setHomeCode("BOS");
            files.save(book);
            // Something in the way of the temporary file makes the join fail.
            std::filesystem::create_directory(d.file("RECORD.NEW"));
            try {
                files.close();
                ADD_FAILURE() << "the join did not fail";
            } catch (const FileError& e) {
                const std::string text = e.what();
                for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT"})
                    EXPECT_NE(text.find(d.file(name)), std::string::npos) << text;
                EXPECT_NE(text.find("kept"), std::string::npos) << text;
            }
            EXPECT_EQ(readAll(d.file("RECORD.DAT")), original);
            EXPECT_FALSE(files.isOpen());
        }
        for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT"})
            EXPECT_TRUE(exists(d, name)) << name;
        const std::string joined = bookText(book) + original.substr(RecordBookSize);

        if (!joinFailsAtReopening)
            std::filesystem::remove(d.file("RECORD.NEW"));
        RecordBookFiles again;
        EXPECT_EQ(bookText(again.open(d.path())), bookText(book));
        EXPECT_EQ(readAll(d.file("RECORD.DAT")), joinFailsAtReopening ? original : joined);
        std::filesystem::remove(d.file("RECORD.NEW"));
        again.close();  // nothing saved in this opening: joined at the latest now
        EXPECT_EQ(readAll(d.file("RECORD.DAT")), joined);
        expectNoSplitFiles(d);
    }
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
            RecordBookFiles again;
            EXPECT_NO_THROW(again.open(d.path()));
        });
    // The split files written, then the book's temporary file written,
    // flushed and renamed: the loop above was killed at each, the rename too.
    EXPECT_GE(steps, 6);
    const auto taken = vkrtest::fileStepsOf(prepare, command);
    EXPECT_EQ(steps, static_cast<int>(taken.size()));
    EXPECT_EQ(vkrtest::countSteps(taken, vkr::io::Step::Rename, "RECORD.DAT"), 1);
}

// A power cut at any step of saving and joining the book (what was not
// flushed lost) leaves RECORD.DAT old or joined, joined once the close
// returned, and the saved edits there to open once the save returned; with
// any single flush dropped, some cut does not.
TEST(RecordBookFiles, APowerCutAtAnyStepLeavesTheOldOrTheJoinedBook)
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
    const std::string unsaved = bookText(book);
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
    // The steps up to the save's return; a cut after them must keep the edits.
    const auto savedAfter = static_cast<int>(vkrtest::fileStepsOf(prepare, [&] {
                                                 RecordBookFiles files;
                                                 files.open(d.path());
                                                 files.save(book);
                                                 // Not closed: the steps of the join are not the save's.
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
    };
    const int steps = vkrtest::powerCutAt({d.path()}, prepare, command, check);
    EXPECT_EQ(steps, static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
    // The opening's batch (flushes 2 to 6) only copies RECORD.DAT into the
    // split files: a split file cut short or gone is not taken, and RECORD.DAT
    // still holds that book. But a split file whose writes reached the disk
    // only in part has its whole length and would be taken as a book a failed
    // join kept: the batch's journal must last to undo it (flush 2) and its
    // removal must come after the split files are on the disk (3 to 5). Only
    // the folder flush after that removal (6) is not needed.
    vkrtest::expectEveryFlushNeeded({d.path()}, prepare, command, check, {6});
}
