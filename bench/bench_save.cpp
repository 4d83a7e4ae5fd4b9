// Saving the newspaper HTML box scores of every game of a 1,300-game file
// (about 27 MB) as the box-score window saves them: each game read and built,
// its target planned and the page written, by home team (each team's file
// replaced once, then appended to) and one file per game, beside a raw read
// of the game file plus a raw write of the pages' bytes to one file in the
// same folder (a save into an empty folder flushes nothing, nor does that).
#include "BenchGameFile.h"
#include "RatioReporter.h"
#include "RawRead.h"
#include "demoleague/DemoLeague.h"

#include "boxscore/GameFile.h"
#include "boxscore/SaveBuild.h"
#include "boxscore/SaveOptions.h"
#include "boxscore/SavePlan.h"
#include "boxscore/SavedText.h"
#include "common/Cp1252.h"
#include "common/Settings.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int Games = 1300;

struct BenchGames {
    QTemporaryDir dir;
    QTemporaryDir settings;
    BenchGames()
    {
        if (!dir.isValid() || !settings.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        vkrdemo::DemoOptions o;
        o.savedGames = Games;
        vkrdemo::writeDemoLeague(path(), o);
        QDir().mkpath(out());
    }
    std::string path() const { return dir.path().toStdString(); }
    std::string games() const { return path() + "/GAMEFILE.DAT"; }
    QString out() const { return dir.path() + "/out"; }
};

BenchGames* bench = nullptr;

// The HTML newspaper builder as the save options pick it.
vkr::SaveBuilder htmlBuilder()
{
    const vkr::Settings brevix(QStringLiteral("Brevix"));
    vkr::SaveBuildChoice choice;
    choice.kind = 2;
    choice.format = vkr::HtmlFormat;
    return vkr::saveBuilderFor(choice, brevix);
}

void saveEveryGame(benchmark::State& state, vkr::SaveFileMode mode)
{
    const vkr::SaveBuilder build = htmlBuilder();
    vkr::SaveNaming naming;
    naming.mode = mode;
    naming.folder = bench->out();
    naming.extension = "htm";
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Each save starts in an empty folder, as a first save does.
        state.PauseTiming();
        QDir(bench->out()).removeRecursively();
        QDir().mkpath(bench->out());
        state.ResumeTiming();
        vkr::GameFile f;
        if (!f.open(bench->games()).ok())
            throw std::runtime_error("cannot open the game file");
        vkr::SavePlanner planner(naming, false);
        // Counted once, as the window lists the games once (a count is a stat).
        for (int n = 1, games = f.count(); n <= games; ++n) {
            const vkr::BuiltWebControl built = build(f.read(n));
            const std::string text = built.box.text + "\r\n";
            vkr::writeSavedText(planner.next(vkr::fromCp1252(built.box.matchup)), text);
            bytes += text.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_RawRead_GameFile(benchmark::State& state) { vkrbench::rawReadLoop(state, bench->games()); }

// The game file read and the pages' bytes (each with its CR LF) written to
// one file in the output folder.
void BM_ReadWrite_Pages(benchmark::State& state)
{
    const vkr::SaveBuilder build = htmlBuilder();
    const std::size_t bytes = vkrbench::textBytesOfEveryGame(
        bench->games(), [&](const vkr::GameRecord& g) { return build(g).box.text + "\r\n"; });
    vkrbench::rawReadWriteOutLoop(state, {bench->games()}, bench->out().toStdString() + "/yardstick.htm", bytes);
}
void BM_SaveHTMLByHomeTeam(benchmark::State& state) { saveEveryGame(state, vkr::SaveFileMode::ByHome); }
void BM_SaveHTMLPerGame(benchmark::State& state) { saveEveryGame(state, vkr::SaveFileMode::PerGame); }

BENCHMARK(BM_RawRead_GameFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_Pages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHTMLByHomeTeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHTMLPerGame)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_SaveHTMLByHomeTeam", "BM_ReadWrite_Pages"},
    {"BM_SaveHTMLPerGame", "BM_ReadWrite_Pages"},
    {"BM_SaveHTMLByHomeTeam", "BM_RawRead_GameFile"},
    {"BM_SaveHTMLPerGame", "BM_RawRead_GameFile"},
};

} // namespace

int main(int argc, char** argv)
{
    return vkrbench::runBenchmarks(argc, argv, Ratios, [] {
        auto games = std::make_unique<BenchGames>();
        bench = games.get();
        std::printf("game file: %d games in %s\n", Games, bench->games().c_str());
        return games;
    });
}
