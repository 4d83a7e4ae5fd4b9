// The usage report over one full roster, the alignment tree over every team
// (built, then saved) and the roster manager's two sides, each beside a
// plain read of the bytes it reads, on a 100-team, 10,000-player league.

#include "admin/Alignment.h"
#include "admin/RosterMoves.h"
#include "admin/UsageReport.h"
#include "common/League.h"
#include "common/PlayerReader.h"
#include "demoleague/DemoLeague.h"

#include <QTemporaryDir>
#include "RatioReporter.h"
#include "RawRead.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Teams = 100;
constexpr int PlayersPerTeam = 98;

struct BenchLeague {
    QTemporaryDir dir;
    vkr::League league;
    std::vector<vkr::UsageRosterRow> roster;

    BenchLeague()
    {
        const std::string path = dir.path().toStdString();
        vkrdemo::DemoOptions o;
        o.teams = Teams;
        o.playersPerTeam = PlayersPerTeam;
        o.poolPlayers = 200;
        vkrdemo::writeDemoLeague(path, o);
        league.open(path);
        for (int i = 0; i < PlayersPerTeam; ++i)
            roster.push_back({2 + 50 * PlayersPerTeam + i, "Player " + std::to_string(i)});
    }
};

BenchLeague& bench()
{
    static std::unique_ptr<BenchLeague> b = std::make_unique<BenchLeague>();
    return *b;
}

void BM_CalcUsage(benchmark::State& state)
{
    BenchLeague& b = bench();
    const vkr::UsageInputs in{"41", "60", "82", false, "1.00"};
    const vkr::PlayerReader read = vkr::playerReader(b.league);
    for (auto _ : state) {
        auto rows = vkr::CalcUsage(read, b.roster, in);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(b.roster.size());
}
BENCHMARK(BM_CalcUsage)->Unit(benchmark::kMicrosecond);

// The roster's player records read as one block of bytes: the floor under
// BM_CalcUsage, which reads them one by one as the roster orders them.
void BM_RawRosterRead(benchmark::State& state)
{
    BenchLeague& b = bench();
    std::vector<std::uint8_t> buf(PlayersPerTeam * vkr::PlayerRecord::Size);
    for (auto _ : state) {
        b.league.playerFile().readRange(b.roster.front().recNo, PlayersPerTeam, buf);
        benchmark::DoNotOptimize(buf.data());
    }
}
BENCHMARK(BM_RawRosterRead)->Unit(benchmark::kMicrosecond);

void BM_BuildAlignmentTree(benchmark::State& state)
{
    BenchLeague& b = bench();
    const vkr::LeagueRecord rec = b.league.readLeague();
    for (auto _ : state) {
        auto tree = vkr::Alignment::build(rec, b.league);
        benchmark::DoNotOptimize(tree.teamRecNos().data());
    }
}
BENCHMARK(BM_BuildAlignmentTree)->Unit(benchmark::kMicrosecond);

// Saving reads and writes every team record: against the team file read
// and written back whole.
void BM_SaveAlignment(benchmark::State& state)
{
    BenchLeague& b = bench();
    vkr::LeagueRecord rec = b.league.readLeague();
    const auto tree = vkr::Alignment::build(rec, b.league);
    for (auto _ : state)
        vkr::SaveAlignment(tree, rec, b.league);
}
BENCHMARK(BM_SaveAlignment)->Unit(benchmark::kMicrosecond);

void BM_RawTeamFileRead(benchmark::State& state)
{
    vkrbench::rawReadLoop(state, bench().league.teamFile().path());
}
BENCHMARK(BM_RawTeamFileRead)->Unit(benchmark::kMicrosecond);

void BM_RawTeamFileReadWrite(benchmark::State& state)
{
    vkrbench::rawReadWriteLoop(state, bench().league.teamFile().path());
}
BENCHMARK(BM_RawTeamFileReadWrite)->Unit(benchmark::kMicrosecond);

// Opening the roster manager lists side 1's team and the pool: two passes
// over the player file.
void BM_LoadRosterList(benchmark::State& state)
{
    BenchLeague& b = bench();
    for (auto _ : state) {
        auto team = vkr::loadRosterSide(b.league, Teams / 2 + 2);
        auto pool = vkr::loadRosterSide(b.league, 0);
        benchmark::DoNotOptimize(team.rows.data());
        benchmark::DoNotOptimize(pool.rows.data());
    }
}
BENCHMARK(BM_LoadRosterList)->Unit(benchmark::kMicrosecond);

void BM_RawPlayerFileRead(benchmark::State& state)
{
    vkrbench::rawReadLoop(state, bench().league.playerFile().path());
}
BENCHMARK(BM_RawPlayerFileRead)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_CalcUsage", "BM_RawRosterRead"},
    {"BM_BuildAlignmentTree", "BM_RawTeamFileRead"},
    {"BM_SaveAlignment", "BM_RawTeamFileReadWrite"},
    {"BM_LoadRosterList", "BM_RawPlayerFileRead"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runBenchmarks(argc, argv, Ratios); }
