// The fixed-length record file: reads past the end fail cleanly, writing the
// record after the last appends, and ranges read whole records.

#include "TempDir.h"
#include "common/IoFaults.h"
#include "common/RecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

using namespace vkr;

namespace {

// Short enough that expected file contents can be written as runs of one letter.
constexpr std::size_t Len = 10;

// Fills record n with the nth letter, so a misplaced read or write shows up as a wrong letter. The
// extra bytes form an incomplete record at the end: records(2, 5) is ten a's, ten b's and five
// z's.
std::string records(int count, std::size_t extra = 0)
{
    std::string s;
    for (int n = 1; n <= count; ++n)
        s += std::string(Len, static_cast<char>('a' + n - 1));
    return s + std::string(extra, 'z');
}

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Returns the kind of error that a read raises. If the read succeeds, the failure is recorded and
// Io is returned, because a value is needed; it differs from the PastEnd that the caller expects.
FileError::Kind readKind(const RecordFile& f, std::int64_t n)
{
    std::vector<std::uint8_t> out(Len);
    try {
        f.read(n, out);
    } catch (const FileError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "record " << n << " was read";
    return FileError::Kind::Io;
}

} // namespace

TEST(RecordFile, ReadsOutsideTheFileFail)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("f.dat"), records(2, Len / 2)); // two and a half records
    RecordFile f;
    f.open(dir.file("f.dat"), Len);
    EXPECT_EQ(f.recordsInFile(), 2);
    // Record 3 exists only as half a record and counts as past the end, like 4. For the two
    // extreme values the byte offset (n - 1) * Len does not fit 64 bits, so the range has to be
    // checked without relying on that product.
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{3}, std::int64_t{4},
                           std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(readKind(f, n), FileError::Kind::PastEnd) << n;

    std::vector<std::uint8_t> out(Len);
    f.read(2, out);
    EXPECT_EQ(out, bytes(std::string(Len, 'b')));
    // A buffer has to be exactly one record long; a longer one is refused for reads and writes
    // alike.
    std::vector<std::uint8_t> wrongSize(Len + 1);
    EXPECT_THROW(f.read(1, wrongSize), FileError);
    EXPECT_THROW(f.write(1, wrongSize), FileError);
    // The buffer size is right here, so the refusal comes from the record number, which is far
    // beyond the one place where appending is allowed.
    EXPECT_THROW(f.write(std::numeric_limits<std::int64_t>::max(), out), FileError);
}

TEST(RecordFile, WritingTheRecordAfterTheLastAppends)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("f.dat"), records(2));
    {
        // The inner scope closes the file before its contents are read back by name.
        RecordFile f;
        f.open(dir.file("f.dat"), Len);
        // Two records are present, so this writes record 3 and the length becomes 30 bytes.
        f.write(f.recordsInFile() + 1, bytes(std::string(Len, 'c')));
        EXPECT_EQ(f.length(), static_cast<std::int64_t>(3 * Len));
        // Overwriting record 2 after the append shows that the file keeps its length and that the
        // new third record stays untouched.
        f.write(2, bytes(std::string(Len, 'B')));
    }
    EXPECT_EQ(vkrtest::readAll(dir.file("f.dat")), records(1) + std::string(Len, 'B') + std::string(Len, 'c'));
}

TEST(RecordFile, AnInjectedFaultRefusesTheWriteAndChangesNothing)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("f.dat"), records(2));
    RecordFile f;
    f.open(dir.file("f.dat"), Len);
    int writes = 0;
    // The hook returns the error number to inject, or 0 to let the step go on. The order of the
    // conditions matters: the counter rises only for write steps on this file, so exactly the
    // second write fails.
    io::ScopedFaultHook hook([&](io::Step step, const std::string& path) {
        return step == io::Step::Write && path == dir.file("f.dat") && ++writes == 2 ? EIO : 0;
    });
    f.write(1, bytes(std::string(Len, 'A')));
    try {
        f.write(2, bytes(std::string(Len, 'B')));
        FAIL() << "the second write went through";
    } catch (const FileError& e) {
        EXPECT_EQ(e.sysError(), EIO);
        EXPECT_EQ(e.path(), dir.file("f.dat"));
    }
    // Record 1 holds the new A's from the write that passed, while record 2 still holds its b's.
    EXPECT_EQ(vkrtest::readAll(dir.file("f.dat")), std::string(Len, 'A') + records(2).substr(Len));
}

TEST(RecordFile, ReadRange)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("f.dat"), records(4, 3));
    RecordFile f;
    f.open(dir.file("f.dat"), Len);
    // The range is a first record and a count, so this reads records 2 to 4. The three stray bytes
    // after record 4 are not part of the result.
    EXPECT_EQ(f.readRange(2, 3), bytes(records(4).substr(Len)));
    // A count of zero gives an empty result even when the first record lies past the end.
    EXPECT_TRUE(f.readRange(9, 0).empty());
    // Records 3 to 5 run into the incomplete fifth one, 0 is below the first record, 5 itself is
    // incomplete, and in the last pair first + count overflows. A range is refused as a whole and
    // not cut short.
    for (auto [first, count] : {std::pair<std::int64_t, std::int64_t>{3, 3}, {0, 1}, {5, 1},
                                {2, std::numeric_limits<std::int64_t>::max()}}) {
        try {
            f.readRange(first, count);
            ADD_FAILURE() << first << ", " << count;
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::PastEnd);
        }
    }
}

TEST(RecordFile, OpenCloseAndLock)
{
    vkrtest::TempDir dir;
    const std::string path = dir.file("f.dat");
    RecordFile f;
    try {
        f.open(path, Len);
        ADD_FAILURE() << "opened a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
        EXPECT_EQ(e.path(), path);
    }
    // The third argument allows the file to be created, which the open above refused to do; it
    // starts with length 0.
    f.open(path, Len, true);
    EXPECT_EQ(f.length(), 0);

    RecordFile second;
    try {
        second.open(path, Len);
        ADD_FAILURE() << "opened twice";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::InUse);
    }
    // The move hands over both the open file and its lock. The source is inspected afterwards on
    // purpose: it has to report itself closed.
    RecordFile moved(std::move(f));
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(moved.isOpen());
    EXPECT_THROW(second.open(path, Len), FileError) << "the lock moves with the file";
    moved.close();
    // Closing releases the lock, so the object whose opens failed before can now open the same
    // path.
    EXPECT_NO_THROW(second.open(path, Len));
    second.close();
    std::vector<std::uint8_t> out(Len);
    EXPECT_THROW(second.read(1, out), FileError);
    // A record length of zero is a caller's mistake and raises std::invalid_argument, unlike the
    // file errors above.
    EXPECT_THROW(RecordFile().open(path, 0), std::invalid_argument);
}


// A file deleted or replaced under the program (another program, a sync
// tool) is no longer the league's: a write to the old file would be lost at
// exit without a word, so it is refused, naming the file, and neither the old
// file nor the one now at its path is written. A change made in place to the
// same file is no such case.
TEST(RecordFile, AFileDeletedOrReplacedUnderItIsNotWritten)
{
    const struct {
        const char* what;
        std::function<void(const std::string& path)> change;
        bool refused;
    } cases[] = {
        {"deleted", [](const std::string& p) { std::filesystem::remove(p); }, true},
        {"replaced by a rename",
         [](const std::string& p) {
             // Writing beside the file and renaming over it puts a different file at the same
             // path, while the open handle still refers to the old one.
             vkrtest::writeAll(p + ".tmp", records(3));
             std::filesystem::rename(p + ".tmp", p);
         },
         true},
        {"deleted and made again",
         [](const std::string& p) {
             std::filesystem::remove(p);
             vkrtest::writeAll(p, records(3));
         },
         true},
        {"rewritten in place", [](const std::string& p) { vkrtest::writeAll(p, records(3)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vkrtest::TempDir dir;
        const std::string path = dir.file("f.dat");
        vkrtest::writeAll(path, records(2));
        RecordFile f;
        f.open(path, Len);
        // A second name for the file opened, to see what became of it.
        std::filesystem::create_hard_link(path, dir.file("opened.dat"));
        // The link must exist before the change, since afterwards the path may no longer lead to
        // the opened file. Both contents are recorded after the change and before the write, so
        // they show what a refused write has to leave alone.
        c.change(path);
        const std::string opened = vkrtest::readAll(dir.file("opened.dat"));
        const bool there = std::filesystem::exists(path);
        const std::string atPath = there ? vkrtest::readAll(path) : std::string();

        bool refused = false;
        try {
            f.write(1, bytes(std::string(Len, 'X')));
        } catch (const FileError& e) {
            refused = true;
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find("deleted or replaced by another program"), std::string::npos)
                << e.what();
            // The other ways of changing the file are refused as well, not just the single-record
            // write.
            EXPECT_THROW(f.writeRange(2, bytes(std::string(Len, 'Y'))), FileError);
            EXPECT_THROW(f.truncate(1), FileError);
            EXPECT_EQ(vkrtest::readAll(dir.file("opened.dat")), opened);
            // For the deleted case this checks that the refused calls did not create the file
            // again.
            EXPECT_EQ(std::filesystem::exists(path), there);
            if (there) {
                EXPECT_EQ(vkrtest::readAll(path), atPath);
            }
        }
        // Compared outside the handler, so a write that goes through when it should be refused is
        // noticed too.
        EXPECT_EQ(refused, c.refused);
        if (!c.refused) {
            // The file was opened with two records and has three now; the write replaces the first
            // and keeps the other two.
            EXPECT_EQ(vkrtest::readAll(path), std::string(Len, 'X') + records(3).substr(Len));
        }
    }
}
