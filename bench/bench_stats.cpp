// The statistics window's pages, each built as the window builds it (the
// records read, the table made), beside reading the team and player files'
// bytes once, on a league of 100 teams and 10,000 players.
#include "BenchLeague.h"

#include "stats/Standings.h"
#include "stats/TeamLeaders.h"
#include "stats/TeamStats.h"

#include <benchmark/benchmark.h>

namespace {

using vkrbench::bench;
using vkrbench::BM_RawRead_TeamAndPlayerFiles;

// Copies each team record with its number into a new vector on every call, so a benchmark calling
// it inside its loop times the gathering along with the table building.
std::vector<vkr::NumberedTeam> teams()
{
    std::vector<vkr::NumberedTeam> out;
    bench->league.forEachTeam([&](int n, const vkr::TeamRecord& t) { out.push_back({n, t}); });
    return out;
}

void BM_Standings(benchmark::State& state)
{
    const auto kind = static_cast<vkr::StandingsKind>(state.range(0));
    // Read before the loop, so this one record stays outside the measured time.
    const vkr::LeagueRecord league = bench->league.readLeague();
    for (auto _ : state) {
        vkr::StandingsBuild b = vkr::buildStandings(kind, league, teams());
        // Keeps the optimizer from treating the finished table as unused and dropping the work
        // being timed.
        benchmark::DoNotOptimize(b.table.rows.data());
    }
}

void BM_TeamLeaders(benchmark::State& state)
{
    for (auto _ : state) {
        vkr::ReportTable t = vkr::buildTeamLeaders(teams());
        benchmark::DoNotOptimize(t.rows.data());
    }
}

void BM_TeamStatistics(benchmark::State& state)
{
    for (auto _ : state) {
        vkr::TeamStatsBuild b = vkr::buildTeamStats(vkr::teamPlayers(bench->league, bench->code), bench->code, true);
        benchmark::DoNotOptimize(b.table.rows.data());
    }
}

BENCHMARK(BM_RawRead_TeamAndPlayerFiles)->Unit(benchmark::kMicrosecond);
// Registers four runs, BM_Standings/0 to BM_Standings/3; each argument reaches the function as
// state.range(0) and is cast to the standings kind.
BENCHMARK(BM_Standings)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamLeaders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamStatistics)->Unit(benchmark::kMicrosecond);

// Pairs each page with the raw read it is measured against. The strings must equal the registered
// names, argument suffix included, so widening the range above needs an entry here too.
constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_Standings/0", "BM_RawRead_TeamAndPlayerFiles"}, {"BM_Standings/1", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_Standings/2", "BM_RawRead_TeamAndPlayerFiles"}, {"BM_Standings/3", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_TeamLeaders", "BM_RawRead_TeamAndPlayerFiles"}, {"BM_TeamStatistics", "BM_RawRead_TeamAndPlayerFiles"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runOnBenchLeague(argc, argv, Ratios); }
