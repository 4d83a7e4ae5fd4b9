#pragma once
// A demo league in a temporary folder whose GAMEFILE.DAT holds a given
// number of saved games, for the benchmarks of the box-score processor.

#include "RatioReporter.h"
#include "RawRead.h"
#include "boxscore/GameFile.h"
#include "boxscore/GameReadAhead.h"
#include "demoleague/DemoLeague.h"

#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkrbench {

class BenchGameFile {
public:
    explicit BenchGameFile(int games)
    {
        if (!dir_.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        vkrdemo::DemoOptions o;
        o.savedGames = games;
        vkrdemo::writeDemoLeague(path(), o);
    }
    std::string path() const { return dir_.path().toStdString(); }
    std::string games() const { return path() + "/GAMEFILE.DAT"; }
    // A scratch file beside it.
    std::string work() const { return path() + "/WORK.DAT"; }

private:
    QTemporaryDir dir_;
};

// Every game of the file handed to fn in turn, read as the save window
// reads a batch of every game: the file opened and its games counted once
// (a count is a stat), then read ahead in runs.
template <class Fn>
void forEveryGame(const std::string& gameFile, Fn fn)
{
    vkr::GameFile f;
    if (!f.open(gameFile).ok())
        throw std::runtime_error("cannot open the game file");
    std::vector<int> numbers(static_cast<std::size_t>(f.count()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<int>(i) + 1;
    vkr::GameReadAhead games(f, numbers);
    for (int n : numbers)
        fn(games.read(n));
}

// The bytes of every game's text as build makes it (a function of one game
// returning a string), counted once, untimed, for the read-plus-write
// yardstick of that text.
template <class Build>
std::size_t textBytesOfEveryGame(const std::string& gameFile, Build build)
{
    std::size_t bytes = 0;
    forEveryGame(gameFile, [&](const vkr::GameRecord& g) { bytes += build(g).size(); });
    return bytes;
}

// The yardstick of building every game's text: the game file read raw and
// the texts' bytes written to one file beside it.
inline void readGamesWriteText(benchmark::State& state, const BenchGameFile& file, std::size_t textBytes)
{
    rawReadWriteOutLoop(state, {file.games()}, file.work(), textBytes);
}

// The main of a box-score benchmark program: the game file is made once the
// arguments are read and stays in file while the benchmarks run.
inline int runWithGameFile(int argc, char** argv, std::span<const RatioPair> ratios, int games,
                           BenchGameFile*& file)
{
    return runBenchmarks(argc, argv, ratios, [&] {
        auto made = std::make_unique<BenchGameFile>(games);
        file = made.get();
        std::printf("game file: %d games in %s\n", games, file->games().c_str());
        return made;
    });
}

} // namespace vkrbench
