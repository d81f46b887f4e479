// SPDX-License-Identifier: GPL-3.0-or-later
// A text indexed in pieces, whatever their size, gives exactly the starts and the layout of one walk
// over its lines: around every cut the texts hold runs of empty lines and "%" lines of each
// length, every kind of line end (a CR LF may be cut between its CR and its LF), and stretches
// where no cut can be made.

#include "quotedata/QuoteIndex.h"
#include "quotedata/QuoteStarts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> offsets(const vq::QuoteStarts& starts) {
    std::vector<std::uint32_t> all;
    for (std::size_t k = 0; k < starts.size(); ++k)
        all.push_back(starts[k]);
    return all;
}

// A small random number source of its own, so that every run makes the same texts.
struct Lcg {
    std::uint64_t state;
    std::size_t below(std::size_t n) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>(state >> 33) % n;
    }
};

// Lines drawn from those that move the walk (empty, "%", text, text that only looks like "%"),
// in runs of 1 to 5, each ended by LF, CR LF or a lone CR.
std::string mixedText(std::uint64_t seed, std::size_t lines) {
    Lcg random{seed};
    const char* const kinds[] = {"", "%", "a", "bc", "%%", "% "};
    const char* const ends[] = {"\n", "\r\n", "\r"};
    std::string text;
    while (lines > 0) {
        const char* kind = kinds[random.below(6)];
        for (std::size_t run = 1 + random.below(5); run > 0 && lines > 0; --run, --lines)
            text += std::string(kind) + ends[random.below(3)];
    }
    return text;
}

// Every run length of empty lines and of "%" lines from 0 to 6 between text lines, in the line end
// given.
std::string runsOfEveryLength(const std::string& lineEnd) {
    std::string text;
    for (int empty = 0; empty <= 6; ++empty)
        for (int percent = 0; percent <= 6; ++percent) {
            text += "q" + lineEnd;
            for (int k = 0; k < empty; ++k)
                text += lineEnd;
            for (int k = 0; k < percent; ++k)
                text += "%" + lineEnd;
        }
    return text;
}

struct PiecesCase {
    const char* name;
    std::string text;
};

class IndexInPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(IndexInPieces, GivesTheStartsAndLayoutOfOneWalkForEveryPieceSize) {
    const std::string& text = GetParam().text;
    const vq::QuoteIndex whole = vq::indexQuotesInPieces(text, SIZE_MAX);
    const std::vector<std::uint32_t> expected = offsets(whole.starts);
    std::vector<std::size_t> sizes;
    for (std::size_t size = 1; size <= std::min<std::size_t>(text.size(), 80); ++size)
        sizes.push_back(size);
    for (const std::size_t size : {text.size() / 3, text.size() / 2 + 1, text.size() + 1})
        sizes.push_back(size);
    for (const std::size_t size : sizes) {
        const vq::QuoteIndex pieces = vq::indexQuotesInPieces(text, size);
        ASSERT_EQ(pieces.layout, whole.layout) << "pieces of " << size;
        ASSERT_EQ(offsets(pieces.starts), expected) << "pieces of " << size;
    }
    EXPECT_EQ(offsets(vq::indexQuotes(text).starts), expected);
}

std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t k = 0; k < times; ++k)
        text += unit;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IndexInPieces,
    testing::Values(
        PiecesCase{"suite_crlf", repeated("Quote\r\nline\r\n\r\n\r\n", 8)},
        PiecesCase{"one_letter_quotes_crlf", repeated("a\r\n\r\n\r\n", 40)},
        PiecesCase{"one_letter_quotes_lf", repeated("a\n\n\n", 60)},
        PiecesCase{"one_letter_fortunes", repeated("a\n%\n", 60)},
        PiecesCase{"fortunes_with_empty_lines_inside", repeated("A\n\nB\n\n\nC\n%\n%\n\n", 10)},
        PiecesCase{"lone_cr", repeated("A\r%\rB\r\r\rC\r\r%\r", 10)},
        PiecesCase{"cr_lf_and_lf_cr", repeated("A\r\n\n\rB\n\r\n\r\rC\r\r\n", 10)},
        PiecesCase{"runs_of_every_length_lf", runsOfEveryLength("\n")},
        PiecesCase{"runs_of_every_length_crlf", runsOfEveryLength("\r\n")},
        PiecesCase{"runs_of_every_length_cr", runsOfEveryLength("\r")},
        // Nothing to cut after: the pieces run on to the end.
        PiecesCase{"only_empty_and_percent_lines", repeated("\n\n%\n\r\n%\r", 12)},
        PiecesCase{"one_long_line", std::string(200, 'x')},
        PiecesCase{"no_cut_but_at_the_end", std::string(90, '\n') + "a\n" + std::string(30, '\n') + "b"},
        PiecesCase{"last_line_without_end", repeated("a\n\n\n", 10) + "z"},
        PiecesCase{"long_lines_between_short_ones", repeated(std::string(37, 'y') + "\n\n\nb\n%\n", 6)},
        PiecesCase{"nul_and_byte_order_mark_are_bytes", repeated("\xEF\xBB\xBF"
                                                                 "a\n\n\n" +
                                                                     std::string(1, '\0') + "\n%\n",
                                                                 8)},
        PiecesCase{"mixed_1", mixedText(1, 300)}, PiecesCase{"mixed_2", mixedText(2, 300)},
        PiecesCase{"mixed_3", mixedText(3, 300)}, PiecesCase{"mixed_4", mixedText(4, 300)},
        PiecesCase{"empty", ""}),
    [](const testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

TEST(IndexInPieces, JoinsTablesOfLongAndShortQuotesAcrossPieces) {
    // Quotes of 3 KiB make blocks that span more than 64 KiB between stretches of short ones, so
    // that both kinds of block are joined from pieces that cut them anywhere.
    std::string text;
    for (int q = 0; q < 400; ++q)
        text += (q / 100 % 2 ? std::string(3000, 'l') : std::string("s")) + "\n\n\n";
    const vq::QuoteIndex whole = vq::indexQuotesInPieces(text, SIZE_MAX);
    ASSERT_EQ(whole.starts.size(), 400u);
    for (const std::size_t size : {1u, 7u, 500u, 4096u, 65'543u, 100'000u}) {
        const vq::QuoteIndex pieces = vq::indexQuotesInPieces(text, size);
        ASSERT_EQ(offsets(pieces.starts), offsets(whole.starts)) << "pieces of " << size;
    }
}

TEST(IndexInPieces, PiecesOfMegabytesMakeRoomForTheirStartsAndKeepThemAll) {
    // A piece makes room for its starts once it has walked its first megabyte, in mid-walk.
    const std::size_t quotes = (std::size_t{3} << 20) / 7;
    const std::string text = repeated("a\r\n\r\n\r\n", quotes);
    for (const std::size_t size : {SIZE_MAX, std::size_t{3} << 19, std::size_t{1} << 20}) {
        const vq::QuoteIndex index = vq::indexQuotesInPieces(text, size);
        ASSERT_EQ(index.layout, vq::QuoteLayout::Suite);
        ASSERT_EQ(index.starts.size(), quotes) << "pieces of " << size;
        for (std::size_t q = 0; q < quotes; ++q)
            ASSERT_EQ(index.starts[q], 7 * q) << "pieces of " << size;
    }
}

TEST(QuoteStarts, JoinsTablesInOrderWithRoomForOneMore) {
    // Tables of every length around a block's 64, some empty, one with a block of long offsets.
    std::vector<vq::QuoteStarts> parts(7);
    std::vector<std::uint32_t> expected;
    std::uint32_t at = 0;
    for (std::size_t p = 0; p < parts.size(); ++p)
        for (std::size_t k = 0; k < std::vector<std::size_t>{63, 0, 64, 1, 130, 0, 65}[p]; ++k) {
            at += p == 4 ? 2'000 : 3;
            parts[p].push_back(at);
            expected.push_back(at);
        }
    std::vector<const vq::QuoteStarts*> tables;
    for (const vq::QuoteStarts& part : parts)
        tables.push_back(&part);
    for (const std::size_t threads : {1u, 3u}) {
        vq::QuoteStarts joined = vq::QuoteStarts::joined(tables, threads);
        ASSERT_EQ(offsets(joined), expected) << threads << " threads";
        joined.push_back(at + 1);
        EXPECT_EQ(joined[expected.size()], at + 1);
        EXPECT_EQ(joined[0], expected.front());
    }
}

} // namespace
