// Saving the newspaper HTML box scores of every game of a 1,300-game file
// (about 27 MB) as the box-score window saves them: each game read and built,
// its target planned and the page written, by home team (each team's file
// replaced once, then appended to) and one file per game, beside a raw read
// of the game file plus a raw write of the pages' bytes to one file in the
// same folder (a save into an empty folder flushes nothing, nor does that).
// One file per game makes hundreds of files, so it also stands beside the
// same read plus the same bytes written as that many new files; and the
// pages built without being written show what the builders alone cost.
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

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <vector>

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
        vkr::SavePlanner planner(naming, false);
        vkr::SavedTextWriter writer;
        vkrbench::forEveryGame(bench->games(), [&](const vkr::GameRecord& g) {
            vkr::BuiltWebControl built = build(g);
            std::string text = std::move(built.box.text) + "\r\n";
            bytes += text.size();
            writer.add(planner.next(vkr::fromCp1252(built.box.matchup)), std::move(text));
        });
        writer.finish();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_RawRead_GameFile(benchmark::State& state) { vkrbench::rawReadLoop(state, bench->games()); }

// Every game read and its page built, nothing written.
void BM_BuildPagesOnly(benchmark::State& state)
{
    const vkr::SaveBuilder build = htmlBuilder();
    for (auto _ : state)
        vkrbench::forEveryGame(bench->games(), [&](const vkr::GameRecord& g) {
            benchmark::DoNotOptimize(build(g).box.text.size());
        });
}

// The bytes of each file a save by game makes, in the order they are first
// written (games of the same two teams share a file), counted once.
std::vector<std::size_t> perGameFileBytes()
{
    const vkr::SaveBuilder build = htmlBuilder();
    vkr::GameFile f;
    if (!f.open(bench->games()).ok())
        throw std::runtime_error("cannot open the game file");
    std::map<std::string, std::size_t> fileOf;
    std::vector<std::size_t> sizes;
    for (int n = 1; n <= f.count(); ++n) {
        const vkr::BuiltWebControl built = build(f.read(n));
        const auto [it, fresh] = fileOf.try_emplace(built.box.matchup, sizes.size());
        if (fresh)
            sizes.push_back(0);
        sizes[it->second] += built.box.text.size() + 2;
    }
    return sizes;
}

// The game file read and the pages' bytes written as the same number of new
// files of the same sizes in an emptied output folder.
void BM_ReadWrite_PerGameFiles(benchmark::State& state)
{
    const std::vector<std::size_t> sizes = perGameFileBytes();
    std::size_t most = 0;
    for (std::size_t s : sizes)
        most = std::max(most, s);
    const std::vector<char> bytes(most, 'x');
    std::vector<char> in;
    const std::string out = bench->out().toStdString() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        QDir(bench->out()).removeRecursively();
        QDir().mkpath(bench->out());
        state.ResumeTiming();
        vkrbench::rawRead(bench->games(), in);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string path = out + std::to_string(i) + ".htm";
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, bytes.data(), sizes[i]) != static_cast<ssize_t>(sizes[i]))
                throw std::runtime_error("cannot write " + path);
            ::close(fd);
        }
    }
    state.counters["files"] = static_cast<double>(sizes.size());
}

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
BENCHMARK(BM_ReadWrite_PerGameFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPagesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHTMLByHomeTeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHTMLPerGame)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_SaveHTMLByHomeTeam", "BM_ReadWrite_Pages"},
    {"BM_SaveHTMLPerGame", "BM_ReadWrite_Pages"},
    {"BM_SaveHTMLPerGame", "BM_ReadWrite_PerGameFiles"},
    {"BM_BuildPagesOnly", "BM_ReadWrite_Pages"},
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
