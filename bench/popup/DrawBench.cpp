// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's draw of one quote from Debian's fortune collections as a folder, as it draws today
// against the same draw capped at a length of quotes (MaxLength). Target: the capped draw takes at
// most 1.1 times as long; it counts each quote's characters in the pass that counts the quotes, and
// holds no quote. Beside it, without a target, the same pair for the largest file of the folder
// alone, where the capped draw is over quotes and today's over lines. Needs Debian's `fortunes`
// package; exits with 1 when the target is missed.
//
//   vekquote_bench_popup_draw [folder] [max length] [Google Benchmark options]

#include "bench/support/BestTimes.h"
#include "popup/pick/PopupDraw.h"
#include "quotedata/QuoteFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

std::string folderPath, largestFile;
std::size_t maxLength = 160;

// The same numbers for every benchmark, so that each draws as often from each part of the folder.
void drawEach(benchmark::State& state, const std::string& path, const vq::PopupDrawRules& rules) {
    std::mt19937_64 engine(20270103);
    const vq::RandomDraw draw = [&engine](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
    };
    std::size_t shown = 0;
    for (auto _ : state)
        shown += vq::drawPopupQuote(path, rules, draw).caption.size();
    benchmark::DoNotOptimize(shown);
}

vq::PopupDrawRules capped() {
    vq::PopupDrawRules rules;
    rules.maxLength = maxLength;
    return rules;
}

void FolderToday(benchmark::State& state) {
    drawEach(state, folderPath, {});
}
void FolderCapped(benchmark::State& state) {
    drawEach(state, folderPath, capped());
}
void LargestFileToday(benchmark::State& state) {
    drawEach(state, largestFile, {});
}
void LargestFileCapped(benchmark::State& state) {
    drawEach(state, largestFile, capped());
}
BENCHMARK(FolderToday)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FolderCapped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LargestFileToday)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LargestFileCapped)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    folderPath = argc > 1 ? argv[1] : "/usr/share/games/fortunes";
    if (argc > 2)
        maxLength = std::strtoul(argv[2], nullptr, 10);
    if (!std::filesystem::is_directory(folderPath)) {
        std::printf("%s is no folder (Debian's fortunes package is not installed?): nothing to measure\n",
                    folderPath.c_str());
        return 0;
    }
    const vq::QuoteFolder listing = vq::listQuoteFolder(folderPath);
    std::uintmax_t largest = 0;
    for (const std::string& name : listing.names) {
        const std::uintmax_t size = std::filesystem::file_size(listing.pathOf(name));
        if (size > largest) {
            largest = size;
            largestFile = listing.pathOf(name);
        }
    }
    std::printf("%s: %zu files, %.1f MB; largest %s, %.1f MB; MaxLength %zu\n", folderPath.c_str(),
                listing.names.size(), static_cast<double>(listing.bytes) / 1e6, largestFile.c_str(),
                static_cast<double>(largest) / 1e6, maxLength);

    vqbench::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ratio = [&](const char* capped, const char* today, const char* what) {
        const auto c = reporter.seconds.find(capped), t = reporter.seconds.find(today);
        if (c == reporter.seconds.end() || t == reporter.seconds.end())
            return 0.0; // filtered out
        const double r = c->second / t->second;
        std::printf("%s: today %.2f ms, capped at %zu %.2f ms: ratio %.3f\n", what, t->second * 1e3,
                    maxLength, c->second * 1e3, r);
        return r;
    };
    const double folder = ratio("FolderCapped", "FolderToday", "folder");
    ratio("LargestFileCapped", "LargestFileToday", "largest file (no target)");
    const bool met = folder <= 1.1;
    std::printf("target: capped draw over the folder <= 1.1 x today's: %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
