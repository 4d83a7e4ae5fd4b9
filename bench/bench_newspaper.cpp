// The newspaper box scores of every game of a 1,300-game file (about 27 MB):
// the text, the HTML page and the web user control, each game read from the
// open game file as the box-score window reads it, beside a raw read of the
// same bytes and beside that read plus a raw write of as many bytes as the
// texts hold.
#include "RatioReporter.h"
#include "RawRead.h"
#include "BenchGameFile.h"

#include "boxscore/GameFile.h"
#include "boxscore/NewspaperMarkup.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Games = 1300;

vkrbench::BenchGameFile* bench = nullptr;

// "BothOptions": one goal per line and expanded statistics.
vkr::BoxScoreOptions newspaperOptions(bool bothOptions)
{
    vkr::BoxScoreOptions options;
    options.oneGoalPerLine = bothOptions;
    options.expandedStats = bothOptions;
    return options;
}

// Every game of the file built by fn; the bytes built per second.
template <class Build>
void everyGame(benchmark::State& state, bool bothOptions, Build fn)
{
    const vkr::BoxScoreOptions options = newspaperOptions(bothOptions);
    const vkr::HTMLStyleSet styles;
    std::size_t bytes = 0;
    for (auto _ : state)
        vkrbench::forEveryGame(bench->games(), [&](const vkr::GameRecord& g) {
            const std::string text = fn(g, options, styles);
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        });
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_RawRead_GameFile(benchmark::State& state) { vkrbench::rawReadLoop(state, bench->games()); }

std::string text(const vkr::GameRecord& g, const vkr::BoxScoreOptions& o, const vkr::HTMLStyleSet&)
{
    return vkr::CreateNewspaperSummary(g, o).text;
}
std::string page(const vkr::GameRecord& g, const vkr::BoxScoreOptions& o, const vkr::HTMLStyleSet& s)
{
    return vkr::CreateNewspaperSummaryHTML(g, o, s).text;
}
std::string webControl(const vkr::GameRecord& g, const vkr::BoxScoreOptions& o, const vkr::HTMLStyleSet& s)
{
    return vkr::CreateNewspaperSummaryASCX(g, o, s, "TERO_12_005").text;
}

// The game file read and as many bytes as fn's texts hold written beside it.
template <class Build>
void readWrite(benchmark::State& state, bool bothOptions, Build fn)
{
    const vkr::BoxScoreOptions options = newspaperOptions(bothOptions);
    const vkr::HTMLStyleSet styles;
    const std::size_t bytes = vkrbench::textBytesOfEveryGame(
        bench->games(), [&](const vkr::GameRecord& g) { return fn(g, options, styles); });
    vkrbench::readGamesWriteText(state, *bench, bytes);
}

void BM_NewspaperText(benchmark::State& state) { everyGame(state, false, text); }
void BM_NewspaperTextBothOptions(benchmark::State& state) { everyGame(state, true, text); }
void BM_NewspaperHTML(benchmark::State& state) { everyGame(state, false, page); }
void BM_NewspaperHTMLBothOptions(benchmark::State& state) { everyGame(state, true, page); }
void BM_NewspaperWebControl(benchmark::State& state) { everyGame(state, false, webControl); }
void BM_ReadWrite_Text(benchmark::State& state) { readWrite(state, false, text); }
void BM_ReadWrite_TextBothOptions(benchmark::State& state) { readWrite(state, true, text); }
void BM_ReadWrite_HTML(benchmark::State& state) { readWrite(state, false, page); }
void BM_ReadWrite_HTMLBothOptions(benchmark::State& state) { readWrite(state, true, page); }
void BM_ReadWrite_WebControl(benchmark::State& state) { readWrite(state, false, webControl); }

BENCHMARK(BM_RawRead_GameFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_TextBothOptions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_HTML)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_HTMLBothOptions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWrite_WebControl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewspaperText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewspaperTextBothOptions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewspaperHTML)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewspaperHTMLBothOptions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewspaperWebControl)->Unit(benchmark::kMicrosecond);

constexpr vkrbench::RatioPair Ratios[] = {
    {"BM_NewspaperText", "BM_ReadWrite_Text"},
    {"BM_NewspaperTextBothOptions", "BM_ReadWrite_TextBothOptions"},
    {"BM_NewspaperHTML", "BM_ReadWrite_HTML"},
    {"BM_NewspaperHTMLBothOptions", "BM_ReadWrite_HTMLBothOptions"},
    {"BM_NewspaperWebControl", "BM_ReadWrite_WebControl"},
    {"BM_NewspaperText", "BM_RawRead_GameFile"},
    {"BM_NewspaperHTML", "BM_RawRead_GameFile"},
};

} // namespace

int main(int argc, char** argv) { return vkrbench::runWithGameFile(argc, argv, Ratios, Games, bench); }
