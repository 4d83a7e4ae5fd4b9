// The four statistics export writers against reading the team and player
// files' bytes once, on a league of 100 teams and 10,000 players.
#include "BenchLeague.h"

#include "stats/StatsExport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

using vkrbench::bench;
using vkrbench::BM_RawRead_TeamAndPlayerFiles;

template <int (*Writer)(const vkr::League&, const vkr::ExportOptions&)>
void exportAll(benchmark::State& state)
{
    vkr::ExportOptions o;  // every player, headers, game-league statistics
    int count = 0;
    for (auto _ : state)
        count = Writer(bench->league, o);
    state.counters["lines"] = count;
}

void BM_ExportPlayersDelimited(benchmark::State& s) { exportAll<vkr::ExportPlayersDelimited>(s); }
void BM_ExportPlayersFixed(benchmark::State& s) { exportAll<vkr::ExportPlayersFixed>(s); }
void BM_ExportTeamsDelimited(benchmark::State& s) { exportAll<vkr::ExportTeamsDelimited>(s); }
void BM_ExportTeamsFixed(benchmark::State& s) { exportAll<vkr::ExportTeamsFixed>(s); }

BENCHMARK(BM_RawRead_TeamAndPlayerFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportPlayersDelimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportPlayersFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportTeamsDelimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportTeamsFixed)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_ExportPlayersDelimited", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportPlayersFixed", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportTeamsDelimited", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportTeamsFixed", "BM_RawRead_TeamAndPlayerFiles"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runOnBenchLeague(argc, argv, Ratios); }
