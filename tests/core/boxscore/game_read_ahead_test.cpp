#include "GameFixtures.h"

#include "boxscore/GameReadAhead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using vkr::GameFile;
using vkr::GameReadAhead;
using vkrtest::gameBytes;

namespace {

// A game file of count distinct games, open.
struct OpenGames {
    explicit OpenGames(int count)
    {
        for (int i = 1; i <= count; ++i)
            all.push_back(vkrtest::makeGame(static_cast<std::uint32_t>(i)));
        vkrtest::writeGames(path, all);
        if (!file.open(path).ok())
            throw std::runtime_error("cannot open " + path);
    }
    std::string bytesOf(int n) const { return gameBytes(all[static_cast<std::size_t>(n - 1)]); }

    vkrtest::TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    std::vector<vkr::GameRecord> all;
    GameFile file;
};

} // namespace

// Runs longer than one read, gaps, single games, the last game and a game
// asked for twice: every one is the record GameFile::read gives.
TEST(GameReadAhead, GivesEachWantedGameAsAPlainReadDoes)
{
    OpenGames games(80);

    std::vector<int> wanted;
    for (int n = 1; n <= 40; ++n)
        wanted.push_back(n);
    for (int n : {42, 44, 45, 46, 60, 61, 80})
        wanted.push_back(n);
    GameReadAhead ahead(games.file, wanted);
    for (int n : wanted) {
        ASSERT_EQ(gameBytes(ahead.read(n)), games.bytesOf(n)) << "game " << n;
        ASSERT_EQ(gameBytes(ahead.read(n)), games.bytesOf(n)) << "game " << n << " again";
    }
}

// A file cut short while the batch runs: the games still there are given,
// and the first one gone fails alone, with the words of a plain read.
TEST(GameReadAhead, AGameCutFromTheFileFailsAloneAfterTheGamesBeforeIt)
{
    OpenGames games(10);
    const std::vector<int> wanted{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    GameReadAhead ahead(games.file, wanted);
    EXPECT_EQ(gameBytes(ahead.read(1)), games.bytesOf(1));

    // Games 2 to 10 are already read ahead; cut the file and start over.
    std::filesystem::resize_file(games.path, 6 * GameFile::RecordLength);
    GameReadAhead afterCut(games.file, wanted);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(gameBytes(afterCut.read(n)), games.bytesOf(n)) << "game " << n;
    std::string plain, ahead7;
    try {
        (void)games.file.read(7);
    } catch (const vkr::FileError& e) {
        plain = e.what();
    }
    try {
        (void)afterCut.read(7);
    } catch (const vkr::FileError& e) {
        ahead7 = e.what();
    }
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(ahead7, plain);
}
