// Zipping a league and restoring it, against reading the same bytes once
// and against the zip command at level 1 and the unzip command on the same
// files in the same run.
//
// At start-up a league of 100 teams and about 10,000 players is generated in
// a temporary directory, with 400 box-score files.
#include "RatioReporter.h"
#include "RawRead.h"
#include "TenfoldLeague.h"

#include "admin/BackupFiles.h"
#include "admin/LeagueZip.h"
#include "admin/ZipRestore.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct BenchLeague {
    vkrbench::TenfoldLeague tenfold{"league"};
    std::vector<std::string> files;      // the league's data files present
    std::vector<std::string> everything; // and the box scores, as paths

    BenchLeague()
    {
        QDir(QString::fromStdString(league())).mkpath("boxscores");
        for (int g = 1; g <= 400; ++g) {
            std::ofstream out(league() + "/boxscores/game" + std::to_string(g) + ".txt", std::ios::binary);
            for (int line = 0; line < 60; ++line)
                out << "Period " << line % 3 + 1 << "  " << line * 7 % 20 << ":" << line * 13 % 60
                    << "  Goal by player " << (g * 31 + line) % 900 << ", assisted\r\n";
        }
        for (const QString& name : QDir(QString::fromStdString(league())).entryList(QDir::Files))
            if (vkr::isLeagueDataFile(name.toStdString()))
                files.push_back(name.toStdString());
        for (const std::string& f : files)
            everything.push_back(league() + "/" + f);
        for (const QString& name : QDir(QString::fromStdString(league() + "/boxscores")).entryList(QDir::Files))
            everything.push_back(league() + "/boxscores/" + name.toStdString());
    }
    std::string league() const { return tenfold.path(); }
    std::string scratch() const { return tenfold.scratch(); }
    std::string archive() const { return scratch() + "/backup.zip"; }
};

BenchLeague* bench = nullptr;

void BM_RawRead_LeagueAndBoxScores(benchmark::State& state)
{
    std::vector<char> buf;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& path : bench->everything)
            bytes += vkrbench::rawRead(path, buf);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RawRead_LeagueAndBoxScores)->Unit(benchmark::kMillisecond);

// Runs the command (looked up on the PATH) in dir, its output dropped;
// whether it ran and succeeded.
bool runCommand(const std::string& dir, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(127);
        std::freopen("/dev/null", "w", stdout);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The same files with "zip -1 -r": the data files and the box-score folder.
void BM_ZipCommand_LeagueAndBoxScores(benchmark::State& state)
{
    const std::string archive = bench->scratch() + "/command.zip";
    std::vector<std::string> args{"zip", "-1", "-r", "-q", archive};
    args.insert(args.end(), bench->files.begin(), bench->files.end());
    args.push_back("boxscores");
    for (auto _ : state) {
        ::unlink(archive.c_str()); // zip would otherwise update the last one
        if (!runCommand(bench->league(), args))
            state.SkipWithError("zip failed (is the zip package installed?)");
    }
}
BENCHMARK(BM_ZipCommand_LeagueAndBoxScores)->Unit(benchmark::kMillisecond);

void BM_Zip_LeagueAndBoxScores(benchmark::State& state)
{
    for (auto _ : state) {
        const vkr::ZipResult r = vkr::zipFiles({bench->archive(), bench->league(), bench->files, true}, {});
        if (r.code != vkr::zipcode::Success)
            state.SkipWithError(r.description.c_str());
    }
}
BENCHMARK(BM_Zip_LeagueAndBoxScores)->Unit(benchmark::kMillisecond);

void BM_Restore_LeagueAndBoxScores(benchmark::State& state)
{
    const std::string into = bench->scratch() + "/restored";
    QDir().mkpath(QString::fromStdString(into));
    vkr::zipFiles({bench->archive(), bench->league(), bench->files, true}, {});
    for (auto _ : state) {
        if (!vkr::restoreArchive(bench->archive(), into).complete())
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_Restore_LeagueAndBoxScores)->Unit(benchmark::kMillisecond);

// The program's own archive unpacked by "unzip -o" into a folder of its own.
void BM_UnzipCommand_LeagueAndBoxScores(benchmark::State& state)
{
    const std::string into = bench->scratch() + "/unzipped";
    QDir().mkpath(QString::fromStdString(into));
    vkr::zipFiles({bench->archive(), bench->league(), bench->files, true}, {});
    for (auto _ : state) {
        if (!runCommand(into, {"unzip", "-q", "-o", bench->archive()}))
            state.SkipWithError("unzip failed (is the unzip package installed?)");
    }
}
BENCHMARK(BM_UnzipCommand_LeagueAndBoxScores)->Unit(benchmark::kMillisecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_Zip_LeagueAndBoxScores", "BM_ZipCommand_LeagueAndBoxScores"},
    {"BM_Restore_LeagueAndBoxScores", "BM_UnzipCommand_LeagueAndBoxScores"},
    {"BM_Zip_LeagueAndBoxScores", "BM_RawRead_LeagueAndBoxScores"},
    {"BM_Restore_LeagueAndBoxScores", "BM_RawRead_LeagueAndBoxScores"},
};

} // namespace

int main(int argc, char** argv)
{
    return vkrbench::runBenchmarks(argc, argv, Ratios, [] {
        auto league = std::make_unique<BenchLeague>();
        bench = league.get();
        std::printf("league: %zu data files and 400 box scores in %s\n", bench->files.size(), bench->league().c_str());
        return league;
    });
}
