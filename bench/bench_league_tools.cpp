// Sorting the player file by points within team, and releasing or zeroing
// every player, on a 100-team, 10,000-player league, each beside plain copies
// of the same bytes.

#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "common/League.h"
#include "demoleague/DemoLeague.h"
#include "mainwindow/FileSort.h"

#include <QTemporaryDir>
#include "RatioReporter.h"
#include "RawRead.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

struct BenchLeague {
    QTemporaryDir dir;
    vkr::League league;
    std::string path;

    BenchLeague() : path(dir.path().toStdString())
    {
        vkrdemo::DemoOptions o;
        o.teams = 100;
        o.playersPerTeam = 98;
        o.poolPlayers = 200;
        vkrdemo::writeDemoLeague(path, o);
        league.open(path);
    }
};

BenchLeague& bench()
{
    static std::unique_ptr<BenchLeague> b = std::make_unique<BenchLeague>();
    return *b;
}

void BM_SortPlayersByPointsWithinTeam(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(vkr::sortPlayerFiles(b.league, vkr::PlayerSort::StatsGame));
    state.counters["players"] = b.league.numPlayers();
}
BENCHMARK(BM_SortPlayersByPointsWithinTeam)->Unit(benchmark::kMillisecond);

// PLAYERV2.DAT, PLAYER.NDX and TEAMV3.DAT read and written to copies beside
// them; Arg 1 also flushes each copy to disk.
void BM_RawCopyOfThreeFiles(benchmark::State& state)
{
    BenchLeague& b = bench();
    const bool sync = state.range(0) != 0;
    std::vector<char> buf;
    for (auto _ : state)
        for (const char* name : {"/PLAYERV2.DAT", "/PLAYER.NDX", "/TEAMV3.DAT"}) {
            vkrbench::rawRead(b.path + name, buf);
            vkrbench::rawWrite(b.path + name + ".COPY", buf, sync ? 1 : 0);
        }
}
BENCHMARK(BM_RawCopyOfThreeFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReleaseAllPlayers(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(vkr::releaseAllPlayers(b.league));
}
BENCHMARK(BM_ReleaseAllPlayers)->Unit(benchmark::kMillisecond);

void BM_ZeroAllPlayerStats(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(vkr::clearAllPlayerStats(b.league));
}
BENCHMARK(BM_ZeroAllPlayerStats)->Unit(benchmark::kMillisecond);

// PLAYERV2.DAT read whole and written back over itself.
void BM_RawPlayerFileReadWrite(benchmark::State& state)
{
    vkrbench::rawReadWriteLoop(state, bench().league.playerFile().path());
}
BENCHMARK(BM_RawPlayerFileReadWrite)->Unit(benchmark::kMillisecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_SortPlayersByPointsWithinTeam", "BM_RawCopyOfThreeFiles/1"},
    {"BM_ReleaseAllPlayers", "BM_RawPlayerFileReadWrite"},
    {"BM_ZeroAllPlayerStats", "BM_RawPlayerFileReadWrite"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runBenchmarks(argc, argv, Ratios); }
