// SPDX-License-Identifier: GPL-3.0-or-later
// One search of a generated file of 33,000 quotes (about 6 MB) for a word that about 1% of the
// quotes hold, through to the sorted list of results on screen, timed beside `grep -ciF` of the same
// word over the same file in a UTF-8 locale, with grep's count written to a file: with its output
// going to /dev/null grep stops at its first match. Target: the search at most half as long as grep.
// Then the same for a file of 33,000 Greek and Cyrillic quotes of about the same size and a Greek
// word, against `grep -ci` there. Target: at most as long as grep.
//
//   vekquote_bench_search [--keep=PATH]    (also writes the ASCII file to PATH, the other to PATH.el-ru)
// Exits with 1 when a target is missed.

#include "bench/support/BenchWords.h"
#include "bench/support/BestTimes.h"
#include "bench/support/ScriptWords.h"
#include "viewer/QuoteBook.h"
#include "viewer/SearchDialog.h"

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
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// Quotes of three or four lines of about `width` characters (line(random, quote, width)) and an author
// line, two empty lines between quotes, CR LF ends. About one quote in a hundred holds a needle
// (needle(random)) at the end of one of its lines.
template <typename Line, typename Needle>
std::string makeFile(std::uint64_t seed, const Line& line, const Needle& needle) {
    Random random{seed};
    std::string text;
    text.reserve(static_cast<std::size_t>(Quotes) * 200);
    for (int q = 0; q < Quotes; ++q) {
        const int lines = 3 + random.below(2);
        const int needleLine = random.below(100) == 0 ? random.below(lines) : -1;
        for (int l = 0; l < lines; ++l) {
            text += line(random, q, 35 + static_cast<std::size_t>(random.below(21)));
            if (l == needleLine)
                text += needle(random);
            text += "\r\n";
        }
        text += "  -- Author ";
        text += std::to_string(q % 977);
        text += "\r\n\r\n\r\n";
    }
    return text;
}

// ASCII words, the needle in varying letter case; words that begin like it make near misses common.
std::string makeQuoteFile() {
    return makeFile(
        20240611,
        [](Random& random, int, std::size_t target) {
            std::string line;
            while (line.size() < target) {
                std::string word = anyWord(random);
                if (line.empty())
                    word[0] = static_cast<char>(word[0] - 'a' + 'A');
                else
                    line += ' ';
                line += word;
            }
            return line;
        },
        [](Random& random) { return std::string(random.below(2) ? " Serendipity" : " serendipity"); });
}

// The Greek word searched for in the other file, as it is typed.
const char* const GreekNeedle = "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"; // σοφία
// The same word as the file holds it: capitalised, in small letters, and in capitals.
const char* const GreekForms[] = {"\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1", GreekNeedle,
                                  "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91"};

// Greek and Cyrillic quotes in turn, about as many bytes a line; the needle is the Greek word in
// one of its forms.
std::string makeGreekCyrillicFile() {
    return makeFile(
        20270102,
        [](Random& random, int q, std::size_t target) { return vqbench::scriptLine(random, q % 2, target); },
        [](Random& random) { return std::string(" ") + GreekForms[random.below(3)]; });
}

struct Corpus {
    std::string path;
    QuoteBook* book = nullptr;
    QString needle;
    // grep's case-blind option: -ciF on ASCII, -ci elsewhere.
    std::string grepFlags;
};
Corpus* corpus = nullptr;

// One search as the user makes it: the word in the search dialog's box, its Find button pressed,
// the results named and listed in name order.
void BM_SearchToResultList(benchmark::State& state) {
    QMenu popupMenu;
    SearchDialog dialog(*corpus->book, &popupMenu);
    dialog.findQuote();
    dialog.findChild<QLineEdit*>("SQSearch")->setText(corpus->needle);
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
    std::string argv0 = "grep", flags = corpus->grepFlags, needle = corpus->needle.toStdString();
    char* argv[] = {argv0.data(), flags.data(), needle.data(), corpus->path.data(), nullptr};
    // A UTF-8 locale, so that grep folds the case of every letter as the search does.
    std::string locale = "LC_ALL=C.UTF-8";
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 3) != "LC_" && std::string_view(*e).substr(0, 5) != "LANG=")
            env.push_back(*e);
    env.push_back(locale.data());
    env.push_back(nullptr);
    // The count goes to a file: grep stops at the first match when its output is /dev/null.
    const std::string countFile = corpus->path + ".count";
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, countFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "grep", &actions, nullptr, argv, env.data()) != 0) {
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
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--keep=", 0) == 0)
            keep = arg.substr(7);
    }
    struct Case {
        const char* what;
        std::string text;
        QString needle;
        std::string grepFlags;
        double target;
    };
    const Case cases[] = {
        {"ASCII", makeQuoteFile(), QString::fromLatin1(Needle), "-ciF", 0.5},
        {"Greek and Cyrillic", makeGreekCyrillicFile(), QString::fromUtf8(GreekNeedle), "-ci", 1.0},
    };
    int status = 0;
    for (const Case& c : cases) {
        Corpus data;
        data.path = dir.filePath(QString::fromLatin1(c.what).replace(' ', '-') + ".txt").toStdString();
        data.needle = c.needle;
        data.grepFlags = c.grepFlags;
        if (!keep.empty())
            std::ofstream(&c == cases ? keep : keep + ".el-ru", std::ios::binary) << c.text;
        std::ofstream(data.path, std::ios::binary) << c.text;
        QuoteBook book;
        book.open(data.path);
        data.book = &book;
        corpus = &data;
        std::printf("%s file: %.1f MB, %d quotes\n", c.what, static_cast<double>(c.text.size()) / 1e6,
                    book.count());

        vqbench::BestTimes reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::ifstream countFile(data.path + ".count");
        std::string grepCount;
        std::getline(countFile, grepCount);
        const auto search = reporter.seconds.find("BM_SearchToResultList");
        const auto grep = reporter.seconds.find("BM_GrepCountIgnoringCase");
        if (search == reporter.seconds.end() || grep == reporter.seconds.end())
            continue; // filtered out: nothing to compare
        const double ratio = search->second / grep->second;
        std::printf(
            "%s: search %.2f ms, grep %s %.2f ms (its count: %s lines): ratio %.2f (target <= %.1f): %s\n\n",
            c.what, search->second * 1e3, c.grepFlags.c_str(), grep->second * 1e3, grepCount.c_str(), ratio,
            c.target, ratio <= c.target ? "met" : "MISSED");
        if (ratio > c.target)
            status = 1;
    }
    benchmark::Shutdown();
    return status;
}
