// Find in the player window scans the whole player file: a search that
// matches nothing on a 10,000-player league, beside a plain read of the same
// file.

#include "common/League.h"
#include "player/PlayerSearch.h"

#include "RatioReporter.h"
#include "RawRead.h"
#include "TenfoldLeague.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct BenchLeague {
    vkrbench::TenfoldLeague files;
    vkr::League league;

    BenchLeague() { league.open(files.path()); }
};

BenchLeague& bench()
{
    static std::unique_ptr<BenchLeague> b = std::make_unique<BenchLeague>();
    return *b;
}

// Wild cards included, so the matcher does its backtracking on every key.
void BM_FindPlayerNoMatch(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state) {
        auto found = vkr::findPlayer(b.league, "Zz*q[!a-m]#", 2);
        benchmark::DoNotOptimize(found);
    }
    state.counters["players"] = b.league.numPlayers();
}
BENCHMARK(BM_FindPlayerNoMatch)->Unit(benchmark::kMicrosecond);

void BM_RawPlayerFileRead(benchmark::State& state)
{
    vkrbench::rawReadLoop(state, bench().league.playerFile().path());
}
BENCHMARK(BM_RawPlayerFileRead)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_FindPlayerNoMatch", "BM_RawPlayerFileRead"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runBenchmarks(argc, argv, Ratios); }
