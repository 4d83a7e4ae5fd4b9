// Reading the league's records against reading the same files' bytes once.
//
// At start-up a league of 100 teams and 10,000 players is generated in a
// temporary directory. Each record benchmark is printed again at the end
// beside its raw-read baseline; that ratio is the figure that matters.
#include "BenchLeague.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using vkrbench::bench;
using vkrbench::BM_RawRead_TeamAndPlayerFiles;
using vkrbench::rawRead;

void BM_ReadEveryTeamAndPlayer(benchmark::State& state)
{
    for (auto _ : state) {
        int sum = 0;
        bench->league.forEachTeam([&](int, const vkr::TeamRecord& t) { sum += t.Division()[0]; });
        bench->league.forEachPlayer([&](int, const vkr::PlayerRecord& p) { sum += p.Skating(); });
        benchmark::DoNotOptimize(sum);
    }
}

void BM_RawRead_PlayerFile(benchmark::State& state)
{
    std::vector<char> players;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawRead(bench->file(vkr::leaguefile::Players), players));
}

// One read per record, as code that calls readPlayer in a loop does.
void BM_ReadEveryPlayerOneByOne(benchmark::State& state)
{
    const int last = bench->league.numPlayers() + 1;
    for (auto _ : state) {
        int sum = 0;
        for (int n = 2; n <= last; ++n)
            sum += bench->league.readPlayer(n).Skating();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_FindRosterByPlayerScan(benchmark::State& state)
{
    std::vector<int> roster;
    for (auto _ : state) {
        roster.clear();
        bench->league.forEachPlayer([&](int n, const vkr::PlayerRecord& p) {
            if (p.TeamCode() == bench->code)
                roster.push_back(n);
        });
        benchmark::DoNotOptimize(roster.data());
    }
    state.counters["roster"] = static_cast<double>(roster.size());
}

void BM_RawRead_IndexFile(benchmark::State& state)
{
    std::vector<char> index;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawRead(bench->file(vkr::leaguefile::Index), index));
}

// The index mirrors every player's team code in 10-byte records.
void BM_FindRosterByIndexScan(benchmark::State& state)
{
    std::vector<int> roster;
    std::vector<vkr::PlayerIndexRecord> index(static_cast<std::size_t>(bench->league.numPlayers()));
    for (auto _ : state) {
        roster.clear();
        bench->league.indexFile().readRecords(2, std::span<vkr::PlayerIndexRecord>(index));
        for (std::size_t i = 0; i < index.size(); ++i)
            if (index[i].TeamCode() == bench->code)
                roster.push_back(static_cast<int>(i) + 2);
        benchmark::DoNotOptimize(roster.data());
    }
    state.counters["roster"] = static_cast<double>(roster.size());
}

BENCHMARK(BM_RawRead_TeamAndPlayerFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEveryTeamAndPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRead_PlayerFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEveryPlayerOneByOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindRosterByPlayerScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRead_IndexFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindRosterByIndexScan)->Unit(benchmark::kMicrosecond);

// Each record benchmark and the raw read of the files it reads.
constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_ReadEveryTeamAndPlayer", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_FindRosterByPlayerScan", "BM_RawRead_PlayerFile"},
    {"BM_ReadEveryPlayerOneByOne", "BM_RawRead_PlayerFile"},
    {"BM_FindRosterByIndexScan", "BM_RawRead_IndexFile"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runOnBenchLeague(argc, argv, Ratios); }
