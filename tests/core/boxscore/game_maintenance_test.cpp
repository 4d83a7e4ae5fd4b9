/*
 * Copies and removes games, changes captions and repairs player names, and checks both the
 * messages and the bytes left on disk. A removal goes through rebuildGameFile, which gets the
 * numbers of the games to keep, writes them to GAMEFIL~.TMP and renames that over the game file.
 * Failures are brought about by a file size limit, by GameFileSeam and by stopping a removal at
 * its file steps; a stopped removal must leave the old games or the new ones in full. Game numbers
 * in the calls start at 1, while the vectors of expected games start at 0.
 */
#include "CrashSteps.h"
#include "PowerCut.h"
#include "GameFixtures.h"

#include "common/ChangeJournal.h"
#include "boxscore/GameList.h"
#include "boxscore/GameMaintenance.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using vkr::GameFile;
using vkr::GameRecord;
using vkrtest::TempDir;

namespace {

std::vector<GameRecord> fiveGames()
{
    std::vector<GameRecord> g;
    // Visitor and score both follow i, so a record in the wrong place is noticed.
    for (int i = 1; i <= 5; ++i)
        g.push_back(vkrtest::makeGame(static_cast<std::uint32_t>(i), "V0" + std::to_string(i), i, "HOM", 0));
    return g;
}

// Files cannot grow beyond limit bytes while it lives: a write past it fails
// with EFBIG, a full disk as far as the program can tell.
class FileSizeLimit {
public:
    // The limit holds for the whole process, including a log file being written, so an instance
    // should cover just the call under test.
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ ends the process by default; with it ignored, the write returns EFBIG instead.
        // This has to happen before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        // The hard limit stays as it was, so the destructor can raise the soft one again without
        // privileges.
        lim.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Takes the steps back in reverse: the limit goes up first, so the lowered limit never meets
    // the old handler.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

TEST(GameMaintenance, CopyAppendsInListOrderAndRefusesNothingItWrote)
{
    TempDir dir;
    const auto games = fiveGames();
    vkrtest::writeGames(dir.file("SRC.DAT"), games);
    GameFile src, target;
    ASSERT_TRUE(src.open(dir.file("SRC.DAT")).ok());
    ASSERT_TRUE(target.open(dir.file("NEW.DAT")).ok());

    // The same two games twice over: round one fills records 1 and 2, round two appends 3 and 4
    // without objecting to the duplicates, and the game moved afterwards becomes record 5.
    for (int round = 0; round < 2; ++round) {
        const vkr::GameOutcome o = vkr::copyGames(src, {2, 4}, target, false);
        EXPECT_TRUE(o.ok);
        EXPECT_EQ(o.message.text, "Selected games have been copied successfully.");
        EXPECT_EQ(o.message.title, "Copy Games");
    }
    EXPECT_TRUE(vkr::copyGames(src, {1}, target, true).message.text.empty()); // a move says nothing yet
    target.close();
    const std::string bytes = vkrtest::readAll(dir.file("NEW.DAT"));
    ASSERT_EQ(bytes.size(), 5 * GameRecord::Size);
    for (int n : {1, 3})
        EXPECT_EQ(vkrtest::recordOf(bytes, n), vkrtest::gameBytes(games[1]));
    for (int n : {2, 4})
        EXPECT_EQ(vkrtest::recordOf(bytes, n), vkrtest::gameBytes(games[3]));
    EXPECT_EQ(vkrtest::recordOf(bytes, 5), vkrtest::gameBytes(games[0]));
    // The source keeps its five games even after the move, since copyGames does just the copying
    // half; taking them out is the job of rebuildGameFile.
    EXPECT_EQ(vkrtest::readAll(dir.file("SRC.DAT")).size(), 5 * GameRecord::Size);

    EXPECT_EQ(vkr::sameFileRefusal().text,
              "You cannot copy or move into the same file you already have open.  Please select a different file.");
    EXPECT_EQ(vkr::sameFileRefusal().title, "Cannot copy/move");
}

TEST(GameMaintenance, FailedCopyCutsTheTargetBack)
{
    TempDir dir;
    vkrtest::writeGames(dir.file("SRC.DAT"), fiveGames());
    vkrtest::writeGames(dir.file("T.DAT"), {vkrtest::makeGame(9)});
    const std::string before = vkrtest::readAll(dir.file("T.DAT"));
    GameFile src, target;
    ASSERT_TRUE(src.open(dir.file("SRC.DAT")).ok());
    ASSERT_TRUE(target.open(dir.file("T.DAT")).ok());
    vkr::GameOutcome o;
    {
        // T.DAT starts with one game, so games 1 and 2 bring it to the limit of three records and
        // game 3 fails. The two already appended have to go again.
        FileSizeLimit limit(3 * GameRecord::Size); // room for two of the three
        o = vkr::copyGames(src, {1, 2, 3}, target, false);
    }
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.error.number, EFBIG);
    EXPECT_EQ(o.message.text, "An error occurred while copying the games to " + dir.file("T.DAT") + ":\r\n\r\n"
                                  + std::strerror(EFBIG) + ", RC= " + std::to_string(EFBIG));
    target.close();
    EXPECT_EQ(vkrtest::readAll(dir.file("T.DAT")), before);

    // A target that may only be read takes nothing and says 75.
    vkrtest::GameFileSeam seam;
    seam.readOnly.insert(dir.file("T.DAT"));
    // Opening succeeds through the read-only fallback; it is the copy that refuses. The move flag
    // picks the title.
    ASSERT_TRUE(target.open(dir.file("T.DAT")).ok());
    o = vkr::copyGames(src, {1}, target, true);
    EXPECT_EQ(o.error.number, vkr::GameErrReadOnly);
    EXPECT_EQ(o.message.title, "Move Games");
    target.close();
    EXPECT_EQ(vkrtest::readAll(dir.file("T.DAT")), before);
}

TEST(GameMaintenance, RemoveQuestions)
{
    const struct {
        int count;
        bool move;
        const char* text;
        const char* title;
    } cases[] = {
        {3, false, "Are you SURE you want to DELETE 3 games?  Once deleted, they cannot be recovered.", "DELETE Games"},
        {1, true, "Are you SURE you want to MOVE 1 game?  Once moved, it cannot be recovered.", "MOVE Games"},
        {1, false, "Are you SURE you want to DELETE 1 game?  Once deleted, it cannot be recovered.", "DELETE Games"},
        {2, true, "Are you SURE you want to MOVE 2 games?  Once moved, they cannot be recovered.", "MOVE Games"},
    };
    for (const auto& c : cases) {
        const vkr::MessageText q = vkr::removeQuestion(c.count, c.move);
        EXPECT_EQ(q.text, c.text);
        EXPECT_EQ(q.title, c.title);
        EXPECT_EQ(q.buttons, vkr::MessageButtons::YesNo);
        EXPECT_EQ(q.icon, vkr::MessageIcon::Question);
    }
}

TEST(GameMaintenance, RebuildKeepsTheOtherGamesInOrder)
{
    TempDir dir;
    const auto games = fiveGames();
    const std::string path = dir.file("GAMEFILE.DAT");
    vkrtest::writeGames(path, games);
    // As long as the three games kept below: were the new ones appended to it instead of replacing
    // it, the result would have six records.
    vkrtest::writeAll(dir.file("GAMEFIL~.TMP"), std::string(3 * GameRecord::Size, 'x')); // left over
    GameFile f;
    ASSERT_TRUE(f.open(path).ok());
    // The list names the games to keep, so games 2 and 4 are removed.
    const vkr::GameOutcome o = vkr::rebuildGameFile(f, {1, 3, 5}, false);
    EXPECT_TRUE(o.ok) << o.message.text;
    EXPECT_TRUE(f.isOpen());
    // The file on disk has been replaced by another one, and the handle must show the new games
    // under the old path.
    EXPECT_EQ(f.path(), path);
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(vkr::readGameListLines(f)[1], vkr::GameListLine(games[2]));
    EXPECT_EQ(vkrtest::readAll(path),
              vkrtest::gameBytes(games[0]) + vkrtest::gameBytes(games[2]) + vkrtest::gameBytes(games[4]));
    EXPECT_FALSE(std::filesystem::exists(dir.file("GAMEFIL~.TMP")));

    // Everything removed leaves an empty game file.
    EXPECT_TRUE(vkr::rebuildGameFile(f, {}, true).ok);
    EXPECT_EQ(f.count(), 0);
}

TEST(GameMaintenance, FailedRebuildLosesNoGame)
{
    TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    vkrtest::writeGames(path, fiveGames());
    const std::string before = vkrtest::readAll(path);
    GameFile f;
    ASSERT_TRUE(f.open(path).ok());

    // The temporary file fills the disk half way.
    vkr::GameOutcome o;
    {
        // Two of the four games fit into the temporary file and the third fails, before the rename
        // that would touch the game file.
        FileSizeLimit limit(2 * GameRecord::Size);
        o = vkr::rebuildGameFile(f, {1, 2, 3, 4}, false);
    }
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.error.number, EFBIG);
    EXPECT_EQ(o.message.title, "DELETE Games");
    EXPECT_NE(o.message.text.find("the file is unchanged"), std::string::npos);
    EXPECT_TRUE(f.isOpen());
    EXPECT_EQ(f.count(), 5);
    EXPECT_EQ(vkrtest::readAll(path), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("GAMEFIL~.TMP")));

    // The temporary file cannot be made; a file open for reading only is refused.
    vkrtest::GameFileSeam seam;
    seam.failing[dir.file("GAMEFIL~.TMP")] = EACCES;
    EXPECT_EQ(vkr::rebuildGameFile(f, {1}, true).error.number, EACCES);
    seam.failing.clear();
    seam.readOnly.insert(path);
    // The handle in use so far was opened for writing; opening again makes the read-only entry
    // take effect.
    ASSERT_TRUE(f.open(path).ok());
    o = vkr::rebuildGameFile(f, {1}, true);
    EXPECT_EQ(o.error.number, vkr::GameErrReadOnly);
    EXPECT_EQ(o.message.title, "MOVE Games");
    EXPECT_EQ(vkrtest::readAll(path), before);
    EXPECT_EQ(f.count(), 5);
}

TEST(GameMaintenance, CaptionChanges)
{
    TempDir dir;
    const std::string path = dir.file("G.DAT");
    auto games = fiveGames();
    games[1].setCaption("Old"); // NUL-padded as the game leaves it
    vkrtest::writeGames(path, games);
    GameFile f;
    ASSERT_TRUE(f.open(path).ok());

    EXPECT_EQ(vkr::captionPrompt(games[1]).text, "Enter the new description for V02 2 @ HOM 0.");
    EXPECT_EQ(vkr::captionPrompt(games[1]).title, "Edit Caption");
    EXPECT_EQ(vkr::captionEditText(games[1]), "Old");

    const std::string s45 = "123456789012345678901234567890123456789012345";
    // A caption holds 40 characters: the 45 digits are cut to 40, and Short is filled up with 35
    // blanks. An empty answer leaves the caption alone, so the last case expects the text stored
    // by the case before it; their order matters.
    const struct {
        std::string answer;
        std::string stored;
    } cases[] = {{s45, s45.substr(0, 40)}, {"Short", "Short" + std::string(35, ' ')}, {"", ""}};
    for (const auto& c : cases) {
        const vkr::GameOutcome o = vkr::changeCaption(f, 2, c.answer);
        EXPECT_TRUE(o.ok);
        EXPECT_TRUE(o.message.text.empty());
        const GameRecord now = f.read(2);
        EXPECT_EQ(now.Caption(), c.stored.empty() ? "Short" + std::string(35, ' ') : c.stored);
        // Nothing but the caption changed.
        GameRecord expect = games[1];
        // Takes the caption from the file, so the comparison covers the remaining fields.
        expect.setCaption(now.Caption());
        EXPECT_EQ(now, expect);
    }

    vkrtest::GameFileSeam seam;
    seam.readOnly.insert(path);
    ASSERT_TRUE(f.open(path).ok());
    const std::string before = vkrtest::readAll(path);
    vkr::GameOutcome o = vkr::changeCaption(f, 1, "New");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message.text, "The game file is open for read only. To get write access to the file, close Brevix, "
                              "close VESK or any other application using the game file, and restart Brevix.");
    EXPECT_EQ(o.message.title, "Cannot Update Game File");
    EXPECT_EQ(vkrtest::readAll(path), before);
    // A game that is not there: the general failure with its number.
    seam.readOnly.clear();
    // Opened for writing again; otherwise the call would be refused as read-only. The file has
    // five games, so game 9 does not exist.
    ASSERT_TRUE(f.open(path).ok());
    o = vkr::changeCaption(f, 9, "New");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message.text.rfind("An error occurred while updating the game file:\r\n\r\n", 0), 0u);
    EXPECT_NE(o.message.text.find(", RC= "), std::string::npos);
}

TEST(GameMaintenance, NameRepair)
{
    // Blanks go from both ends and NULs fill the field to its old length: the 14 characters around
    // Van Dyke become 8 of name and 6 NULs. Blanks and NULs inside the name stay. The texts with a
    // NUL inside are built with explicit lengths, because a plain literal would stop at it.
    const struct {
        std::string field;
        std::string want;
    } cases[] = {
        {"Smith" + std::string(10, ' '), "Smith" + std::string(10, '\0')},
        {"Smith" + std::string(10, '\0'), "Smith" + std::string(10, '\0')},
        {std::string(15, ' '), std::string(15, '\0')},
        {"  Van Dyke    ", "Van Dyke" + std::string(6, '\0')},
        {std::string("Ab\0c  ", 6) + std::string(7, ' '), std::string("Ab\0c", 4) + std::string(9, '\0')},
        {std::string("Ab\0 ", 4), std::string("Ab\0\0", 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vkr::repairNameField(c.field), c.want);

    TempDir dir;
    GameFile shown;
    EXPECT_EQ(vkr::fixGameFileNames("", "", shown).message.text,
              "No league is open. Open a league to repair the names in its game file.");

    GameRecord g = vkrtest::makeGame(4);
    // line and p are copies, so the changed player has to be put back into the line and the line
    // into the game.
    auto line = g.VisitorPlayers(19);
    auto p = line.Player();
    p.setLastName("Smith          ");
    p.setFirstName(" Al          ");
    line.setPlayer(p);
    g.setVisitorPlayers(19, line);
    vkrtest::writeGames(dir.file("GAMEFILE.DAT"), {vkrtest::makeGame(3), g});
    // Works through the window's own handle when it shows the league's file.
    ASSERT_TRUE(shown.open(dir.file("GAMEFILE.DAT")).ok());
    const vkr::GameOutcome o = vkr::fixGameFileNames(vkr::leagueGameFilePath(dir.path()), "", shown);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.message.text, "Finished");
    EXPECT_EQ(o.message.icon, vkr::MessageIcon::None);
    const GameRecord fixed = shown.read(2);
    EXPECT_EQ(fixed.VisitorPlayers(19).Player().LastName(), "Smith" + std::string(10, '\0'));
    EXPECT_EQ(fixed.VisitorPlayers(19).Player().FirstName(), "Al" + std::string(11, '\0'));
    // The same repair applied in memory gives the expected record; nothing else in it may differ.
    GameRecord expect = g;
    vkr::repairGameNames(expect);
    EXPECT_EQ(fixed, expect);
    // With shown closed, the next repair has to open the league file itself and meets the
    // read-only entry.
    shown.close();

    // A league file that may only be read: its error, not "Finished".
    vkrtest::GameFileSeam seam;
    seam.readOnly.insert(dir.file("GAMEFILE.DAT"));
    vkrtest::writeGames(dir.file("GAMEFILE.DAT"), {g});
    const vkr::GameOutcome ro = vkr::fixGameFileNames(vkr::leagueGameFilePath(dir.path()), "", shown);
    EXPECT_FALSE(ro.ok);
    EXPECT_EQ(ro.message.title, "Cannot Update Game File");
    EXPECT_EQ(vkrtest::readAll(dir.file("GAMEFILE.DAT")), vkrtest::gameBytes(g));
    EXPECT_FALSE(shown.isOpen());

    // A league without a game file gets an empty one.
    TempDir other;
    EXPECT_TRUE(vkr::fixGameFileNames(vkr::leagueGameFilePath(other.path()), "", shown).ok);
    EXPECT_TRUE(std::filesystem::exists(other.file("GAMEFILE.DAT")));
}

TEST(GameMaintenance, AKillAtAnyStepOfARemovalLeavesTheOldOrTheNewGameFile)
{
    TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    const auto games = fiveGames();
    vkrtest::writeGames(path, games);
    const std::string before = vkrtest::readAll(path);
    const std::string after = vkrtest::gameBytes(games[1]) + vkrtest::gameBytes(games[3]);
    const auto prepare = [&] { vkrtest::writeGames(path, games); };
    // Throws when the removal fails, so that a run which did nothing is not taken for one that
    // left the old file intact.
    const auto command = [&] {
        GameFile f;
        if (!f.open(path).ok() || !vkr::rebuildGameFile(f, {2, 4}, false).ok)
            throw std::runtime_error("not removed");
    };
    const int steps = vkrtest::crashAtEveryStep(
        prepare, command,
        [&](int) {
            // Read before the file is opened, since opening recovers the folder: these are the
            // bytes the kill left behind.
            const std::string now = vkrtest::readAll(path);
            EXPECT_TRUE(now == before || now == after) << now.size() << " bytes";
            GameFile f;
            EXPECT_TRUE(f.open(path).ok());
        });
    // The temporary file written and flushed, then renamed over the game
    // file: the loop above was killed at each of those steps, the rename too.
    EXPECT_GE(steps, 3);
    // The steps of an undisturbed run; equal counts mean the loop above reached the last one.
    const auto taken = vkrtest::fileStepsOf(prepare, command);
    EXPECT_EQ(steps, static_cast<int>(taken.size()));
    // A single rename puts the new games in place, which is why no mixture of old and new can be
    // seen.
    EXPECT_EQ(vkrtest::countSteps(taken, vkr::io::Step::Rename, "GAMEFILE.DAT"), 1);
}

// A power cut at any step of a removal (what was not flushed lost) leaves the
// old game file or the new one, the new one once the removal returned; with
// any single flush dropped, some cut does not.
TEST(GameMaintenance, APowerCutAtAnyStepOfARemovalLeavesTheOldOrTheNewGameFile)
{
    TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    const auto games = fiveGames();
    const auto prepare = [&] { vkrtest::writeGames(path, games); };
    prepare();
    const std::string before = vkrtest::readAll(path);
    const std::string after = vkrtest::gameBytes(games[1]) + vkrtest::gameBytes(games[3]);
    const auto command = [&] {
        GameFile f;
        if (!f.open(path).ok() || !vkr::rebuildGameFile(f, {2, 4}, false).ok)
            throw std::runtime_error("not removed");
    };
    // Unlike in the kill test, the file is opened first, closed again by the inner block and then
    // read: after a power cut, the state that counts is the one after recovery.
    const auto check = [&](const vkrtest::CutAt& at) {
        {
            // Opening the file recovers its folder first.
            GameFile f;
            EXPECT_TRUE(f.open(path).ok());
        }
        EXPECT_FALSE(vkr::journalWaits(dir.path())) << "the next change would be refused";
        const std::string now = vkrtest::readAll(path);
        // Once the removal has returned, the old games are no longer accepted: a finished removal
        // has to be on disk.
        if (at.afterEnd)
            EXPECT_TRUE(now == after) << now.size() << " bytes";
        else
            EXPECT_TRUE(now == before || now == after) << now.size() << " bytes";
    };
    const int steps = vkrtest::powerCutAt({dir.path()}, prepare, command, check);
    EXPECT_EQ(steps, static_cast<int>(vkrtest::fileStepsOf(prepare, command).size()));
    // One file: every flush is needed (see wholeFileSetFlushesNotNeeded in
    // LeaguePowerCut.h).
    vkrtest::expectEveryFlushNeeded({dir.path()}, prepare, command, check, {});
}
