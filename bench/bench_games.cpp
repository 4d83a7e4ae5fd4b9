// The box-score window's file work on a game file of 1,300 games (about 27 MB)
// against reading or copying the same bytes plainly.
//
// Opening lists every game; deleting one game rebuilds the file through a
// temporary file, flushed and renamed, and lists it again.
#include "BenchGameFile.h"
#include "RatioReporter.h"
#include "RawRead.h"

#include "boxscore/GameFile.h"
#include "boxscore/GameList.h"
#include "boxscore/GameMaintenance.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int Games = 1300;

vkrbench::BenchGameFile* bench = nullptr;

// The file's bytes written to another file in one go and flushed.
void rawCopy(const std::string& from, const std::string& to, std::vector<char>& buf)
{
    vkrbench::rawRead(from, buf);
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, buf.data(), buf.size()) != static_cast<ssize_t>(buf.size()) || ::fsync(fd) != 0)
        throw std::runtime_error("cannot copy to " + to);
    ::close(fd);
}

void BM_RawRead_GameFile(benchmark::State& state)
{
    std::vector<char> buf;
    for (auto _ : state)
        benchmark::DoNotOptimize(vkrbench::rawRead(bench->games(), buf));
}

void BM_OpenAndListGames(benchmark::State& state)
{
    for (auto _ : state) {
        vkr::GameFile f;
        if (!f.open(bench->games()).ok())
            throw std::runtime_error("cannot open the game file");
        const auto lines = vkr::readGameListLines(f);
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_RawCopy_GameFile(benchmark::State& state)
{
    std::vector<char> buf;
    for (auto _ : state)
        rawCopy(bench->games(), bench->path() + "/COPY.DAT", buf);
}

void BM_DeleteOneGameAndList(benchmark::State& state)
{
    std::vector<int> keep(Games - 1);
    std::iota(keep.begin(), keep.end(), 1);
    for (int& n : keep)
        n += n >= Games / 2; // every game but the middle one
    std::vector<char> buf;
    for (auto _ : state) {
        state.PauseTiming();
        rawCopy(bench->games(), bench->work(), buf);
        vkr::GameFile f;
        if (!f.open(bench->work()).ok())
            throw std::runtime_error("cannot open the work file");
        state.ResumeTiming();
        if (!vkr::rebuildGameFile(f, keep, false).ok)
            throw std::runtime_error("the rebuild failed");
        const auto lines = vkr::readGameListLines(f);
        benchmark::DoNotOptimize(lines.data());
    }
}

BENCHMARK(BM_RawRead_GameFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndListGames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCopy_GameFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteOneGameAndList)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_OpenAndListGames", "BM_RawRead_GameFile"},
    {"BM_DeleteOneGameAndList", "BM_RawCopy_GameFile"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runWithGameFile(argc, argv, Ratios, Games, bench); }
