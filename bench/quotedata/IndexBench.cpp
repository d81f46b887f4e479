// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a quote file and splitting its lines, what every reader of one does, against reading it
// as the viewer does, finding its quotes and sorting its names for the drop-down list, on
// generated files of 33,000 and 300,000 quotes; and the same for 33,000 quotes in Greek, Cyrillic
// and CJK against as many ASCII quotes of about the same size. Then the index of the shortest
// quotes, in one walk and in pieces.

#include "bench/support/BenchWords.h"
#include "bench/support/ScriptWords.h"
#include "files/FileRead.h"
#include "nameorder/NameOrder.h"
#include "quotedata/LineEnds.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteCollection.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/QuoteIndex.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using vqbench::Random;
using vqbench::WordCount;
using vqbench::Words;

// Quotes of two to four lines of about 45 characters, two empty lines between quotes, CR LF ends;
// now and then a first line opens with punctuation, as real files do.
std::string makeQuoteFile(int quotes) {
    Random random{static_cast<std::uint64_t>(quotes)};
    std::string text;
    text.reserve(static_cast<std::size_t>(quotes) * 160);
    for (int q = 0; q < quotes; ++q) {
        const int lines = 2 + random.below(3);
        for (int l = 0; l < lines; ++l) {
            std::string line;
            if (l == 0 && random.below(10) == 0)
                line = random.below(2) ? "\"" : "...";
            const std::size_t target = 35 + static_cast<std::size_t>(random.below(21));
            while (line.size() < target) {
                std::string word = Words[random.below(WordCount)];
                if (line.empty() || line.back() == '"' || line.back() == '.')
                    word[0] = static_cast<char>(word[0] - 'a' + 'A');
                else
                    line += ' ';
                line += word;
            }
            text += line;
            text += "\r\n";
        }
        text += "\r\n\r\n";
    }
    return text;
}

// As makeQuoteFile, with each quote's lines in one of three scripts in turn, of the same lengths in
// bytes; now and then a first line opens with the script's own punctuation.
std::string makeScriptQuoteFile(int quotes) {
    Random random{static_cast<std::uint64_t>(quotes)};
    const char* const openers[] = {"\xC2\xAB", "\xE2\x80\x94 ", "\xE3\x80\x8C"}; // « — 「
    std::string text;
    text.reserve(static_cast<std::size_t>(quotes) * 160);
    for (int q = 0; q < quotes; ++q) {
        const int script = q % 3;
        const int lines = 2 + random.below(3);
        for (int l = 0; l < lines; ++l) {
            std::string line;
            if (l == 0 && random.below(10) == 0)
                line = openers[script];
            line += vqbench::scriptLine(random, script,
                                        35 + static_cast<std::size_t>(random.below(21)) - line.size());
            text += line;
            text += "\r\n";
        }
        text += "\r\n\r\n";
    }
    return text;
}

class QuoteFiles {
  public:
    QuoteFiles() {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        for (const int quotes : {33'000, 300'000}) {
            std::ofstream out(path(quotes), std::ios::binary);
            out << makeQuoteFile(quotes);
            out.close();
            // One read first, so no benchmark pays for bringing the new file into the page cache.
            benchmark::DoNotOptimize(vq::readFileBytes(path(quotes)).size());
        }
        std::ofstream(scriptsPath(), std::ios::binary) << makeScriptQuoteFile(33'000);
        benchmark::DoNotOptimize(vq::readFileBytes(scriptsPath()).size());
    }
    std::string scriptsPath() const { return dir_.path().toStdString() + "/scripts-33000.txt"; }
    std::string path(std::int64_t quotes) const {
        return dir_.path().toStdString() + "/quotes-" + std::to_string(quotes) + ".txt";
    }

  private:
    QTemporaryDir dir_;
};

const QuoteFiles& files() {
    static const QuoteFiles instance;
    return instance;
}

void ReadAndSplit(benchmark::State& state) {
    const std::string path = files().path(state.range(0));
    for (auto _ : state) {
        const vq::BigString text = vq::detail::readWholeFile<vq::BigString>(path);
        std::size_t lines = 0;
        vq::detail::forEachLine(text, [&](const char*, const char*) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
}

// Both sizes sort their names in one go, as the viewer does within its budget for them.
void ReadIndexAndSortNames(benchmark::State& state) {
    const std::string path = files().path(state.range(0));
    for (auto _ : state) {
        const vq::QuoteCollection book(path, vq::readQuoteFile(path), vq::TextEncoding::Utf8);
        const std::vector<std::uint32_t> order =
            vq::listOrder(vq::QuoteCollectionNames(book), vq::TextEncoding::Utf8);
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["bytes"] = static_cast<double>(vq::readFileBytes(path).size());
}

// The same for the file of Greek, Cyrillic and CJK quotes.
void ReadIndexAndSortScriptNames(benchmark::State& state) {
    for (auto _ : state) {
        const vq::QuoteCollection book(files().scriptsPath(), vq::readQuoteFile(files().scriptsPath()),
                                       vq::TextEncoding::Utf8);
        const std::vector<std::uint32_t> order =
            vq::listOrder(vq::QuoteCollectionNames(book), vq::TextEncoding::Utf8);
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["bytes"] = static_cast<double>(vq::readFileBytes(files().scriptsPath()).size());
}

// The two steps of the second benchmark on their own, to see where its time goes.
void IndexOnly(benchmark::State& state) {
    const vq::BigString text = vq::detail::readWholeFile<vq::BigString>(files().path(state.range(0)));
    for (auto _ : state) {
        const vq::QuoteFile file(text);
        benchmark::DoNotOptimize(file.count());
    }
}

void SortNamesOnly(benchmark::State& state) {
    const std::string path = files().path(state.range(0));
    const vq::QuoteCollection book(path, vq::readQuoteFile(path), vq::TextEncoding::Utf8);
    for (auto _ : state) {
        const std::vector<std::uint32_t> order =
            vq::listOrder(vq::QuoteCollectionNames(book), vq::TextEncoding::Utf8);
        benchmark::DoNotOptimize(order.data());
    }
}

// 32 MB of the shortest quotes there are (the most lines a file can hold), CR LF, LF alone and
// fortune: their index in one walk over the lines (argument 0) against the index in pieces.
void IndexShortestQuotes(benchmark::State& state) {
    const char* const units[] = {"a\r\n\r\n\r\n", "a\n\n\n", "a\n%\n"};
    const std::string unit = units[state.range(0)];
    std::string text;
    text.reserve(std::size_t{32} << 20);
    while (text.size() + unit.size() <= text.capacity())
        text += unit;
    for (auto _ : state) {
        const vq::QuoteIndex index =
            state.range(1) == 0 ? vq::indexQuotesInPieces(text, SIZE_MAX) : vq::indexQuotes(text);
        benchmark::DoNotOptimize(index.starts.size());
    }
}

BENCHMARK(ReadAndSplit)->Arg(33'000)->Arg(300'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadIndexAndSortNames)->Arg(33'000)->Arg(300'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadIndexAndSortScriptNames)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexOnly)->Arg(33'000)->Arg(300'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortNamesOnly)->Arg(33'000)->Arg(300'000)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexShortestQuotes)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    files(); // made before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
