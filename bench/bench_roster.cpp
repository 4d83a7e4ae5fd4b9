// Showing a team: reading its record and building its roster rows, beside a
// plain read of the whole player file, on a 100-team, 10,000-player league.

#include "common/FieldCodec.h"
#include "common/LeagueEdit.h"
#include "common/League.h"
#include "common/TextRoutines.h"
#include "demoleague/DemoLeague.h"
#include "lines/LinesGrid.h"
#include "lines/RosterBuild.h"
#include "lines/RosterCounts.h"
#include "lines/RosterMarks.h"

#include <QTemporaryDir>
#include "RatioReporter.h"
#include "RawRead.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr int Teams = 100;
constexpr int PlayersPerTeam = 98;

// The generated league plus the one team that is shown. The code is kept beside the record number
// because the roster is looked up by code, and the two must name the same team.
struct BenchLeague {
    QTemporaryDir dir;
    vkr::League league;
    // Record 51, the 50th team, since team records start at 2; its players lie near the middle of
    // the file.
    int teamRecNo = Teams / 2 + 1;
    std::string code;

    BenchLeague()
    {
        const std::string path = dir.path().toStdString();
        vkrdemo::DemoOptions o;
        o.teams = Teams;
        o.playersPerTeam = PlayersPerTeam;
        o.poolPlayers = 200;
        vkrdemo::writeDemoLeague(path, o);
        league.open(path);
        code = vkr::TrimNull(league.readTeam(teamRecNo).TeamCode());
        // Falls back to giveCodes() when the chosen team's code isn't three characters long or
        // finds no players, since an empty roster would leave little to time.
        if (code.size() != 3 || vkr::buildTeamRoster(league, code).roster.rows.empty())
            giveCodes();
    }

    // A generator that leaves codes out gets them here: team t owns the
    // t-th run of players, so every roster is full size.
    void giveCodes()
    {
        vkr::editLeague(league, [&](vkr::LeagueEdit& edit) {
            for (int t = 0; t < Teams; ++t) {
                vkr::TeamRecord team = league.readTeam(t + 2);
                // Counts through the first two letters and ends in Z, which keeps all hundred
                // codes different: team 0 gets AAZ, team 49 BXZ and team 99 DVZ.
                const std::string c = {static_cast<char>('A' + t / 26), static_cast<char>('A' + t % 26), 'Z'};
                team.setTeamCode(vkr::encodeTeamCode4(c));
                edit.writeTeam(t + 2, team);
                for (int i = 0; i < PlayersPerTeam; ++i) {
                    // Each team's run follows the last one's: team 0 owns records 2 to 99, team 1
                    // starts at 100, and team 99 ends at 9801. The 200 pool players after that
                    // aren't touched.
                    const int n = 2 + t * PlayersPerTeam + i;
                    vkr::PlayerRecord p = league.readPlayer(n);
                    p.setTeamCode(c);
                    edit.writePlayer(n, p);
                }
            }
        });
        // The code read earlier is out of date once the teams are rewritten, so it is read again
        // after the edit.
        code = vkr::TrimNull(league.readTeam(teamRecNo).TeamCode());
    }
};

BenchLeague& bench()
{
    static std::unique_ptr<BenchLeague> b = std::make_unique<BenchLeague>();
    return *b;
}

// One pass does the whole job from the files with a new grid. The lines are shown before players
// are marked, because the marking works from the grid's line slots.
void BM_ShowTeamRoster(benchmark::State& state)
{
    BenchLeague& b = bench();
    std::size_t rows = 0;
    for (auto _ : state) {
        const vkr::TeamRecord team = b.league.readTeam(b.teamRecNo);
        vkr::TeamRoster tr = vkr::buildTeamRoster(b.league, b.code);
        const vkr::RosterCounts counts = vkr::UpdateRosterCounts(tr.roster);
        vkr::LinesGrid grid;
        vkr::showTeamLines(grid, team, tr.roster);
        vkr::MarkUnassignedPlayers(tr.roster, grid.lineSlots);
        rows = tr.roster.rows.size();
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(grid);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ShowTeamRoster)->Unit(benchmark::kMicrosecond);

// The player file walked record by record and nothing else: the floor under
// BM_ShowTeamRoster.
void BM_ScanOnly(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state) {
        int n = 0;
        // Testing one byte makes the loop touch each record's data, and the count gives
        // DoNotOptimize a result to hold on to.
        b.league.forEachPlayer([&](int, const vkr::PlayerRecord& p) { n += p.bytes()[208] == 'A'; });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMicrosecond);

void BM_RawPlayerFileRead(benchmark::State& state)
{
    vkrbench::rawReadLoop(state, bench().league.playerFile().path());
}
BENCHMARK(BM_RawPlayerFileRead)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_ShowTeamRoster", "BM_RawPlayerFileRead"},
    {"BM_ScanOnly", "BM_RawPlayerFileRead"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runBenchmarks(argc, argv, Ratios); }
