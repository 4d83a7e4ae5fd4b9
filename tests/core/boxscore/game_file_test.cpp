/*
 * Opens game files in good and bad states and checks what GameFile reports: the game count, the
 * status, the error number and the message for the user. Access failures come from GameFileSeam,
 * whose entries are keyed by path and take effect when a file is opened, so the tests open the
 * same path again after changing them. The later tests cover the refusal to write beside a waiting
 * journal, and the helpers that choose a file filter, compare two paths and find a league's game
 * file.
 */
#include "GameFixtures.h"

#include "boxscore/GameFile.h"
#include "boxscore/GameList.h"
#include "common/ChangeJournal.h"

#include <gtest/gtest.h>

using vkr::GameFile;
using vkrtest::TempDir;

TEST(GameFile, LengthsDecideWhatIsAGameFile)
{
    TempDir dir;
    GameFile f;
    // Empty: a game file without games. Missing: created empty.
    vkrtest::writeAll(dir.file("EMPTY.DAT"), "");
    ASSERT_TRUE(f.open(dir.file("EMPTY.DAT")).ok());
    EXPECT_EQ(f.count(), 0);
    EXPECT_TRUE(vkr::readGameListLines(f).empty());
    ASSERT_TRUE(f.open(dir.file("NEW.DAT")).ok());
    EXPECT_EQ(f.count(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("NEW.DAT")));

    for (std::size_t len : {std::size_t{20531}, std::size_t{100}}) {
        vkrtest::writeAll(dir.file("ODD.DAT"), std::string(len, 'x'));
        // The open before the loop succeeded on the same object; a refused file must still leave
        // it closed, not attached to the earlier one. The status is NotGameFile rather than
        // Failed.
        const GameFile::OpenResult r = f.open(dir.file("ODD.DAT"));
        EXPECT_EQ(r.status, GameFile::OpenStatus::NotGameFile);
        EXPECT_EQ(r.message.text, dir.file("ODD.DAT") + " is not a valid game file.");
        EXPECT_EQ(r.message.icon, vkr::MessageIcon::Information);
        EXPECT_FALSE(f.isOpen());
    }

    vkrtest::writeGames(dir.file("TWO.DAT"), {vkrtest::makeGame(1), vkrtest::makeGame(2, "XYZ", 10, "QRS", 11)});
    ASSERT_TRUE(f.open(dir.file("TWO.DAT")).ok());
    EXPECT_EQ(f.count(), 2);
    const auto lines = vkr::readGameListLines(f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 18), "XYZ 10 @ QRS 11   ");
}

TEST(GameFile, OpenFailuresAndTheReadOnlyFallback)
{
    TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    vkrtest::writeGames(path, {vkrtest::makeGame(1)});
    vkrtest::GameFileSeam seam;
    GameFile f;

    // May only be read: opened for reading, listed, and writes are refused as 75.
    seam.readOnly.insert(path);
    ASSERT_TRUE(f.open(path).ok());
    EXPECT_TRUE(f.isReadOnly());
    EXPECT_EQ(f.count(), 1);
    // Caught by hand, since the number derived from the exception is what matters here.
    try {
        f.write(1, vkrtest::makeGame(3));
        ADD_FAILURE() << "a read-only file took a write";
    } catch (const vkr::FileError& e) {
        EXPECT_EQ(vkr::gameFileError(e).number, vkr::GameErrReadOnly);
    }
    f.close();
    seam.readOnly.clear();

    // Held by another program (its lock): 70 and the "in use" words.
    {
        // Lives until the end of this block, so the cases after it no longer meet the lock.
        vkr::RecordFile holder;
        holder.open(path, vkr::GameRecord::Size);
        const GameFile::OpenResult r = f.open(path);
        EXPECT_EQ(r.status, GameFile::OpenStatus::Failed);
        EXPECT_EQ(r.error.number, vkr::GameErrInUse);
        EXPECT_EQ(r.message.text, "Unable to open " + path + ".  The file is currently in use.");
        EXPECT_EQ(r.message.icon, vkr::MessageIcon::Exclamation);
        EXPECT_FALSE(f.isOpen());
    }

    // Any other failure: the system's words on a second line, its errno kept.
    seam.failing[path] = EIO;
    GameFile::OpenResult r = f.open(path);
    EXPECT_EQ(r.error.number, EIO);
    EXPECT_EQ(r.message.text, "Unable to open " + path + ".\r\n" + std::strerror(EIO));
    seam.failing.clear();

    // A read-only fallback that fails as well decides the outcome.
    seam.readOnly.insert(path);
    seam.failing[path] = ENOENT;
    r = f.open(path);
    EXPECT_EQ(r.error.number, ENOENT);
    EXPECT_FALSE(f.isOpen());
}

TEST(GameFile, AGameIsNotWrittenWhileAJournalWaitsInItsFolder)
{
    // A change of the folder that could not be put back left its journal
    // after the file was opened: a game written now would be undone without
    // a word when the folder is next recovered.
    TempDir dir;
    const std::string path = dir.file("GAMES.DAT");
    vkrtest::writeGames(path, {vkrtest::makeGame(1)});
    GameFile f;
    ASSERT_TRUE(f.open(path).ok());
    // Written after the open, because opening a game file recovers its folder and would meet the
    // journal there.
    vkrtest::writeAll(dir.file(vkr::JournalName), "what an earlier change left");
    // Taken with the journal in place: the refused write must leave both the games and the journal
    // as they were.
    const auto before = vkrtest::folderBytes(dir.path());
    try {
        f.write(1, vkrtest::makeGame(3));
        ADD_FAILURE() << "the game was written";
    } catch (const vkr::FileError& e) {
        EXPECT_NE(vkr::errorText(e).find(dir.file(vkr::JournalName)), std::string::npos) << vkr::errorText(e);
    }
    EXPECT_TRUE(vkrtest::folderBytes(dir.path()) == before);
}

TEST(GameFile, FilterIndexAndSameFile)
{
    // Gives 1 when .DAT, in either letter case, occurs in the path, even in a folder name as with
    // OLD.DATA; the empty name and the plain .BAK path give 2.
    const struct {
        const char* name;
        int want;
    } cases[] = {{"", 2}, {"/x/GAMES.DAT", 1}, {"/x/games.dat", 1}, {"/x/GAMES.BAK", 2}, {"/x/OLD.DATA/GAMES.BAK", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(vkr::gameFileFilterIndex(c.name), c.want) << c.name;

    TempDir dir;
    vkrtest::writeAll(dir.file("A.DAT"), "");
    // Needed for the path sub/../A.DAT, which does not resolve unless sub exists.
    std::filesystem::create_directory(dir.file("sub"));
    EXPECT_TRUE(vkr::sameGameFile(dir.file("A.DAT"), dir.file("sub/../A.DAT")));
    std::filesystem::create_symlink(dir.file("A.DAT"), dir.file("link.dat"));
    EXPECT_TRUE(vkr::sameGameFile(dir.file("A.DAT"), dir.file("link.dat")));
    EXPECT_FALSE(vkr::sameGameFile(dir.file("A.DAT"), dir.file("a.dat")));
    EXPECT_FALSE(vkr::sameGameFile(dir.file("A.DAT"), ""));
}

TEST(GameFile, LeagueGameFileIsFoundInAnyLetterCase)
{
    TempDir dir;
    // Without such a file the upper-case name is the answer. Once one exists its real spelling is
    // returned, which keeps an open from creating a second file beside it.
    EXPECT_EQ(vkr::leagueGameFilePath(dir.path()), dir.file("GAMEFILE.DAT"));
    vkrtest::writeAll(dir.file("GameFile.dat"), "");
    EXPECT_EQ(vkr::leagueGameFilePath(dir.path()), dir.file("GameFile.dat"));
}
