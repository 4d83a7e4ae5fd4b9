// Rerate All Players with every rating group ticked, on the 10,000-player
// league, beside one raw read and write of the player file.

#include "BenchLeague.h"

#include "common/LeagueDir.h"
#include "player/RerateAll.h"

namespace {

void BM_RerateAllPlayers(benchmark::State& state)
{
    const vkr::RatingChoices all{true, true, true, true, true, true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(vkr::rerateAllPlayers(vkrbench::bench->league, all));
    state.counters["players"] = vkrbench::bench->league.numPlayers();
}

// PLAYERV2.DAT read whole and written back over itself.
void BM_RawReadWrite_PlayerFile(benchmark::State& state)
{
    vkrbench::rawReadWriteLoop(state, vkrbench::bench->file(vkr::leaguefile::Players));
}

// The same bytes replaced with the flushes a crash-safe replace makes.
void BM_RawDurableReplace_PlayerFile(benchmark::State& state)
{
    vkrbench::rawDurableReplaceLoop(state, vkrbench::bench->file(vkr::leaguefile::Players));
}

BENCHMARK(BM_RawReadWrite_PlayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDurableReplace_PlayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RerateAllPlayers)->Unit(benchmark::kMillisecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_RerateAllPlayers", "BM_RawReadWrite_PlayerFile"},
    {"BM_RerateAllPlayers", "BM_RawDurableReplace_PlayerFile"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runOnBenchLeague(argc, argv, Ratios); }
