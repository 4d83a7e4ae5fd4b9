/*
 * Builds the game list's text and walks a game file in blocks. readGameListLines runs
 * forEachGameBlock over the file and turns each record into a line with GameListLine, which puts
 * the caption after GameScorePart's text.
 */
#include "GameList.h"

#include "common/NumberText.h"

namespace vkr {

std::string GameScorePart(const GameRecord& game)
{
    return game.VisitorTeam().code3() + withLeadingBlank(game.VisitorGoals()) + " @ " + game.HomeTeam().code3()
           + withLeadingBlank(game.HomeGoals());
}

std::string GameListLine(const GameRecord& game)
{
    std::string line = GameScorePart(game);
    // Resizing without this test would cut a longer score part.
    if (line.size() < ScorePartWidth)
        line.resize(ScorePartWidth, ' ');
    return line + "   " + game.Caption();
}

} // namespace vkr

#include "GameFile.h"

#include <algorithm>

namespace vkr {

void forEachGameBlock(const GameFile& file, const std::function<void(int first, std::span<const GameRecord> games)>& fn)
{
    constexpr int Block = 32; // about 650 KB a read
    const int count = file.count();
    std::vector<GameRecord> buf(static_cast<std::size_t>(std::min(count, Block)));
    for (int first = 1; first <= count; first += Block) {
        // The last block may be short: 70 games are read from 1, 33 and 65, with 32, 32 and 6
        // games.
        const auto n = static_cast<std::size_t>(std::min(Block, count - first + 1));
        const std::span<GameRecord> games(buf.data(), n);
        file.readGames(first, games);
        // The next read overwrites the buffer, so fn must copy what it wants to keep.
        fn(first, games);
    }
}

std::vector<std::string> readGameListLines(const GameFile& file)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(file.count()));
    forEachGameBlock(file, [&](int, std::span<const GameRecord> games) {
        for (const GameRecord& g : games)
            lines.push_back(GameListLine(g));
    });
    return lines;
}

} // namespace vkr
