#include "boxscore/SavePlan.h"
#include "boxscore/SavedText.h"

#include "TempDir.h"
#include "common/IoFaults.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <sys/resource.h>

using namespace vkr;
using vkrtest::readAll;
using vkrtest::TempDir;
using vkrtest::writeAll;

namespace {

SaveNaming byVisitor(const TempDir& tmp)
{
    SaveNaming n;
    n.mode = SaveFileMode::ByVisitor;
    n.folder = QString::fromStdString(tmp.path());
    n.extension = "txt";
    return n;
}

// Counts the writes each file receives; fails those of the file named
// failing (and of the temporary file that replaces it).
class WriteWatch {
public:
    explicit WriteWatch(std::string failing = {}) : failing_(std::move(failing)) {}
    std::map<std::string, int> writes;
    int total() const
    {
        int n = 0;
        for (const auto& [path, count] : writes)
            n += count;
        return n;
    }

private:
    std::string failing_;
    io::ScopedFaultHook hook_{[this](io::Step step, const std::string& path) {
        if (step != io::Step::Write)
            return 0;
        ++writes[path.substr(path.find_last_of('/') + 1)];
        return !failing_.empty() && path.find(failing_) != std::string::npos ? EIO : 0;
    }};
};

} // namespace

// A save's games go to their files in the order they came, whatever the
// order of the files, and each file is written once: a new file in one write,
// an existing one replaced whole or appended to in one write.
TEST(SavedTextWriter, EachFileGetsItsGamesInOrderInOneWrite)
{
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "replace");
        TempDir tmp;
        writeAll(tmp.file("tor.txt"), "older\r\n");
        SavePlanner planner(byVisitor(tmp), append);
        SavedTextWriter writer;
        WriteWatch watch;
        for (const char* game : {"TOR@BOS", "MTL@BOS", "TOR@MTL", "BOS@TOR", "MTL@TOR", "TOR@BOS"})
            writer.add(planner.next(game), std::string(game) + "\r\n");
        EXPECT_EQ(watch.total(), 0) << "nothing is written before the save ends";
        writer.finish();

        const std::string kept = append ? "older\r\n" : "";
        EXPECT_EQ(readAll(tmp.file("tor.txt")), kept + "TOR@BOS\r\nTOR@MTL\r\nTOR@BOS\r\n");
        EXPECT_EQ(readAll(tmp.file("mtl.txt")), "MTL@BOS\r\nMTL@TOR\r\n");
        EXPECT_EQ(readAll(tmp.file("bos.txt")), "BOS@TOR\r\n");
        EXPECT_EQ(watch.total(), 3) << "one write per file";
        EXPECT_EQ(QDir(QString::fromStdString(tmp.path())).entryList(QDir::Files).size(), 3)
            << "no temporary file stays behind";
    }
}

// A failed write is reported with the file's planned name and stops the
// save there: the files before it are written, the failed one keeps what it
// held, and nothing is written after it.
TEST(SavedTextWriter, AFailedFileStopsTheSaveAndKeepsWhatItHeld)
{
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "replace");
        TempDir tmp;
        writeAll(tmp.file("mtl.txt"), "older\r\n");
        SavePlanner planner(byVisitor(tmp), append);
        SavedTextWriter writer;
        for (const char* game : {"TOR@BOS", "MTL@BOS", "BOS@TOR", "MTL@TOR"})
            writer.add(planner.next(game), std::string(game) + "\r\n");
        WriteWatch watch("mtl.txt");
        try {
            writer.finish();
            ADD_FAILURE() << "the failure was not reported";
        } catch (const std::exception& e) {
            EXPECT_EQ(saveFailure(e).number, EIO);
        }
        EXPECT_EQ(writer.failedPath(), QString::fromStdString(tmp.file("mtl.txt")));
        EXPECT_EQ(readAll(tmp.file("tor.txt")), "TOR@BOS\r\n");
        EXPECT_EQ(readAll(tmp.file("mtl.txt")), "older\r\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(tmp.file("bos.txt"))));
        EXPECT_EQ(QDir(QString::fromStdString(tmp.path())).entryList(QDir::Files).size(), 2);
    }
}

// A name refused mid-save first writes the games before it, then reports
// the refused name; nothing is made for it.
TEST(SavedTextWriter, ARefusedNameWritesTheGamesBeforeItThenIsReported)
{
    TempDir tmp;
    SaveNaming n = byVisitor(tmp);
    n.mode = SaveFileMode::ByHome;
    SavePlanner planner(n, false);
    SavedTextWriter writer;
    writer.add(planner.next("TOR@BOS"), "game 1\r\n");
    writer.add(planner.next("MTL@BOS"), "game 2\r\n");
    try {
        writer.add(planner.next("TOR@.."), "escape");
        ADD_FAILURE() << "a refused name was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(saveFailure(e).number, SaveErrBadName);
    }
    EXPECT_EQ(writer.failedPath(), QString::fromStdString(tmp.path()) + "/...txt");
    EXPECT_EQ(readAll(tmp.file("bos.txt")), "game 1\r\ngame 2\r\n");
    EXPECT_EQ(QDir(QString::fromStdString(tmp.path())).entryList(QDir::Files).size(), 1);
}

// A save of a great many games does not hold them all: past a bound what is
// gathered is written out, and the files take the rest as appends.
TEST(SavedTextWriter, AVeryLargeSaveIsWrittenOutAsItGoes)
{
    TempDir tmp;
    writeAll(tmp.file("tor.txt"), "older\r\n");
    SavePlanner planner(byVisitor(tmp), false);
    SavedTextWriter writer(100);
    const std::string big(60, 'x');
    writer.add(planner.next("TOR@BOS"), big);
    WriteWatch watch;
    writer.add(planner.next("MTL@BOS"), big);
    EXPECT_EQ(watch.total(), 2) << "both files written once the bound is passed";
    writer.add(planner.next("TOR@MTL"), "last\r\n");
    writer.finish();
    EXPECT_EQ(readAll(tmp.file("tor.txt")), big + "last\r\n");
    EXPECT_EQ(readAll(tmp.file("mtl.txt")), big);
}

namespace {

// Every name in the folder with its contents ("<folder>" for a folder).
std::map<std::string, std::string> folderContents(const QString& folder)
{
    std::map<std::string, std::string> out;
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        out[f.fileName().toStdString()] = f.isDir() ? "<folder>" : readAll(f.filePath().toStdString());
    return out;
}

} // namespace

namespace {

// How a save's target is made to fail.
enum class SavedTextFaultKind {
    Blocked,        // a folder of its name stands there: it cannot be opened
    WriteFails,     // every write to it fails for want of space (a full disk, a quota)
    FlushFails,     // its flush fails with an I/O error (a replace flushes before its rename)
    FileSizeLimit,  // no file grows past a few games' bytes: a write stops short, then fails
};

// The target itself or the temporary file that is to replace it.
bool isSavedTextTarget(const std::string& path, const std::string& name)
{
    const std::string base = path.substr(path.find_last_of('/') + 1);
    return base == name || base.starts_with("." + name + ".");
}

// While it lives, the writes (or flushes) of the named target fail, or with
// FileSizeLimit every file this process writes stops at limit bytes, as the
// system's file size limit stops it: the write that crosses it goes in up
// to the limit, the next fails. Folders made are set up before, not here.
class SavedTextFault {
public:
    SavedTextFault(SavedTextFaultKind kind, std::string name, rlim_t limit)
        : kind_(kind), name_(std::move(name))
    {
        if (kind_ != SavedTextFaultKind::FileSizeLimit)
            return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldSignal_);
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        rlimit lower = oldLimit_;
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~SavedTextFault()
    {
        if (kind_ != SavedTextFaultKind::FileSizeLimit)
            return;
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        sigaction(SIGXFSZ, &oldSignal_, nullptr);
    }
    SavedTextFault(const SavedTextFault&) = delete;
    SavedTextFault& operator=(const SavedTextFault&) = delete;

private:
    SavedTextFaultKind kind_;
    std::string name_;
    rlimit oldLimit_{};
    struct sigaction oldSignal_ {};
    io::ScopedFaultHook hook_{[this](io::Step step, const std::string& path) {
        if (!isSavedTextTarget(path, name_))
            return 0;
        if (kind_ == SavedTextFaultKind::WriteFails && step == io::Step::Write)
            return ENOSPC;
        if (kind_ == SavedTextFaultKind::FlushFails && step == io::Step::Flush)
            return EIO;
        return 0;
    }};
};

// What a save met: the planned file it names and the error number; empty
// when it went through.
struct SavedTextOutcome {
    QString failedFile;
    int number = 0;
};

} // namespace

// A target that cannot be written stops the save at the game that failed:
// the files hold what writing game by game would have left in them, whatever
// the file mode, appending or replacing. Each way a target fails is set
// against a save of the same games one game at a time under the same fault:
// a folder of its name in the way (no open), a full disk at its first write,
// a flush that fails before a replace's rename, and writes that stop short
// at a file size limit, so a game goes in partly. A failed write keeps the
// whole games before it and nothing of the game that failed, and no file,
// not even one written before the failure was met, keeps a later game.
TEST(SavedTextWriter, ATargetThatCannotBeWrittenLeavesWhatGameByGameWritingWould)
{
    using Kind = SavedTextFaultKind;
    struct Case {
        SaveFileMode mode;
        std::vector<QString> games;
        const char* failing;  // the target that fails
        const char* older;    // a file there before the save
    };
    const Case cases[] = {
        {SaveFileMode::ByVisitor, {"AAA@XXX", "BBB@XXX", "AAA@YYY", "CCC@XXX"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::ByHome, {"XXX@AAA", "XXX@BBB", "YYY@AAA", "XXX@CCC"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::PerGame, {"AAA@XXX", "BBB@XXX", "AAA@XXX", "CCC@XXX"}, "bbbxxx.txt", "aaaxxx.txt"},
        {SaveFileMode::ByVisitor, {"BBB@XXX", "AAA@XXX", "BBB@YYY"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::ByVisitor, {"AAA@XXX", "BBB@XXX", "AAA@YYY", "BBB@YYY", "AAA@ZZZ"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::OneFile, {"AAA@XXX", "BBB@XXX", "CCC@XXX"}, "games.txt", "other.txt"},
    };
    struct Fault {
        Kind kind;
        bool failingThere;  // the failing target is a file already (replaced or appended to)
    };
    const Fault faults[] = {{Kind::Blocked, false},    {Kind::WriteFails, false},   {Kind::WriteFails, true},
                            {Kind::FlushFails, true},  {Kind::FileSizeLimit, false}, {Kind::FileSizeLimit, true}};
    // Past one game's text and short of two: a file's second game goes in
    // partly, as does a first game after what an older file holds.
    const rlim_t limit = 12;
    auto text = [](std::size_t i) { return "game " + std::to_string(i + 1) + "\r\n"; };
    for (const Case& c : cases)
        for (bool append : {false, true})
            for (const Fault& f : faults) {
                SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (append ? " append " : " replace ")
                             + c.games.front().toStdString() + " fault " + std::to_string(static_cast<int>(f.kind))
                             + (f.failingThere ? " on a file there" : ""));
                auto prepared = [&](TempDir& tmp) {
                    if (f.kind == Kind::Blocked)
                        QDir().mkpath(QString::fromStdString(tmp.file(c.failing)));
                    if (f.failingThere)
                        writeAll(tmp.file(c.failing), "old\r\n");
                    writeAll(tmp.file(c.older), "older\r\n");
                    SaveNaming n = byVisitor(tmp);
                    n.mode = c.mode;
                    n.singleFile = QString::fromStdString(tmp.file("games.txt"));
                    return n;
                };
                auto met = [](const SavedTextWriter& w, const std::exception& e) {
                    return SavedTextOutcome{QFileInfo(w.failedPath()).fileName(), saveFailure(e).number};
                };

                TempDir byGame;
                SavePlanner one(prepared(byGame), append);
                SavedTextOutcome oneByOne;
                {
                    SavedTextFault fault(f.kind, c.failing, limit);
                    for (std::size_t i = 0; i < c.games.size(); ++i) {
                        SavedTextWriter w;
                        try {
                            w.add(one.next(c.games[i]), text(i));
                            w.finish();
                        } catch (const std::exception& e) {
                            oneByOne = met(w, e);
                            break;
                        }
                    }
                }

                TempDir gathered;
                SavePlanner planner(prepared(gathered), append);
                SavedTextOutcome together;
                {
                    SavedTextFault fault(f.kind, c.failing, limit);
                    SavedTextWriter writer;
                    try {
                        for (std::size_t i = 0; i < c.games.size(); ++i)
                            writer.add(planner.next(c.games[i]), text(i));
                        writer.finish();
                    } catch (const std::exception& e) {
                        together = met(writer, e);
                    }
                }
                if (f.kind != Kind::FlushFails || !append) {
                    EXPECT_FALSE(oneByOne.failedFile.isEmpty()) << "the fault stopped no game";
                }
                EXPECT_EQ(together.failedFile, oneByOne.failedFile);
                EXPECT_EQ(together.number, oneByOne.number);
                const auto files = folderContents(QString::fromStdString(gathered.path()));
                EXPECT_EQ(files, folderContents(QString::fromStdString(byGame.path())));
                for (const auto& [name, bytes] : files)
                    EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n") || bytes == "<folder>")
                        << name << " keeps part of a game: " << bytes;
            }
}
