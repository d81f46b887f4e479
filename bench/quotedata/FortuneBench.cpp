// SPDX-License-Identifier: GPL-3.0-or-later
// Opening Debian's fortune collections, all files one after the other in one file (about 15,000
// quotes), against opening the same quotes written in the suite's own layout, side by side: reading,
// indexing and sorting the names, as the viewer opens a file. The fortune file must take at most
// 1.2 times as long. Needs Debian's `fortunes` package; exits with 1 when the target is missed.

#include "bench/support/BestTimes.h"
#include "nameorder/NameOrder.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteCollection.h"
#include "quotedata/QuoteFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

std::string fortunePath, suitePath;

void open(benchmark::State& state, const std::string& path) {
    std::int32_t quotes = 0;
    for (auto _ : state) {
        const vq::QuoteCollection book(path, vq::readQuoteFile(path), vq::TextEncoding::Utf8);
        const std::vector<std::uint32_t> order =
            vq::listOrder(vq::QuoteCollectionNames(book), vq::TextEncoding::Utf8);
        benchmark::DoNotOptimize(order.data());
        quotes = book.count();
    }
    state.counters["quotes"] = quotes;
}

void OpenFortuneCollection(benchmark::State& state) {
    open(state, fortunePath);
}
void OpenSameQuotesInSuiteLayout(benchmark::State& state) {
    open(state, suitePath);
}
BENCHMARK(OpenFortuneCollection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenSameQuotesInSuiteLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every fortune file of the folder, one after the other.
std::string fortuneCollection(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), {});
        if (!text.empty() && text.back() != '\n')
            text += '\n';
    }
    return text;
}

// The same quotes in the suite's layout: each quote's lines, runs of empty lines inside it made
// single so it stays one quote, then two empty lines.
std::string inSuiteLayout(const std::string& fortunes) {
    const vq::QuoteFile file{std::string_view(fortunes)};
    if (file.layout() != vq::QuoteLayout::Fortune)
        throw std::runtime_error("the collection does not read as a fortune file");
    std::string text;
    for (std::int32_t q = 0; q < file.count(); ++q) {
        bool lastEmpty = false;
        for (const std::string& line : vq::splitLines(file.quote(q))) {
            if (line.empty() && lastEmpty)
                continue;
            lastEmpty = line.empty();
            text.append(line);
            text += '\n';
        }
        text += "\n\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const fs::path folder = "/usr/share/games/fortunes";
    if (!fs::is_directory(folder)) {
        std::printf("Debian's fortunes package is not installed: nothing to measure\n");
        return 0;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    fortunePath = dir.filePath("fortunes").toStdString();
    suitePath = dir.filePath("fortunes.txt").toStdString();
    const std::string fortunes = fortuneCollection(folder);
    const std::string suite = inSuiteLayout(fortunes);
    std::ofstream(fortunePath, std::ios::binary) << fortunes;
    std::ofstream(suitePath, std::ios::binary) << suite;
    std::printf("fortune collection: %.1f MB; in the suite's layout: %.1f MB\n",
                static_cast<double>(fortunes.size()) / 1e6, static_cast<double>(suite.size()) / 1e6);

    vqbench::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto fortune = reporter.seconds.find("OpenFortuneCollection");
    const auto own = reporter.seconds.find("OpenSameQuotesInSuiteLayout");
    if (fortune == reporter.seconds.end() || own == reporter.seconds.end())
        return 0; // filtered out: nothing to compare
    const double ratio = fortune->second / own->second;
    std::printf("fortune file %.2f ms, suite layout %.2f ms: ratio %.2f (target <= 1.2): %s\n",
                fortune->second * 1e3, own->second * 1e3, ratio, ratio <= 1.2 ? "met" : "MISSED");
    return ratio <= 1.2 ? 0 : 1;
}
