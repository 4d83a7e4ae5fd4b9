// The file layer: every step that changes the disk can be made to fail by the
// fault hook and then leaves the disk as it was, and replacing a file is
// durable (the folder is flushed after the rename).

#include "PowerCut.h"
#include "TempDir.h"
#include "common/FileIo.h"
#include "common/IoFaults.h"
#include "common/ReplaceFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

using namespace vkr;

namespace {

// Holds one call the hook received, and the defaulted equality lets a test compare step and path
// in one go.
struct Seen {
    io::Step step;
    std::string path;
    bool operator==(const Seen&) const = default;
};

// Directory iteration has no promised order, so the names are sorted before they are compared with
// a fixed list. The listing covers the whole folder, so a leftover temporary file shows up as an
// extra name.
std::vector<std::string> namesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the characters into a byte vector. Where the result is passed straight to a call it lives
// until the end of that statement, long enough for a callee that takes a view of it.
std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Each way of replacing a whole file, writing "new" over path.
struct ReplaceRoute {
    const char* name;
    std::function<void(const std::string& path)> replace;
};

// The tests below run once per entry, so a new way of replacing a file gets the same checks by
// being added here. The second entry differs in who does the writing: the replacement hands a
// temporary path t to the callback, which has to fill that file and not p.
const ReplaceRoute replaceRoutes[] = {
    {"bytes through a named temporary file",
     [](const std::string& p) { replaceFile(p, bytes("new"), p + ".tmp"); }},
    {"a writer through a unique temporary file",
     [](const std::string& p) { replaceFile(p, [](const std::string& t) { writeFileBytes(t, "new"); }); }},
    {"bytes through a unique temporary file", [](const std::string& p) { replaceFileWithBytes(p, "new"); }},
};

TEST(ReplaceFile, FlushesTheFileThenRenamesThenFlushesTheFolder)
{
    for (const ReplaceRoute& route : replaceRoutes) {
        SCOPED_TRACE(route.name);
        vkrtest::TempDir dir;
        const std::string target = dir.file("BOOK.DAT");
        vkrtest::writeAll(target, "old");
        // Declared outside the inner block because the hook writes into it by reference and the
        // checks read it after the hook is gone.
        std::vector<Seen> seen;
        {
            // Returning 0 lets the step go ahead, so this hook only watches. Writes and
            // truncations are left out, which keeps the expected list at the same three entries
            // however a route fills its temporary file.
            io::ScopedFaultHook hook([&](io::Step step, const std::string& path) {
                if (step != io::Step::Write && step != io::Step::Truncate)
                    seen.push_back({step, path});
                return 0;
            });
            route.replace(target);
        }
        EXPECT_EQ(vkrtest::readAll(target), "new");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"BOOK.DAT"});
        // A fatal check, because the lines below index seen[0] to seen[2] and would read past the
        // end of a shorter list.
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].step, io::Step::Flush);  // the temporary file
        // Only the difference from the target can be checked for all routes, since the test does
        // not know a unique temporary name.
        EXPECT_NE(seen[0].path, target);
        // A rename is reported under the name it replaces, not under the temporary name it moves
        // from.
        EXPECT_EQ(seen[1], (Seen{io::Step::Rename, target}));
        EXPECT_EQ(seen[2], (Seen{io::Step::FlushDir, dir.path()}));
    }
}

// Three routes and three failing steps make nine runs, each in a fresh folder. The flush of the
// folder is not among the steps because it comes after the rename, when the old contents have
// already been replaced.
TEST(ReplaceFile, AFailureAtAnyStepBeforeTheRenameKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    for (const ReplaceRoute& route : replaceRoutes)
        for (io::Step failing : {io::Step::Write, io::Step::Flush, io::Step::Rename}) {
            SCOPED_TRACE(std::string(route.name) + ", step " + std::to_string(static_cast<int>(failing)));
            vkrtest::TempDir dir;
            const std::string target = dir.file("BOOK.DAT");
            vkrtest::writeAll(target, "old");
            // Refuses just the step under test, with the error a full disk gives, and lets the
            // others through. It goes in after the old file has been written, so the setup cannot
            // be refused, and it stays in place during the checks below, which only read.
            io::ScopedFaultHook hook([&](io::Step step, const std::string&) { return step == failing ? ENOSPC : 0; });
            try {
                route.replace(target);
                // This records a failure without leaving the test, so the checks on the folder
                // still run and show what the replacement did.
                ADD_FAILURE() << "the replacement went through";
            } catch (const FileError& e) {
                EXPECT_EQ(e.sysError(), ENOSPC);
                // The path may be that of a temporary file whose name the test cannot predict, so
                // the check asks only that some path is given.
                EXPECT_FALSE(e.path().empty());
            }
            EXPECT_EQ(vkrtest::readAll(target), "old");
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"BOOK.DAT"});
        }
}

// A power cut at any step of a replacement (what was not flushed lost)
// leaves the old file or the new one, the new one once it returned: the file
// is flushed before the rename and the folder after it, and without either
// flush some cut finds an empty file or the old one after the replacement
// said it was done. The same with a temporary name given.
TEST(ReplaceFile, APowerCutAtAnyStepLeavesTheOldOrTheNewFile)
{
    for (const std::string temp : {"", "F.NEW"}) {
        SCOPED_TRACE("temporary file: " + temp);
        vkrtest::TempDir dir;
        const std::string target = dir.file("F.DAT");
        const std::string oldBytes = "old contents", newBytes = "the new contents";
        // The three lambdas hold references to the locals above, so target, temp and both strings
        // must outlive the calls to powerCutAt and expectEveryFlushNeeded. Setting up the old file
        // is kept apart from the replacement, so that a cut is made in the replacement and not in
        // the setup.
        const auto prepare = [&] { vkrtest::writeAll(target, oldBytes); };
        const auto command = [&] {
            // The span looks at the bytes of newBytes without copying them. A given temporary name
            // is placed in the target's own folder, the one folder handed to powerCutAt.
            replaceFile(target, std::span(reinterpret_cast<const std::uint8_t*>(newBytes.data()), newBytes.size()),
                        temp.empty() ? std::string() : dir.file(temp));
        };
        const auto check = [&](const vkrtest::CutAt& at) {
            const std::string now = vkrtest::readAll(target);
            // Once the command has returned, only the new contents will do. At an earlier cut
            // either version passes, but an empty file, a part of one or a mixture of both fails.
            if (at.afterEnd)
                EXPECT_EQ(now, newBytes);
            else
                EXPECT_TRUE(now == oldBytes || now == newBytes) << now;
        };
        // The result is compared with the number of steps fileStepsOf lists for the same command,
        // so a step that was passed over without a cut fails the test even if every check
        // succeeded.
        EXPECT_EQ(vkrtest::powerCutAt({dir.path()}, prepare, command, check),
                  static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
        vkrtest::expectEveryFlushNeeded({dir.path()}, prepare, command, check);
    }
}

// Every primitive that changes the disk asks the hook first and, refused,
// changes nothing.
TEST(FileHandle, EveryChangingStepAsksTheHookFirst)
{
    // Pairs an operation with the step that is to be refused while it runs. The argument of run is
    // the folder, because some operations work on the folder itself and others on the files f and
    // g in it.
    struct Case {
        const char* name;
        io::Step step;
        std::function<void(const std::string& dir)> run;
    };
    // writeFile is listed under Truncate because it first cuts the file to nothing and then
    // writes. Refusing that first step leaves "abc" in place, while refusing the write would come
    // too late to keep it. The other arguments are picked so that a step carried out in spite of
    // the refusal shows: truncate(1) would leave "a", and the rename would put "other" into f and
    // take g away.
    const Case cases[] = {
        {"writeAt", io::Step::Write,
         [](const std::string& d) {
             FileHandle::open(d + "/f", FileHandle::Read | FileHandle::Write).writeAt(0, bytes("XY"));
         }},
        {"writeAll", io::Step::Write,
         [](const std::string& d) { FileHandle::open(d + "/f", FileHandle::Write).writeAll("XY"); }},
        {"writePieces", io::Step::Write,
         [](const std::string& d) {
             const std::string_view pieces[] = {"X", "Y"};
             FileHandle::open(d + "/f", FileHandle::Write).writePieces(pieces);
         }},
        {"writeFile", io::Step::Truncate, [](const std::string& d) { writeFile(d + "/f", "XY"); }},
        {"sync", io::Step::Flush, [](const std::string& d) { FileHandle::open(d + "/f", FileHandle::Read).sync(); }},
        {"truncate", io::Step::Truncate,
         [](const std::string& d) { FileHandle::open(d + "/f", FileHandle::Write).truncate(1); }},
        {"removeFile", io::Step::Remove, [](const std::string& d) { removeFile(d + "/f"); }},
        {"renameFile", io::Step::Rename, [](const std::string& d) { renameFile(d + "/g", d + "/f"); }},
        {"syncFolder", io::Step::FlushDir, [](const std::string& d) { syncFolder(d); }},
        {"syncFileSystem", io::Step::FlushDir, [](const std::string& d) { syncFileSystem(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vkrtest::TempDir dir;
        vkrtest::writeAll(dir.file("f"), "abc");
        // The source of the rename case. It is read back in every case, so a file that was moved
        // or damaged by mistake is noticed.
        vkrtest::writeAll(dir.file("g"), "other");
        std::string asked;
        // Steps other than the one under test pass. The refused path is kept in asked, which stays
        // empty if the operation never asks, and then the comparison with the expected path fails.
        io::ScopedFaultHook hook([&](io::Step step, const std::string& path) {
            if (step != c.step)
                return 0;
            asked = path;
            return EIO;
        });
        try {
            c.run(dir.path());
            ADD_FAILURE() << "the step went through";
        } catch (const FileError& e) {
            EXPECT_EQ(e.sysError(), EIO);
            EXPECT_EQ(e.kind(), FileError::Kind::Io);
            // The error must name the same path the hook was given, so the message a user sees
            // points to the file or folder that was refused.
            EXPECT_EQ(e.path(), asked);
        }
        // Folder flushes ask with the folder's path and the other steps with f. For the rename
        // from g to f that is the destination, the name whose contents would change.
        EXPECT_EQ(asked, c.step == io::Step::FlushDir ? dir.path() : dir.file("f"));
        EXPECT_EQ(vkrtest::readAll(dir.file("f")), "abc");
        EXPECT_EQ(vkrtest::readAll(dir.file("g")), "other");
    }
}

// A hook installed with its data is told where each write puts its bytes
// and what length a truncation leaves, whichever way the file is written: a
// power-cut test rebuilds the writes not yet flushed from exactly this. A
// file opened to append writes at its end wherever its position stands.
TEST(FileHandle, ADataHookIsToldWhereEveryWriteGoes)
{
    // One report to the data hook in a form that can be compared. For a write, offset is where the
    // first byte lands; for a truncation it is the length that remains, and bytes is empty.
    struct Change {
        io::Step step;
        std::int64_t offset;
        std::string bytes;
        bool operator==(const Change&) const = default;
    };
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> run;
        std::vector<Change> told;
    };
    // Each case starts from the five bytes "abcde". After two bytes are read the position is 2, so
    // a plain writeAll is told as offset 2, while the appending one is told as offset 5, the end
    // of the file.
    const Case cases[] = {
        {"writeAt",
         [](const std::string& p) { FileHandle::open(p, FileHandle::Read | FileHandle::Write).writeAt(3, bytes("XY")); },
         {{io::Step::Write, 3, "XY"}}},
        {"writeAll after a read",
         [](const std::string& p) {
             FileHandle f = FileHandle::open(p, FileHandle::Read | FileHandle::Write);
             std::uint8_t two[2];
             f.read(two);
             f.writeAll("XY");
         },
         {{io::Step::Write, 2, "XY"}}},
        {"writeAll appending after a read",
         [](const std::string& p) {
             FileHandle f = FileHandle::open(p, FileHandle::Read | FileHandle::Write | FileHandle::Append);
             std::uint8_t two[2];
             f.read(two);
             f.writeAll("XY");
         },
         {{io::Step::Write, 5, "XY"}}},
        {"writePieces",
         [](const std::string& p) {
             // Three pieces, one of them empty, are expected as a single write step at offset 5
             // with the joined bytes "XYZ", not as one step per piece.
             const std::string_view pieces[] = {"X", "", "YZ"};
             FileHandle::open(p, FileHandle::Write | FileHandle::Append).writePieces(pieces);
         },
         {{io::Step::Write, 5, "XYZ"}}},
        {"truncate", [](const std::string& p) { FileHandle::open(p, FileHandle::Write).truncate(1); },
         {{io::Step::Truncate, 1, ""}}},
        {"writeFile", [](const std::string& p) { writeFile(p, "XY"); },
         {{io::Step::Truncate, 0, ""}, {io::Step::Write, 0, "XY"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vkrtest::TempDir dir;
        vkrtest::writeAll(dir.file("f"), "abcde");
        std::vector<Change> told;
        // The hook that was there before is kept so that it can be put back by hand. The new one
        // refers to told and dir, which end with this turn of the loop.
        const io::DataFaultHook previous =
            io::setDataFaultHook([&](io::Step step, const std::string& path, const io::StepData& data) {
                EXPECT_EQ(path, dir.file("f"));
                // The pieces are joined because the expected list is about which bytes go where
                // and not about how a write was split up. The string also keeps a copy, so nothing
                // depends on the views after the hook returns.
                std::string joined;
                for (std::string_view piece : data.pieces)
                    joined += piece;
                told.push_back({step, data.offset, joined});
                return 0;
            });
        // An exception is caught here so that the line restoring the previous hook is always
        // reached. Otherwise a hook pointing to destroyed locals would stay installed for later
        // tests.
        try {
            c.run(dir.file("f"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        io::setDataFaultHook(previous);
        // Compares the number of steps, their order, offsets and bytes together, so an extra step
        // fails as surely as a wrong one.
        EXPECT_TRUE(told == c.told) << told.size() << " steps told";
    }
}

// More pieces than one system call takes, empty ones among them, all land
// in order after what the file held.
TEST(FileHandle, WritePiecesWritesEveryPieceInOrder)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("f"), "held|");
    std::vector<std::string> texts;
    std::string expected = "held|";
    // Every seventh text, starting with the first, is empty: 429 of the 3000. That leaves 2571
    // with content, still above the 1024 pieces Linux takes in one call. The others start with
    // their own number and have up to 49 dots, for example "8" and eight dots, so a lost, repeated
    // or swapped piece changes the result.
    for (int i = 0; i < 3000; ++i) {
        texts.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + std::string(static_cast<std::size_t>(i % 50), '.'));
        expected += texts.back();
    }
    // The views are made only when texts has stopped growing. A vector that grows moves its
    // strings, and views taken earlier could then point to freed memory.
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    FileHandle f = FileHandle::open(dir.file("f"), FileHandle::Write | FileHandle::Append);
    f.writePieces(pieces);
    // An empty list is allowed and must add nothing to the file.
    f.writePieces({});
    f.close();
    EXPECT_EQ(vkrtest::readAll(dir.file("f")), expected);
}

// With a limit of 10, a file of 100000 bytes gives 11. The extra byte lets a caller tell a file
// that is too long from one of exactly 10 bytes without reading the rest. Without a limit the
// whole file comes back.
TEST(FileHandle, ReadAllStopsOneBytePastTheLimit)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("f"), std::string(100000, 'x'));
    EXPECT_EQ(readFile(dir.file("f"), 10).size(), 11u);
    EXPECT_EQ(readFile(dir.file("f")).size(), 100000u);
    EXPECT_EQ(readWholeFile(dir.file("f")), std::string(100000, 'x'));
    try {
        readFile(dir.file("missing"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
        EXPECT_EQ(e.sysError(), ENOENT);
        // The text for the user is the path, a colon and the description of the system's error
        // number.
        EXPECT_EQ(errorText(e), dir.file("missing") + ": " + errorDescription(ENOENT));
    }
}

// An error made from a system number keeps that number. One made from a kind alone gets a number
// that fits the kind, such as ENOENT for NotFound, and both PastEnd and an exception that is no
// FileError come out as EIO.
TEST(FileError, OneErrorNumberForEveryFailure)
{
    EXPECT_EQ(errorNumber(systemError("p", ENOSPC)), ENOSPC);
    EXPECT_EQ(errorNumber(systemError("p", EPERM)), EPERM);  // the system's own number, not the kind's
    EXPECT_EQ(systemError("p", EPERM).kind(), FileError::Kind::NoAccess);
    // EWOULDBLOCK is what a lock request that does not wait returns when another holder has the
    // lock, hence the kind InUse.
    EXPECT_EQ(systemError("p", EWOULDBLOCK).kind(), FileError::Kind::InUse);
    EXPECT_EQ(errorNumber(FileError(FileError::Kind::NotFound, "p", "gone")), ENOENT);
    EXPECT_EQ(errorNumber(FileError(FileError::Kind::PastEnd, "p", "short")), EIO);
    EXPECT_EQ(errorNumber(std::runtime_error("other")), EIO);
}

// Both a and b contain "x", so a comparison of contents would wrongly call them the same. The hard
// link, the symbolic link and the path with "/./" are other names that lead to a.
TEST(SameFile, ComparesTheFileNotTheName)
{
    vkrtest::TempDir dir;
    vkrtest::writeAll(dir.file("a"), "x");
    vkrtest::writeAll(dir.file("b"), "x");
    std::filesystem::create_hard_link(dir.file("a"), dir.file("hard"));
    std::filesystem::create_symlink(dir.file("a"), dir.file("soft"));
    EXPECT_TRUE(sameFile(dir.file("a"), dir.file("hard")));
    EXPECT_TRUE(sameFile(dir.file("soft"), dir.file("a")));
    EXPECT_TRUE(sameFile(dir.file("a"), dir.path() + "/./a"));
    EXPECT_FALSE(sameFile(dir.file("a"), dir.file("b")));
    // A name that does not exist gives false and not an exception.
    EXPECT_FALSE(sameFile(dir.file("a"), dir.file("missing")));
}

} // namespace
