// The text box scores of every game of a game file of 1,300 games (about
// 27 MB), read through the game file and built one by one, against reading
// the same bytes plainly and writing as many bytes as the texts hold.
#include "BenchGameFile.h"
#include "RatioReporter.h"
#include "RawRead.h"

#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/GameFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Games = 1300;

vkrbench::BenchGameFile* bench = nullptr;

void BM_RawRead_GameFile(benchmark::State& state)
{
    std::vector<char> buf;
    for (auto _ : state)
        benchmark::DoNotOptimize(vkrbench::rawRead(bench->games(), buf));
}

// Every game read and its box score built, as saving all games does.
void buildAll(benchmark::State& state, const vkr::BoxScoreOptions& options)
{
    std::size_t bytes = 0;
    std::vector<vkr::GameRecord> chunk(64); // a few games per read, as the windows read them
    for (auto _ : state) {
        vkr::GameFile f;
        if (!f.open(bench->games()).ok())
            throw std::runtime_error("cannot open the game file");
        bytes = 0;
        for (int first = 1; first <= f.count(); first += static_cast<int>(chunk.size())) {
            const auto n = std::min<std::size_t>(chunk.size(), static_cast<std::size_t>(f.count() - first + 1));
            f.readGames(first, std::span(chunk).first(n));
            for (std::size_t i = 0; i < n; ++i)
                bytes += vkr::CreateBoxScore(chunk[i], options).text.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

// The game file read and the texts' bytes written beside it.
void readWrite(benchmark::State& state, const vkr::BoxScoreOptions& options)
{
    const std::size_t bytes = vkrbench::textBytesOfEveryGame(
        bench->games(), [&](const vkr::GameRecord& g) { return vkr::CreateBoxScore(g, options).text; });
    vkrbench::readGamesWriteText(state, *bench, bytes);
}

const vkr::BoxScoreOptions Summary{};
const vkr::BoxScoreOptions Detailed = [] {
    vkr::BoxScoreOptions o;
    o.detailed = true;
    return o;
}();

void BM_SummaryOfEveryGame(benchmark::State& state) { buildAll(state, Summary); }
void BM_DetailedOfEveryGame(benchmark::State& state) { buildAll(state, Detailed); }
void BM_ReadWrite_Summary(benchmark::State& state) { readWrite(state, Summary); }
void BM_ReadWrite_Detailed(benchmark::State& state) { readWrite(state, Detailed); }

BENCHMARK(BM_RawRead_GameFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWrite_Summary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWrite_Detailed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryOfEveryGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedOfEveryGame)->Unit(benchmark::kMillisecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_SummaryOfEveryGame", "BM_RawRead_GameFile"},
    {"BM_SummaryOfEveryGame", "BM_ReadWrite_Summary"},
    {"BM_DetailedOfEveryGame", "BM_RawRead_GameFile"},
    {"BM_DetailedOfEveryGame", "BM_ReadWrite_Detailed"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runWithGameFile(argc, argv, Ratios, Games, bench); }
