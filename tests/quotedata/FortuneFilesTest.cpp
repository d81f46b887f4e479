// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's fortune collections, where they are installed, read as fortune's own index tool
// `strfile` reads them: as many quotes, and the same first and last quote.

#include "popup/pick/PopupFolderQuote.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteCollection.h"
#include "quotedata/QuoteFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kFortunes = "/usr/share/games/fortunes";

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// What strfile makes of a file: its count of quotes and where each begins.
struct StrfileIndex {
    std::uint32_t count = 0;
    std::vector<std::uint32_t> offsets;
};

StrfileIndex runStrfile(const fs::path& file, const fs::path& datFile) {
    std::string program = "strfile", quiet = "-s", in = file.string(), out = datFile.string();
    char* argv[] = {program.data(), quiet.data(), in.data(), out.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "strfile", nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("strfile could not be started");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("strfile failed on " + in);
    const std::string dat = vqtest::readBytes(out);
    StrfileIndex index;
    index.count = bigEndianAt(dat, 4);
    for (std::size_t at = 24; at + 4 <= dat.size(); at += 4)
        index.offsets.push_back(bigEndianAt(dat, at));
    return index;
}

// The quote strfile's offset points at, as text: its lines up to its "%" line, without the empty
// lines around them.
std::string strfileQuote(const std::string& text, std::size_t offset) {
    std::vector<std::string> lines;
    for (std::size_t at = offset; at < text.size();) {
        const std::size_t eol = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, eol - at);
        if (line == "%")
            break;
        lines.push_back(std::move(line));
        at = eol + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string quote;
    bool started = false;
    for (const std::string& line : lines) {
        if (!started && line.empty())
            continue;
        if (started)
            quote += '\n';
        quote += line;
        started = true;
    }
    return quote;
}

std::string ourQuote(std::string_view bytes) {
    std::string quote;
    const vq::LineList lines = vq::splitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i)
        quote += (i > 0 ? "\n" : "") + lines[i];
    return quote;
}

TEST(DebianFortuneFiles, OpenWithStrfilesQuotes) {
    if (!fs::is_directory(kFortunes))
        GTEST_SKIP() << "Debian's fortunes package is not installed";
    vqtest::TempHome home;
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(kFortunes)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || entry.is_symlink() || file.extension() == ".dat")
            continue;
        SCOPED_TRACE(file.string());
        const StrfileIndex expected = runStrfile(file, home.file("index.dat"));
        const vq::QuoteFile ours = vq::readQuoteFile(file.string());
        EXPECT_EQ(ours.layout(), vq::QuoteLayout::Fortune);
        ASSERT_EQ(static_cast<std::uint32_t>(ours.count()), expected.count);
        ASSERT_GE(expected.offsets.size(), expected.count);
        const std::string text = vqtest::readBytes(file.string());
        if (expected.count > 0) {
            EXPECT_EQ(ourQuote(ours.quote(0)), strfileQuote(text, expected.offsets.front()));
            EXPECT_EQ(ourQuote(ours.quote(ours.count() - 1)),
                      strfileQuote(text, expected.offsets[expected.count - 1]));
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The whole folder as one book: as many quotes as strfile finds in all its files, and each file's
// first and last quote, numbered in the book, where strfile has them.
TEST(DebianFortuneFiles, OpenAsOneFolderWithStrfilesQuotesFileByFile) {
    if (!fs::is_directory(kFortunes))
        GTEST_SKIP() << "Debian's fortunes package is not installed";
    vqtest::TempHome home;
    const vq::QuoteCollection book = vq::readQuoteFolder(kFortunes);
    EXPECT_TRUE(book.passedOver().empty());
    std::vector<std::string> expectedNames;
    for (const auto& entry : fs::directory_iterator(kFortunes))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat")
            expectedNames.push_back(entry.path().filename().string());
    std::sort(expectedNames.begin(), expectedNames.end());
    std::vector<std::string> names;
    std::int64_t strfileTotal = 0, shippedTotal = 0;
    for (const auto& part : book.parts()) {
        SCOPED_TRACE(part.name);
        names.push_back(part.name);
        const fs::path file = kFortunes / part.name;
        // The index the package ships beside the file: its count of quotes, big-endian after the
        // version number.
        shippedTotal += bigEndianAt(vqtest::readBytes(file.string() + ".dat"), 4);
        const StrfileIndex expected = runStrfile(file, home.file("index.dat"));
        strfileTotal += expected.count;
        ASSERT_EQ(static_cast<std::uint32_t>(part.file.count()), expected.count);
        const std::string text = vqtest::readBytes(file.string());
        EXPECT_EQ(ourQuote(book.quote(part.first)), strfileQuote(text, expected.offsets.front()));
        EXPECT_EQ(ourQuote(book.quote(part.first + part.file.count() - 1)),
                  strfileQuote(text, expected.offsets[expected.count - 1]));
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(book.count(), strfileTotal);
    EXPECT_EQ(book.count(), shippedTotal);

    // The popup counts as many.
    std::size_t askedFor = 0;
    const auto choice = vq::choosePopupFolderQuote(kFortunes, [&](std::size_t n) {
        askedFor = n;
        return n - 1;
    });
    EXPECT_EQ(askedFor, static_cast<std::size_t>(strfileTotal));
    EXPECT_EQ(choice.file, (kFortunes / book.parts().back().name).string());
}

} // namespace
