#pragma once
// The console output of a benchmark program, keeping the best real time of
// every benchmark, and at the end each piece of work beside its yardstick
// (a raw read or copy of the same bytes) with the ratio of the two. With
// VKR_BENCH_TABLE naming a file, the rows are also appended to it, tab
// separated, for bench/run-all.sh to gather into one table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vkrbench {

// A benchmark's name and the name of its yardstick.
using RatioPair = std::pair<const char*, const char*>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::span<const RatioPair> ratios)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None), ratios_(ratios)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            // In microseconds whatever unit the benchmark shows.
            const double us = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e6;
            // "BM_Standings/2": the family and its arguments, as the console shows it.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty())
                name += "/" + r.run_name.args;
            auto [it, fresh] = best_.emplace(std::move(name), us);
            if (!fresh)
                it->second = std::min(it->second, us);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::FILE* table = nullptr;
        if (const char* path = std::getenv("VKR_BENCH_TABLE"); path && *path)
            table = std::fopen(path, "a");
        bool header = false;
        for (const auto& [work, raw] : ratios_) {
            const auto w = best_.find(work);
            const auto b = best_.find(raw);
            if (w == best_.end() || b == best_.end() || b->second <= 0)
                continue;
            if (!std::exchange(header, true))
                std::printf("\n%-28s %12s   %-30s %12s %8s\n", "work", "time (us)", "yardstick", "time (us)", "ratio");
            std::printf("%-28s %12.1f   %-30s %12.1f %8.2f\n", work, w->second, raw, b->second, w->second / b->second);
            if (table)
                std::fprintf(table, "%s\t%.1f\t%s\t%.1f\t%.2f\n", work, w->second, raw, b->second,
                             w->second / b->second);
        }
        if (table)
            std::fclose(table);
    }

private:
    std::span<const RatioPair> ratios_;
    std::map<std::string, double> best_;
};

// The main of a benchmark program: prepare() makes the fixture once the
// arguments are read, then every benchmark runs and the ratios follow.
template <class Prepare>
int runBenchmarks(int argc, char** argv, std::span<const RatioPair> ratios, Prepare prepare)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    [[maybe_unused]] auto fixture = prepare(); // kept until the benchmarks end
    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

// The same for programs whose fixture is made on first use.
inline int runBenchmarks(int argc, char** argv, std::span<const RatioPair> ratios)
{
    return runBenchmarks(argc, argv, ratios, [] { return 0; });
}

} // namespace vkrbench
