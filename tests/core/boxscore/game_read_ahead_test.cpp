#include "GameFixtures.h"

#include "boxscore/GameReadAhead.h"

#include <gtest/gtest.h>

#include <filesystem>

using vkr::GameFile;
using vkr::GameReadAhead;
using vkrtest::gameBytes;

namespace {

std::vector<vkr::GameRecord> games(int n)
{
    std::vector<vkr::GameRecord> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(vkrtest::makeGame(static_cast<std::uint32_t>(i)));
    return g;
}

} // namespace

// Runs longer than one read, gaps, single games, the last game and a game
// asked for twice: every one is the record GameFile::read gives.
TEST(GameReadAhead, GivesEachWantedGameAsAPlainReadDoes)
{
    vkrtest::TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    const auto all = games(80);
    vkrtest::writeGames(path, all);
    GameFile f;
    ASSERT_TRUE(f.open(path).ok());

    std::vector<int> wanted;
    for (int n = 1; n <= 40; ++n)
        wanted.push_back(n);
    for (int n : {42, 44, 45, 46, 60, 61, 80})
        wanted.push_back(n);
    GameReadAhead ahead(f, wanted);
    for (int n : wanted) {
        ASSERT_EQ(gameBytes(ahead.read(n)), gameBytes(all[static_cast<std::size_t>(n - 1)])) << "game " << n;
        ASSERT_EQ(gameBytes(ahead.read(n)), gameBytes(all[static_cast<std::size_t>(n - 1)])) << "game " << n << " again";
    }
}

// A file cut short while the batch runs: the games still there are given,
// and the first one gone fails alone, with the words of a plain read.
TEST(GameReadAhead, AGameCutFromTheFileFailsAloneAfterTheGamesBeforeIt)
{
    vkrtest::TempDir dir;
    const std::string path = dir.file("GAMEFILE.DAT");
    const auto all = games(10);
    vkrtest::writeGames(path, all);
    GameFile f;
    ASSERT_TRUE(f.open(path).ok());
    const std::vector<int> wanted{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    GameReadAhead ahead(f, wanted);
    EXPECT_EQ(gameBytes(ahead.read(1)), gameBytes(all[0]));

    // Games 2 to 10 are already read ahead; cut the file and start over.
    std::filesystem::resize_file(path, 6 * GameFile::RecordLength);
    GameReadAhead afterCut(f, wanted);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(gameBytes(afterCut.read(n)), gameBytes(all[static_cast<std::size_t>(n - 1)])) << "game " << n;
    std::string plain, ahead7;
    try {
        (void)f.read(7);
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
