// The newspaper box scores of every game of a 1,300-game file (about 27 MB):
// the text, the HTML page and the web user control, each game read from the
// open game file as the box-score window reads it, beside a raw read of the
// same bytes.
#include "RatioReporter.h"
#include "RawRead.h"
#include "demoleague/DemoLeague.h"

#include "boxscore/GameFile.h"
#include "boxscore/NewspaperMarkup.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int Games = 1300;

struct BenchGames {
    QTemporaryDir dir;
    BenchGames()
    {
        if (!dir.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        vkrdemo::DemoOptions o;
        o.savedGames = Games;
        vkrdemo::writeDemoLeague(path(), o);
    }
    std::string path() const { return dir.path().toStdString(); }
    std::string games() const { return path() + "/GAMEFILE.DAT"; }
};

BenchGames* bench = nullptr;

// Every game of the file built by fn; the bytes built per second.
template <class Build>
void everyGame(benchmark::State& state, Build fn)
{
    vkr::BoxScoreOptions options;
    options.oneGoalPerLine = state.range(0) != 0;
    options.expandedStats = state.range(0) != 0;
    const vkr::HTMLStyleSet styles;
    std::size_t bytes = 0;
    for (auto _ : state) {
        vkr::GameFile f;
        if (!f.open(bench->games()).ok())
            throw std::runtime_error("cannot open the game file");
        for (int n = 1; n <= f.count(); ++n) {
            const std::string text = fn(f.read(n), options, styles);
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_RawRead_GameFile(benchmark::State& state) { vkrbench::rawReadLoop(state, bench->games()); }

void BM_NewspaperText(benchmark::State& state)
{
    everyGame(state, [](const vkr::GameRecord& g, const vkr::BoxScoreOptions& o, const vkr::HTMLStyleSet&) {
        return vkr::CreateNewspaperSummary(g, o).text;
    });
}

void BM_NewspaperHTML(benchmark::State& state)
{
    everyGame(state, [](const vkr::GameRecord& g, const vkr::BoxScoreOptions& o, const vkr::HTMLStyleSet& s) {
        return vkr::CreateNewspaperSummaryHTML(g, o, s).text;
    });
}

void BM_NewspaperWebControl(benchmark::State& state)
{
    everyGame(state, [](const vkr::GameRecord& g, const vkr::BoxScoreOptions& o, const vkr::HTMLStyleSet& s) {
        return vkr::CreateNewspaperSummaryASCX(g, o, s, "TERO_12_005").text;
    });
}

BENCHMARK(BM_RawRead_GameFile)->Unit(benchmark::kMillisecond);
// Argument 1: one goal per line and expanded statistics.
BENCHMARK(BM_NewspaperText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewspaperHTML)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewspaperWebControl)->Arg(0)->Unit(benchmark::kMillisecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_NewspaperText/0", "BM_RawRead_GameFile"},
    {"BM_NewspaperText/1", "BM_RawRead_GameFile"},
    {"BM_NewspaperHTML/0", "BM_RawRead_GameFile"},
    {"BM_NewspaperHTML/1", "BM_RawRead_GameFile"},
    {"BM_NewspaperWebControl/0", "BM_RawRead_GameFile"},
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto games = std::make_unique<BenchGames>();
    bench = games.get();
    std::printf("game file: %d games in %s\n", Games, bench->games().c_str());
    vkrbench::RatioReporter reporter(Ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
