// The backup window on generated leagues: the files it selects, zipping with
// its outcome messages and warning log, restoring, and Create New Folder,
// every dialog answered from a script.

#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "LeagueFixture.h"
#include "PipeAtName.h"
#include "../../core/admin/ZipTestArchive.h"
#include "WaitingJournal.h"
#include "admin/LeagueZip.h"
#include "admin/frmBackup.h"
#include "common/IoFaults.h"
#include "common/League.h"
#include "common/RecordFile.h"
#include "demoleague/DemoLeague.h"
#include "stats/RecordBook.h"
#include "stats/RecordBookFiles.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

using vkr::ui::Answer;
namespace fs = std::filesystem;

namespace {

// Every test starts from its own generated league and an empty output folder, with the dialogs
// answered from a queue that the test fills beforehand. A click runs the whole command, questions
// included, so an answer has to be queued before the click that needs it.
class BackupWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vkrdemo::writeDemoLeague(league.path(), {.teams = 4, .playersPerTeam = 22, .poolPlayers = 5});
        // The lower-case name makes the window's choice of files prove that it ignores case. It
        // also puts this file last in the expected list, since lower-case letters sort after
        // upper-case ones.
        fs::rename(league.file("LEAGUE.DAT"), league.file("league.dat"));
        // The transaction file belongs to the league and must be selected. The readme beside it
        // must not be, and a later test checks that it never reaches a restored folder.
        vkrtest::writeAll(league.file("VKRTRANS.TXT"), "trades\r\n");
        vkrtest::writeAll(league.file("readme.txt"), "not league data");
        fs::create_directory(league.file("boxscores"));
        vkrtest::writeAll(league.file("boxscores/g1.txt"), "box one");
        // The window is built last, so the league folder is complete by the time its file list is
        // first filled.
        w = std::make_unique<frmBackup>(QString::fromStdString(league.path()));
    }

    // Looks a control up by its object name. EXPECT is used because a fatal assertion cannot stand
    // in a function that returns a value; the name in the message tells which control was missing.
    template <class T>
    T* find(const char* name) const
    {
        T* t = w->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }

    // The names selected in the file list, sorted.
    std::vector<std::string> selected() const
    {
        auto* list = w->findChild<QListView*>("File1");
        auto* model = qobject_cast<QFileSystemModel*>(list->model());
        std::vector<std::string> names;
        for (const QModelIndex& i : list->selectionModel()->selectedIndexes())
            names.push_back(model->fileName(i).toStdString());
        // Sorting goes by byte value, whatever order the view selected the rows in, so an expected
        // list must have its upper-case names first.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Moves the highlight of a directory list to path; Enter opens it.
    void moveDir(const char* list, const std::string& path, bool enter = true)
    {
        auto* tree = find<QTreeView>(list);
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        // Setting the current index only highlights the folder. The window follows it on the
        // Return key, which is why a caller can pass enter as false to test the highlight alone.
        tree->setCurrentIndex(model->index(QString::fromStdString(path)));
        if (enter)
            QTest::keyClick(tree, Qt::Key_Return);
    }

    // Zips into out/name; a message expected afterwards is answered OK.
    std::string zip(const std::string& name, bool message = false)
    {
        // The returned path is the one typed into the dialog. When name has no extension, the file
        // on disk is that path with ".zip" added.
        const std::string archive = out.file(name);
        dlg.answerFile(QString::fromStdString(archive));
        if (message)
            dlg.answer(Answer::OK);
        click("cmdZip");
        return archive;
    }

    // Members are destroyed in reverse order, so the window goes first, while the folders it shows
    // and the script that answers its dialogs still exist.
    vkrtest::ScriptedDialogs dlg;
    vkrtest::TempDir league, out;
    std::unique_ptr<frmBackup> w;
};

// Kept in byte order to compare directly with selected(): "VKRTRANS.TXT" comes before "league.dat"
// because of the case. A new league file has to be inserted at its sorted place.
const std::vector<std::string> LeagueFiles = {"GAMEFILE.DAT", "League.id",  "PLAYER.NDX",   "PLAYERV2.DAT", "RECORD.DAT",
                                              "SCHEDULE.DAT", "TEAMV3.DAT", "VKRTRANS.TXT", "league.dat"};

} // namespace

// The automatic choice is made when a folder is opened and ignores case, so "Team.Id" is taken.
// "LEAGUE.DAT.bak" is listed but left out, because a league file's name with something added is no
// longer a match.
TEST_F(BackupWindow, SelectsTheLeagueFilesOfTheShownDirectory)
{
    EXPECT_EQ(w->windowTitle(), "Icevault Backup Utility");
    EXPECT_EQ(selected(), LeagueFiles);

    vkrtest::TempDir other;
    vkrtest::writeAll(other.file("Team.Id"), "t");
    vkrtest::writeAll(other.file("GAMEFILE.DAT"), "g");
    vkrtest::writeAll(other.file("LEAGUE.DAT.bak"), "b");
    moveDir("Dir1", other.path(), false); // only highlighted: the list stays
    EXPECT_EQ(selected(), LeagueFiles);
    moveDir("Dir1", other.path());
    EXPECT_EQ(selected(), (std::vector<std::string>{"GAMEFILE.DAT", "Team.Id"}));

    click("cmdDeselect");
    EXPECT_TRUE(selected().empty());
    // The Select button takes every file in the list, not just the league's own, so the .bak file
    // that the automatic choice passed over is now included.
    click("cmdSelect");
    EXPECT_EQ(selected(), (std::vector<std::string>{"GAMEFILE.DAT", "LEAGUE.DAT.bak", "Team.Id"}));
}

TEST_F(BackupWindow, ZipsTheSelectionAndRestoresItByteForByte)
{
    // With this box checked the boxscores folder goes into the archive too, which the check for
    // g1.txt after the restore depends on.
    find<QCheckBox>("chkBoxscores")->setChecked(true);
    const std::string archive = zip("league"); // no extension: ".zip" is added
    EXPECT_TRUE(dlg.messages().isEmpty()) << dlg.messages().join("|").toStdString();
    EXPECT_EQ(dlg.asked().front().text, "Save Zipfile as...");
    EXPECT_TRUE(fs::exists(archive + ".zip"));
    EXPECT_EQ(w->ResultCode(), vkr::zipcode::Success);

    vkrtest::TempDir into;
    // Dir2 is the list that sets the folder restored into, while Dir1 sets the folder zipped from.
    // Pointing it at an empty folder means that every file found there later came out of the
    // archive.
    moveDir("Dir2", into.path());
    dlg.answerFile(QString::fromStdString(archive + ".zip"));
    dlg.answer(Answer::OK);
    click("cmdRestore");
    EXPECT_EQ(dlg.last().text, "Finished");
    for (const std::string& name : LeagueFiles)
        EXPECT_EQ(vkrtest::readAll(into.file(name)), vkrtest::readAll(league.file(name))) << name;
    EXPECT_EQ(vkrtest::readAll(into.file("boxscores/g1.txt")), "box one");
    EXPECT_FALSE(fs::exists(into.file("readme.txt")));
}

TEST_F(BackupWindow, EachZipReportsOnlyItsOwnEntries)
{
    {
        // The inner block limits how long the file is held: it is released at the closing brace,
        // so the second zip finds every file free.
        vkr::RecordFile held; // another running copy holds the team file
        held.open(league.file("TEAMV3.DAT"), 866);
        zip("first.zip", true);
        EXPECT_EQ(dlg.last().text, "The following files are open or in use by another program:\n\nTEAMV3.DAT"
                                   "\n\nPlease close VKRCOMM and run the backup again.");
        ASSERT_EQ(w->warnings().size(), 1u);
        // A file in use is named in the message and counted as a warning, but the log stays empty.
        // Only the missing file further down gets a log line.
        EXPECT_EQ(vkrtest::readAll(league.file("warning.log")), "");
    }
    dlg.clear();
    zip("second.zip");
    EXPECT_TRUE(dlg.messages().isEmpty()) << dlg.messages().join("|").toStdString();
    // The warning of the first zip must be gone here. If the list were carried over, a clean
    // backup would report TEAMV3.DAT again.
    EXPECT_TRUE(w->warnings().empty());

    // A file gone since the list was read is logged beside the league's files.
    fs::remove(league.file("VKRTRANS.TXT"));
    zip("third.zip", true);
    EXPECT_EQ(dlg.last().text, "Recoverable Errors were encountered during this operation.\n"
                               "Please see the log file for more information.");
    // Only this one line is in the log, so the earlier file in use left no trace there. The line
    // holds the code, the quoted name and a CRLF end.
    EXPECT_EQ(vkrtest::readAll(league.file("warning.log")), "902,\"VKRTRANS.TXT\"\r\n");
}

TEST_F(BackupWindow, CancelledDialogsDoNothing)
{
    // An empty optional stands for Cancel. No message is queued for either command, so both must
    // end silently, and the output folder must still be empty.
    dlg.answerFile(std::nullopt);
    click("cmdZip");
    dlg.answerFile(std::nullopt);
    click("cmdRestore");
    EXPECT_TRUE(dlg.messages().isEmpty());
    EXPECT_TRUE(fs::is_empty(out.path()));
}

TEST_F(BackupWindow, CreateNewFolderMakesOneChildFolder)
{
    vkrtest::TempDir top;
    moveDir("Dir2", top.path());
    auto* dir2 = find<QTreeView>("Dir2");
    auto* model = qobject_cast<QFileSystemModel*>(dir2->model());
    // Reads the path from the view each time it is called, so the same lambda serves before and
    // after the list moves.
    auto shownPath = [&] { return model->filePath(dir2->currentIndex()).toStdString(); };

    dlg.answerInput("Season 2");
    click("cmdFolder");
    EXPECT_TRUE(dlg.messages().isEmpty());
    EXPECT_TRUE(fs::is_directory(top.file("Season 2")));
    // The list moves into the folder it has just made. The cases below therefore start from
    // "Season 2", and a folder wrongly made from "a/b" would show up as "Season 2/a".
    EXPECT_EQ(shownPath(), top.file("Season 2"));

    struct Case {
        std::optional<QString> answer;
        QString message;
    };
    // An empty name and a Cancel end in the same message. A name with a separator is refused as a
    // whole, so not even its first part is created.
    const Case cases[] = {
        {QString(), "Folder Exists!"},
        {std::nullopt, "Folder Exists!"},
        {"a/b", "A folder name cannot contain \"/\" or \"\\\"."},
    };
    for (const Case& c : cases) {
        // Emptying the record before each case lets the whole message list be compared with one
        // text. After the loop it still holds the last case, whose first entry is the input
        // question.
        dlg.clear();
        dlg.answerInput(c.answer);
        dlg.answer(Answer::OK);
        click("cmdFolder");
        EXPECT_EQ(dlg.messages(), QStringList{c.message});
        EXPECT_EQ(shownPath(), top.file("Season 2"));
    }
    EXPECT_EQ(dlg.asked().front().text, "Enter name for new folder:");
    EXPECT_EQ(dlg.asked().front().title, "Create new folder");
    EXPECT_FALSE(fs::exists(top.file("Season 2/a")));
}

// A restore into a league another running copy has open (its files locked,
// as that copy's open leaves them) is refused with a message, not "Finished".
TEST_F(BackupWindow, RestoreIntoALeagueOpenElsewhereIsRefused)
{
    const std::string archive = zip("league.zip");
    vkrtest::TempDir into;
    // This league has two teams where the archive has four, so a restore that wrote even part of
    // its files would change the snapshot.
    vkrdemo::writeDemoLeague(into.path(), {.teams = 2, .playersPerTeam = 20, .poolPlayers = 0});
    const auto before = vkrtest::snapshot(into.path());
    // Stays open until the test ends, so its locks are held throughout the restore. Being declared
    // after the folder, it is also closed before the folder is removed.
    vkr::League otherCopy;
    otherCopy.open(into.path());
    moveDir("Dir2", into.path());
    dlg.answerFile(QString::fromStdString(archive));
    dlg.answer(Answer::OK);
    click("cmdRestore");
    EXPECT_TRUE(dlg.last().text.startsWith("Nothing was restored.\nThe file ")) << dlg.last().text.toStdString();
    EXPECT_TRUE(dlg.last().text.contains("is open in another running copy of the program"));
    EXPECT_EQ(vkrtest::snapshot(into.path()), before);
}

// A named pipe at a league file's name in the folder restored into is never
// opened (the check for another running copy would wait on it for ever): the
// restore is refused at once with a message naming it, and nothing is written.
TEST_F(BackupWindow, RestoreOverAPipeIsRefusedWithoutWaitingOnIt)
{
    const std::string archive = zip("league.zip");
    vkrtest::TempDir into;
    vkrdemo::writeDemoLeague(into.path(), {.teams = 2, .playersPerTeam = 20, .poolPlayers = 0});
    // The regular file has to go first, because the pipe is created under the same name.
    fs::remove(into.file("TEAMV3.DAT"));
    vkrtest::PipeAtName pipe(into.file("TEAMV3.DAT"));
    const auto before = vkrtest::filesBelow(into.path());
    moveDir("Dir2", into.path());
    dlg.answerFile(QString::fromStdString(archive));
    dlg.answer(Answer::OK);
    click("cmdRestore");
    EXPECT_FALSE(pipe.waitedOn()) << "the restore opened the pipe and waited on it";
    EXPECT_EQ(dlg.last().text.toStdString(),
              "Nothing was restored.\nThe file " + into.file("TEAMV3.DAT")
                  + " is not a regular file but a pipe, a socket or a device; the restore does not replace it. "
                    "Remove it, then restore again.");
    EXPECT_EQ(vkrtest::filesBelow(into.path()), before);
    // Asking for the type does not open the file, so this check cannot itself hang on the pipe. It
    // shows that the pipe was neither replaced nor removed.
    EXPECT_EQ(fs::status(into.file("TEAMV3.DAT")).type(), fs::file_type::fifo);
}

// New Folder goes through the file layer: a folder the system refuses is
// reported with the reason and the restore list stays where it was.
TEST_F(BackupWindow, CreateNewFolderTheSystemRefusesIsReported)
{
    vkrtest::TempDir top;
    moveDir("Dir2", top.path());
    // The hook returns the error number a step should fail with, or 0 to let it through. Only the
    // making of a folder fails here, so the message must carry the system's text for ENOSPC.
    vkr::io::ScopedFaultHook refuse(
        [](vkr::io::Step step, const std::string&) { return step == vkr::io::Step::MakeDir ? ENOSPC : 0; });
    dlg.answerInput("Season 3");
    dlg.answer(Answer::OK);
    click("cmdFolder");
    EXPECT_EQ(dlg.messages(), QStringList{QString::fromStdString("The folder " + top.file("Season 3")
                                                                 + " cannot be created: " + std::strerror(ENOSPC))});
    EXPECT_FALSE(fs::exists(top.file("Season 3")));
    auto* dir2 = find<QTreeView>("Dir2");
    EXPECT_EQ(qobject_cast<QFileSystemModel*>(dir2->model())->filePath(dir2->currentIndex()).toStdString(), top.path());
}

// A change cut short waits in the league: Zip undoes it first, so the
// backup restores whole; a change that cannot be undone zips nothing.
TEST_F(BackupWindow, ZipUndoesAChangeCutShortFirstOrZipsNothing)
{
    // The returned text is what PLAYERV2.DAT must hold once the change has been undone. The
    // restored copy is compared with it, which shows that the undoing came before the zipping.
    const std::string before = vkrtest::leaveChangeCutShort(league.path());
    const std::string archive = zip("cut.zip");
    EXPECT_TRUE(dlg.messages().isEmpty()) << dlg.messages().join("|").toStdString();

    vkrtest::TempDir into;
    moveDir("Dir2", into.path());
    dlg.answerFile(QString::fromStdString(archive));
    dlg.answer(Answer::OK);
    click("cmdRestore");
    EXPECT_EQ(dlg.last().text, "Finished");
    EXPECT_EQ(vkrtest::byteDifference(vkrtest::readAll(into.file("PLAYERV2.DAT")), before), "");
    vkr::League restored;
    EXPECT_NO_THROW(restored.open(into.path()));

    dlg.clear();
    // This journal cannot be undone, so the zip ends with error 605 before an archive exists. The
    // check that refused.zip is missing guards against a backup of the half-made state.
    vkrtest::leaveForeignJournal(league.path());
    zip("refused.zip", true);
    EXPECT_TRUE(dlg.last().text.startsWith("Unsuccessful. Error #  605 occurred. Description: A change of the "
                                           "league's files in "))
        << dlg.last().text.toStdString();
    EXPECT_TRUE(dlg.last().text.contains("Nothing was zipped: the backup would hold the half-made change."));
    EXPECT_FALSE(fs::exists(out.file("refused.zip")));
}

// Whole split files beside RECORD.DAT hold edits a failed join left; a
// restored RECORD.DAT takes them out, once the user agrees, so that the
// next opening of the records does not join them over it.
TEST_F(BackupWindow, RestoringTheRecordBookRemovesStaleSplitFilesWhenTheUserAgrees)
{
    const std::string archive = zip("league.zip");
    const std::string book = vkrtest::readAll(league.file("RECORD.DAT"));
    // Fatal, because the split files below are cut from a text of this size by the offsets of the
    // book's blocks.
    ASSERT_EQ(book.size(), vkr::RecordBookSize);
    const std::string stale(vkr::RecordBookSize, 's');
    // Each block of the book has its own split file. Each gets its slice of the stale text at
    // exactly the block's length, so the files count as whole and would be joined if they were
    // left.
    for (vkr::BookBlock b : vkr::AllBookBlocks) {
        const vkr::BookBlockLayout& l = vkr::bookLayout(b);
        vkrtest::writeAll(league.file(l.splitFileName), stale.substr(l.offset, l.length()));
    }
    moveDir("Dir2", league.path());
    dlg.answerFile(QString::fromStdString(archive));
    // A No must leave everything as it was, the split files included, so the second round can
    // start from the same state.
    dlg.answer(Answer::No);
    click("cmdRestore");
    ASSERT_EQ(dlg.messages().size(), 1) << "a No ends the restore without a word";
    EXPECT_TRUE(dlg.last().text.startsWith("The league records' edits saved in GMREC.DAT, INDREC.DAT and TMREC.DAT"))
        << dlg.last().text.toStdString();
    EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::YesNo);
    EXPECT_TRUE(fs::exists(league.file("INDREC.DAT")));

    dlg.clear();
    dlg.answerFile(QString::fromStdString(archive));
    // The Yes agrees to the removal and the OK closes the final message, which explains the two
    // messages counted after the click.
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    click("cmdRestore");
    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_TRUE(dlg.last().text.startsWith("Finished\n\nThe league records' edits saved in ")) << dlg.last().text.toStdString();
    // Opening the records is the step that would join leftover split files over the book. Both the
    // opened content and RECORD.DAT itself must equal the original, with no 's' bytes from the
    // stale files.
    vkr::RecordBookFiles records;
    const vkr::RecordBook opened = records.open(league.path());
    records.close();
    const auto bytes = opened.toBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), book);
    EXPECT_EQ(vkrtest::readAll(league.file("RECORD.DAT")), book);
}
