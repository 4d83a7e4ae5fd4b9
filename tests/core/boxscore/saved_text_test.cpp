#include "boxscore/SavePlan.h"
#include "boxscore/SavedText.h"

#include "TempDir.h"
#include "common/IoFaults.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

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

// A target that cannot be written (a folder of its name is in the way) stops
// the save at its first game: the files hold what writing game by game would
// have left in them, whatever the file mode, appending or replacing.
TEST(SavedTextWriter, ATargetThatCannotBeWrittenLeavesWhatGameByGameWritingWould)
{
    struct Case {
        SaveFileMode mode;
        std::vector<QString> games;
        const char* blocked;  // the name a folder stands on
        const char* older;    // a file there before the save
    };
    const Case cases[] = {
        {SaveFileMode::ByVisitor, {"AAA@XXX", "BBB@XXX", "AAA@YYY", "CCC@XXX"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::ByHome, {"XXX@AAA", "XXX@BBB", "YYY@AAA", "XXX@CCC"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::PerGame, {"AAA@XXX", "BBB@XXX", "AAA@XXX", "CCC@XXX"}, "bbbxxx.txt", "aaaxxx.txt"},
        {SaveFileMode::ByVisitor, {"BBB@XXX", "AAA@XXX", "BBB@YYY"}, "bbb.txt", "aaa.txt"},
        {SaveFileMode::OneFile, {"AAA@XXX", "BBB@XXX"}, "games.txt", "other.txt"},
    };
    for (const Case& c : cases)
        for (bool append : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (append ? " append " : " replace ")
                         + c.games.front().toStdString());
            auto prepared = [&](TempDir& tmp) {
                QDir().mkpath(QString::fromStdString(tmp.file(c.blocked)));
                writeAll(tmp.file(c.older), "older\r\n");
                SaveNaming n = byVisitor(tmp);
                n.mode = c.mode;
                n.singleFile = QString::fromStdString(tmp.file("games.txt"));
                return n;
            };
            auto text = [&](std::size_t i) { return "game " + std::to_string(i + 1) + "\r\n"; };

            TempDir byGame;
            SavePlanner one(prepared(byGame), append);
            for (std::size_t i = 0; i < c.games.size(); ++i)
                try {
                    writeSavedText(one.next(c.games[i]), text(i));
                } catch (const std::exception&) {
                    break;
                }

            TempDir gathered;
            SavePlanner planner(prepared(gathered), append);
            SavedTextWriter writer;
            for (std::size_t i = 0; i < c.games.size(); ++i)
                writer.add(planner.next(c.games[i]), text(i));
            EXPECT_THROW(writer.finish(), std::exception);
            EXPECT_EQ(writer.failedPath(), QString::fromStdString(gathered.file(c.blocked)));
            EXPECT_EQ(folderContents(QString::fromStdString(gathered.path())),
                      folderContents(QString::fromStdString(byGame.path())));
        }
}
