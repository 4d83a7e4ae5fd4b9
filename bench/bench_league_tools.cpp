// Sorting the player file by points within team, and releasing or zeroing
// every player, on a 100-team, 10,000-player league, each beside plain copies
// of the same bytes.

#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "common/League.h"
#include "demoleague/DemoLeague.h"
#include "mainwindow/FileSort.h"

#include <QTemporaryDir>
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

// Writes buf to path whole; with sync, flushed to disk as the sort's new
// files are.
void rawWrite(const std::string& path, const std::vector<char>& buf, bool sync)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    std::size_t done = 0;
    while (done < buf.size()) {
        const ssize_t w = ::write(fd, buf.data() + done, buf.size() - done);
        if (w <= 0)
            break;
        done += static_cast<std::size_t>(w);
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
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
            rawWrite(b.path + name + ".COPY", buf, sync);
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

} // namespace

BENCHMARK_MAIN();
