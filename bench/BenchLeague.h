#pragma once
// The league the record and export benchmarks work on: 100 teams and 10,000
// players generated in a temporary directory, and the main that runs the
// benchmarks and prints each beside its raw-read baseline.

#include "RatioReporter.h"
#include "RawRead.h"
#include "TenfoldLeague.h"

#include "common/League.h"
#include "common/LeagueDir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace vkrbench {

struct BenchLeague {
    TenfoldLeague files;
    vkr::League league;
    std::string code; // a team in the middle of the file

    BenchLeague()
    {
        league.open(path());
        code = league.readTeam(league.numTeams() / 2 + 2).code3();
    }
    std::string path() const { return files.path(); }
    std::string file(const char* name) const { return path() + "/" + name; }
};

// Set while the benchmarks run.
inline BenchLeague* bench = nullptr;

// The baseline of anything that reads the team and player files.
inline void BM_RawRead_TeamAndPlayerFiles(benchmark::State& state)
{
    std::vector<char> teams, players;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawRead(bench->file(vkr::leaguefile::Teams), teams));
        benchmark::DoNotOptimize(rawRead(bench->file(vkr::leaguefile::Players), players));
    }
}

// Makes the league, runs the benchmarks asked for and prints the ratios.
inline int runOnBenchLeague(int argc, char** argv, std::span<const RatioPair> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto league = std::make_unique<BenchLeague>();
    bench = league.get();
    std::printf("league: %d teams, %d players in %s\n", bench->league.numTeams(), bench->league.numPlayers(),
                bench->path().c_str());
    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    bench = nullptr;
    return 0;
}

} // namespace vkrbench
