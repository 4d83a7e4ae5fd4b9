// The four statistics export writers against reading the team and player
// files' bytes once, on a league of 100 teams and 10,000 players.
#include "RatioReporter.h"
#include "RawRead.h"
#include "demoleague/DemoLeague.h"

#include "common/League.h"
#include "common/LeagueDir.h"
#include "stats/StatsExport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

struct BenchLeague {
    QTemporaryDir dir;
    vkr::League league;

    BenchLeague()
    {
        if (!dir.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        vkrdemo::DemoOptions o;
        o.teams = 100;
        o.playersPerTeam = 95;
        o.poolPlayers = 500;
        vkrdemo::writeDemoLeague(path(), o);
        league.open(path());
    }
    std::string path() const { return dir.path().toStdString(); }
    std::string file(const char* name) const { return path() + "/" + name; }
};

BenchLeague* bench = nullptr;

void BM_RawRead_TeamAndPlayerFiles(benchmark::State& state)
{
    std::vector<char> teams, players;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vkrbench::rawRead(bench->file(vkr::leaguefile::Teams), teams));
        benchmark::DoNotOptimize(vkrbench::rawRead(bench->file(vkr::leaguefile::Players), players));
    }
}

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

const std::vector<std::pair<const char*, const char*>> Ratios = {
    {"BM_ExportPlayersDelimited", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportPlayersFixed", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportTeamsDelimited", "BM_RawRead_TeamAndPlayerFiles"},
    {"BM_ExportTeamsFixed", "BM_RawRead_TeamAndPlayerFiles"},
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto league = std::make_unique<BenchLeague>();
    bench = league.get();
    std::printf("league: %d teams, %d players in %s\n", bench->league.numTeams(), bench->league.numPlayers(),
                bench->path().c_str());
    vkrbench::RatioReporter reporter(Ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
