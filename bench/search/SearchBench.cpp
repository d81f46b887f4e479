// SPDX-License-Identifier: GPL-3.0-or-later
// One search of a generated file of 33,000 quotes (about 6 MB) for a word that about 1% of the
// quotes hold, through to the sorted list of results on screen, timed beside `grep -ciF` of the same
// word over the same file. The search should take at most twice as long as grep.
//
//   vekquote_bench_search [--keep=PATH]    (also writes the generated file to PATH)
// Exits with 1 when the search is slower than twice grep.

#include "BenchWords.h"
#include "BestTimes.h"
#include "QuoteBook.h"
#include "SearchDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using vq::QuoteBook;
using vq::SearchDialog;

constexpr const char* Needle = "serendipity";
constexpr int Quotes = 33'000;

using vqbench::Random;

// Words that begin like the needle, so near misses are common.
constexpr const char* NearMisses[] = {"seren", "dip",   "serene", "dipper", "search",
                                      "seed",  "sense", "series", "serf",   "pity"};
constexpr int NearMissCount = sizeof NearMisses / sizeof NearMisses[0];

const char* anyWord(Random& random) {
    const int w = random.below(vqbench::WordCount + NearMissCount);
    return w < vqbench::WordCount ? vqbench::Words[w] : NearMisses[w - vqbench::WordCount];
}

// Quotes of three or four lines of 35 to 55 characters and an author line, two empty lines between
// quotes, CR LF ends. About one quote in a hundred holds the needle, in varying letter case; words
// that begin like it make near misses common.
std::string makeQuoteFile() {
    Random random{20240611};
    std::string text;
    text.reserve(static_cast<std::size_t>(Quotes) * 200);
    for (int q = 0; q < Quotes; ++q) {
        const int lines = 3 + random.below(2);
        const int needleLine = random.below(100) == 0 ? random.below(lines) : -1;
        for (int l = 0; l < lines; ++l) {
            std::string line;
            const std::size_t target = 35 + static_cast<std::size_t>(random.below(21));
            while (line.size() < target) {
                std::string word = anyWord(random);
                if (line.empty())
                    word[0] = static_cast<char>(word[0] - 'a' + 'A');
                else
                    line += ' ';
                line += word;
            }
            if (l == needleLine)
                line += random.below(2) ? " Serendipity" : " serendipity";
            text += line;
            text += "\r\n";
        }
        text += "  -- Author ";
        text += std::to_string(q % 977);
        text += "\r\n\r\n\r\n";
    }
    return text;
}

struct Corpus {
    std::string path;
    QuoteBook* book = nullptr;
};
Corpus* corpus = nullptr;

// One search as the user makes it: the word in the search dialog's box, its Find button pressed,
// the results named and listed in name order.
void BM_SearchToResultList(benchmark::State& state) {
    QMenu popupMenu;
    SearchDialog dialog(*corpus->book, &popupMenu);
    dialog.findQuote();
    dialog.findChild<QLineEdit*>("SQSearch")->setText(QString::fromLatin1(Needle));
    auto* find = dialog.findChild<QPushButton*>("SQFind");
    auto* results = dialog.findChild<QListView*>("MatchingQuotes");
    // The dialog on screen before the clock runs; on a real display that takes a window manager.
    QElapsedTimer waited;
    waited.start();
    while (!(dialog.windowHandle() && dialog.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    std::size_t found = 0;
    for (auto _ : state) {
        find->click();
        // What the event loop does next: the filled list is painted.
        QCoreApplication::processEvents();
        found = static_cast<std::size_t>(results->model()->rowCount());
    }
    state.counters["quotes_found"] = static_cast<double>(found);
}

void BM_GrepCountIgnoringCase(benchmark::State& state) {
    std::string argv0 = "grep", flags = "-ciF", needle = Needle;
    char* argv[] = {argv0.data(), flags.data(), needle.data(), corpus->path.data(), nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "grep", &actions, nullptr, argv, environ) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            state.SkipWithError("grep could not be started");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("grep failed");
            break;
        }
    }
}

BENCHMARK(BM_SearchToResultList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrepCountIgnoringCase)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    Corpus data;
    data.path = dir.filePath("Quotes.txt").toStdString();
    const std::string text = makeQuoteFile();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--keep=", 0) == 0)
            std::ofstream(arg.substr(7), std::ios::binary) << text;
    }
    std::ofstream(data.path, std::ios::binary) << text;
    QuoteBook book;
    book.open(data.path);
    data.book = &book;
    corpus = &data;
    std::printf("file: %.1f MB, %d quotes\n", static_cast<double>(text.size()) / 1e6, book.count());

    vqbench::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto search = reporter.seconds.find("BM_SearchToResultList");
    const auto grep = reporter.seconds.find("BM_GrepCountIgnoringCase");
    if (search == reporter.seconds.end() || grep == reporter.seconds.end())
        return 0; // filtered out: nothing to compare
    const double ratio = search->second / grep->second;
    std::printf("search %.2f ms, grep %.2f ms: ratio %.2f (target <= 2): %s\n", search->second * 1e3,
                grep->second * 1e3, ratio, ratio <= 2.0 ? "met" : "MISSED");
    return ratio <= 2.0 ? 0 : 1;
}
