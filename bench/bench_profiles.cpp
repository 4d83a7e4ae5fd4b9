// Team profiles on a 100-team, 9,800-player league: the export of the last
// team's profile (its record and 40 player records), the import of a profile
// into that team (the team file scanned, 40 players and the team written),
// and fatigue by position, beside a plain read of the team file.

#include "common/League.h"
#include "common/LeagueEdit.h"
#include "common/TextRoutines.h"
#include "demoleague/DemoLeague.h"
#include "lines/FatigueByPosition.h"
#include "lines/TeamProfile.h"

#include <QTemporaryDir>
#include "RatioReporter.h"
#include "RawRead.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Team records are numbered from 2, so these hundred teams occupy records 2 to 101.
constexpr int Teams = 100;
constexpr int PlayersPerTeam = 98;

struct BenchLeague {
    // Declared before the league, so on destruction the league goes first and the directory
    // holding its files is removed after it.
    QTemporaryDir dir;
    // Profile files are kept out of the league's own directory.
    QTemporaryDir files;
    vkr::League league;
    int teamRecNo = Teams + 1;  // the last team: the import scans the whole file
    std::vector<int> roster;
    std::string profilePath;

    // The order matters: the league is written before it is opened, and the roster is filled
    // before profile() builds the file that the import reads.
    BenchLeague()
    {
        const std::string path = dir.path().toStdString();
        vkrdemo::DemoOptions o;
        o.teams = Teams;
        o.playersPerTeam = PlayersPerTeam;
        vkrdemo::writeDemoLeague(path, o);
        league.open(path);
        // Takes player records 2 to 41 by number, without looking at their team code, and sets the
        // inactive value to 0 and 1 in turn: record 2 gets 0, record 3 gets 1.
        vkr::editLeague(league, [&](vkr::LeagueEdit& edit) {
            for (int i = 0; i < 40; ++i) {
                const int recNo = 2 + i;
                vkr::PlayerRecord p = league.readPlayer(recNo);
                p.setInactive(static_cast<std::uint8_t>(i % 2));
                edit.writePlayer(recNo, p);
                roster.push_back(recNo);
            }
        });
        profilePath = files.path().toStdString() + "/team.vsk";
        vkr::writeTeamProfile(profilePath, profile());
    }
    // Reads the team and league records afresh on every call, so a benchmark that calls it in its
    // loop times those reads as well.
    vkr::TeamProfileRecord profile() const
    {
        const vkr::TeamRecord team = league.readTeam(teamRecNo);
        return vkr::buildTeamProfile(league, team, vkr::TrimNull(team.TeamCode()),
                                     league.readLeague().LeagueName(), roster);
    }
};

// Builds the league on the first call and shares it from then on. Benchmarks call this ahead of
// their timed loop, so generating the league isn't measured.
BenchLeague& bench()
{
    static std::unique_ptr<BenchLeague> b = std::make_unique<BenchLeague>();
    return *b;
}

// Times building and writing together; the gap to BM_BuildProfileOnly is the cost of writing. It
// has its own file name, so the profile that the import reads stays as the constructor left it.
void BM_ExportProfile(benchmark::State& state)
{
    BenchLeague& b = bench();
    const std::string path = b.files.path().toStdString() + "/export.vsk";
    for (auto _ : state)
        vkr::writeTeamProfile(path, b.profile());
}
BENCHMARK(BM_ExportProfile)->Unit(benchmark::kMicrosecond);

void BM_BuildProfileOnly(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state) {
        auto p = b.profile();
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_BuildProfileOnly)->Unit(benchmark::kMicrosecond);

// Imports the same profile on every pass, under the name of the league it was built from, and the
// callback always answers true. Any other result code is reported as an error, so a refused import
// can't pass for a fast one.
void BM_ImportProfile(benchmark::State& state)
{
    BenchLeague& b = bench();
    const std::string name = b.league.readLeague().LeagueName();
    for (auto _ : state) {
        auto r = vkr::ImportTeamProfile(b.league, b.profilePath, name, [](auto&, auto&) { return true; });
        if (r.code != vkr::ProfileImported)
            state.SkipWithError(r.errText.c_str());
    }
}
BENCHMARK(BM_ImportProfile)->Unit(benchmark::kMicrosecond);

void BM_FatigueByPosition(benchmark::State& state)
{
    BenchLeague& b = bench();
    vkr::LineSlots lineSlots;
    for (int line = 1; line <= 5; ++line)
        for (int slot = 1; slot <= 5; ++slot)
            lineSlots.set(line, slot, static_cast<std::int16_t>(2 + line * 5 + slot));
    for (auto _ : state) {
        auto totals = vkr::fatigueByPosition(lineSlots, b.league);
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_FatigueByPosition)->Unit(benchmark::kMicrosecond);

void BM_RawTeamFileRead(benchmark::State& state)
{
    vkrbench::rawReadLoop(state, bench().league.teamFile().path());
}
BENCHMARK(BM_RawTeamFileRead)->Unit(benchmark::kMicrosecond);

// The names are plain strings, so renaming a benchmark means changing them here too; the compiler
// won't notice.
constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_ExportProfile", "BM_RawTeamFileRead"},
    {"BM_BuildProfileOnly", "BM_RawTeamFileRead"},
    {"BM_ImportProfile", "BM_RawTeamFileRead"},
    {"BM_FatigueByPosition", "BM_RawTeamFileRead"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runBenchmarks(argc, argv, Ratios); }
