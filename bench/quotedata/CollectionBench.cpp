// SPDX-License-Identifier: GPL-3.0-or-later
// Opening Debian's fortune collections as a folder, one book of many files, against opening the
// same quotes concatenated into one file (the folder's quote files in the book's order), side by
// side: reading and indexing alone, and with the names sorted as the viewer's list needs them.
// Targets: opening as the viewer does (read, index and sort the names) takes at most 1.2 times as
// long for the folder, and its peak memory while opening is at most that of the one file plus 10 per
// cent. Reading and indexing alone is shown beside it: it pays for the folder's listing and a few
// calls a file without the sort that hides them, so it is no target. Peak memory is measured in a fresh
// process for each, started from this program. Needs Debian's `fortunes` package; exits with 1 when a target
// is missed.
//
//   vekquote_bench_collection [folder] [Google Benchmark options]

#include "bench/support/BestTimes.h"
#include "nameorder/NameOrder.h"
#include "quotedata/QuoteCollection.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string folderPath, filePath;

// Sorted names, as the viewer lists them; a book whose files differ in encoding cannot be
// compared with one file of one encoding.
vq::TextEncoding namesEncoding(const vq::QuoteCollection& book) {
    const auto shared = book.commonEncoding();
    if (!shared)
        throw std::runtime_error("the folder's files are not all in one encoding");
    return *shared;
}

// Either opened as the viewer opens it: read, indexed, its encoding told (readQuoteCollection).
std::size_t open(const std::string& path, bool sortNames) {
    const vq::QuoteCollection book = vq::readQuoteCollection(path);
    if (sortNames)
        benchmark::DoNotOptimize(vq::listOrder(vq::QuoteCollectionNames(book), namesEncoding(book)).data());
    benchmark::DoNotOptimize(book.parts().data());
    return book.heldBytes();
}

std::size_t openFolder(bool sortNames) {
    return open(folderPath, sortNames);
}

std::size_t openFile(bool sortNames) {
    return open(filePath, sortNames);
}

void OpenFolder(benchmark::State& state) {
    for (auto _ : state)
        openFolder(false);
}
void OpenConcatenated(benchmark::State& state) {
    for (auto _ : state)
        openFile(false);
}
void OpenFolderAndSortNames(benchmark::State& state) {
    for (auto _ : state)
        openFolder(true);
}
void OpenConcatenatedAndSortNames(benchmark::State& state) {
    for (auto _ : state)
        openFile(true);
}
BENCHMARK(OpenFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenConcatenated)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenFolderAndSortNames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenConcatenatedAndSortNames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The folder's quote files, one after the other, each ending with a line end so that none runs
// into the next.
std::string concatenated(const std::string& folder) {
    const vq::QuoteFolder listing = vq::listQuoteFolder(folder);
    std::string text;
    for (const std::string& name : listing.names) {
        std::ifstream in(listing.pathOf(name), std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), {});
        if (!text.empty() && text.back() != '\n')
            text += '\n';
    }
    return text;
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

// In the child: the most memory opening (with the names sorted) added to what the process held
// before, in KiB, and the bytes the opened book or file says it holds.
int reportPeak(bool folder) {
    // Forget the peak of start-up (Linux 4.0 on), so that the peak is the opening's.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKiB("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    const std::size_t held = folder ? openFolder(true) : openFile(true);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld %zu %.9f\n", statusKiB("VmHWM:") - before, held, seconds);
    return 0;
}

struct Peak {
    long kib = 0;
    std::size_t held = 0;
    double seconds = 0; // the first opening's, in a process that has opened nothing before
};

Peak measurePeak(const char* which) {
    std::string self = "/proc/self/exe", flag = "--peak", kind = which;
    char* argv[] = {self.data(), flag.data(), kind.data(), folderPath.data(), filePath.data(), nullptr};
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0)
        throw std::runtime_error("the measuring process could not be started");
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Peak peak;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%ld %zu %lf", &peak.kib, &peak.held, &peak.seconds) != 3)
        throw std::runtime_error("the measuring process failed");
    return peak;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--peak") == 0) {
        folderPath = argv[3];
        filePath = argv[4];
        return reportPeak(std::strcmp(argv[2], "folder") == 0);
    }
    benchmark::Initialize(&argc, argv);
    folderPath = argc > 1 ? argv[1] : "/usr/share/games/fortunes";
    if (!fs::is_directory(folderPath)) {
        std::printf("%s is no folder (Debian's fortunes package is not installed?): nothing to measure\n",
                    folderPath.c_str());
        return 0;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    filePath = dir.filePath("concatenated").toStdString();
    const std::string text = concatenated(folderPath);
    std::ofstream(filePath, std::ios::binary) << text;
    const vq::QuoteCollection book = vq::readQuoteFolder(folderPath);
    const vq::QuoteCollection file = vq::readQuoteCollection(filePath);
    std::printf("%s: %zu files, %d quotes, %zu passed over; concatenated: %.1f MB, %d quotes\n",
                folderPath.c_str(), book.parts().size(), book.count(), book.passedOver().size(),
                static_cast<double>(text.size()) / 1e6, file.count());

    vqbench::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool met = true;
    const auto compare = [&](const char* folderRun, const char* fileRun, const char* what, bool target) {
        const auto f = reporter.seconds.find(folderRun), one = reporter.seconds.find(fileRun);
        if (f == reporter.seconds.end() || one == reporter.seconds.end())
            return; // filtered out
        const double ratio = f->second / one->second;
        std::printf("%s: folder %.2f ms, one file %.2f ms: ratio %.2f%s\n", what, f->second * 1e3,
                    one->second * 1e3, ratio,
                    !target        ? " (no target)"
                    : ratio <= 1.2 ? " (target <= 1.2): met"
                                   : " (target <= 1.2): MISSED");
        if (target)
            met = met && ratio <= 1.2;
    };
    compare("OpenFolder", "OpenConcatenated", "read and index", false);
    compare("OpenFolderAndSortNames", "OpenConcatenatedAndSortNames", "read, index and sort the names", true);

    // The first opening in a fresh process, as the viewer opens a book once: its memory is new
    // to the process, so what it costs to map is counted too. The median of several.
    // A fresh process's first opening varies by a tenth from one start to the next (a huge page
    // may have to be made free first), so the median is of enough starts to hold still.
    constexpr int Starts = 31;
    std::vector<double> folderFirst, fileFirst;
    Peak folderPeak, filePeak;
    for (int i = 0; i < Starts; ++i) {
        folderPeak = measurePeak("folder");
        filePeak = measurePeak("file");
        folderFirst.push_back(folderPeak.seconds);
        fileFirst.push_back(filePeak.seconds);
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + Starts / 2, v.end());
        return v[Starts / 2];
    };
    const double folderMedian = median(folderFirst), fileMedian = median(fileFirst);
    std::printf("first opening in a fresh process, names sorted (median of %d): folder %.2f ms, one file "
                "%.2f ms: ratio %.2f (target <= 1.2): %s\n",
                Starts, folderMedian * 1e3, fileMedian * 1e3, folderMedian / fileMedian,
                folderMedian / fileMedian <= 1.2 ? "met" : "MISSED");
    met = met && folderMedian / fileMedian <= 1.2;
    const double ratio = static_cast<double>(folderPeak.kib) / static_cast<double>(filePeak.kib);
    std::printf("peak memory opening: folder %ld KiB (holds %zu bytes), one file %ld KiB (holds %zu bytes): "
                "ratio %.2f (target <= 1.10): %s\n",
                folderPeak.kib, folderPeak.held, filePeak.kib, filePeak.held, ratio,
                ratio <= 1.1 ? "met" : "MISSED");
    met = met && ratio <= 1.1;
    return met ? 0 : 1;
}
