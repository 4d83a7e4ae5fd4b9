// The four statistics export writers against reading the team and player
// files' bytes once, and against that read plus a raw write of as many bytes
// as the export writes, beside it, on a league of 100 teams and 10,000
// players.
#include "BenchLeague.h"

#include "stats/StatsExport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <sys/stat.h>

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

// The team and player files read and as many bytes as the writer's export
// holds (measured by running it once, untimed) written beside them.
template <int (*Writer)(const vkr::League&, const vkr::ExportOptions&)>
void readWrite(benchmark::State& state)
{
    Writer(bench->league, vkr::ExportOptions{});
    struct stat st {};
    if (::stat(vkr::exportScratchPath(bench->path()).c_str(), &st) != 0)
        throw std::runtime_error("no export written");
    vkrbench::rawReadWriteOutLoop(state, {bench->file(vkr::leaguefile::Teams), bench->file(vkr::leaguefile::Players)},
                                  bench->file("YARDSTICK.TXT"), static_cast<std::size_t>(st.st_size));
}

void BM_ExportPlayersDelimited(benchmark::State& s) { exportAll<vkr::ExportPlayersDelimited>(s); }
void BM_ExportPlayersFixed(benchmark::State& s) { exportAll<vkr::ExportPlayersFixed>(s); }
void BM_ExportTeamsDelimited(benchmark::State& s) { exportAll<vkr::ExportTeamsDelimited>(s); }
void BM_ExportTeamsFixed(benchmark::State& s) { exportAll<vkr::ExportTeamsFixed>(s); }
void BM_ReadWrite_PlayersDelimited(benchmark::State& s) { readWrite<vkr::ExportPlayersDelimited>(s); }
void BM_ReadWrite_PlayersFixed(benchmark::State& s) { readWrite<vkr::ExportPlayersFixed>(s); }
void BM_ReadWrite_TeamsDelimited(benchmark::State& s) { readWrite<vkr::ExportTeamsDelimited>(s); }
void BM_ReadWrite_TeamsFixed(benchmark::State& s) { readWrite<vkr::ExportTeamsFixed>(s); }

BENCHMARK(BM_RawRead_TeamAndPlayerFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_PlayersDelimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_PlayersFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_TeamsDelimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_TeamsFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportPlayersDelimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportPlayersFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportTeamsDelimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportTeamsFixed)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_ExportPlayersDelimited", "BM_ReadWrite_PlayersDelimited"},
    {"BM_ExportPlayersFixed", "BM_ReadWrite_PlayersFixed"},
    {"BM_ExportTeamsDelimited", "BM_ReadWrite_TeamsDelimited"},
    {"BM_ExportTeamsFixed", "BM_ReadWrite_TeamsFixed"},
    {"BM_ExportPlayersDelimited", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportPlayersFixed", "BM_RawRead_TeamAndPlayerFiles"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runOnBenchLeague(argc, argv, Ratios); }
