// SPDX-License-Identifier: GPL-3.0-or-later
// Where each quote of a file in the suite's layout starts and which lines it holds, and what the
// file costs to hold.

#include "quotedata/QuoteFile.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteName.h"
#include "quotedata/QuoteStarts.h"

#include <gtest/gtest.h>

#include <vector>

using vq::LineList;
using namespace std::string_view_literals;

namespace {

// The lines of quote q as the file splits them.
LineList linesOf(const vq::QuoteFile& file, std::int64_t q) {
    return vq::splitLines(file.quote(q));
}

struct IndexCase {
    const char* name;
    LineList lines;
    std::vector<std::int32_t> starts; // the first line of each quote, then the number of lines
};

class QuoteFileTable : public testing::TestWithParam<IndexCase> {};

TEST_P(QuoteFileTable, EachQuoteHoldsItsLinesUpToTheNext) {
    const LineList& lines = GetParam().lines;
    const std::vector<std::int32_t>& starts = GetParam().starts;
    const vq::QuoteFile file(vq::joinLines(lines));
    // This has to stop the test on a mismatch, because the loop below reads starts at q + 1 and
    // would run past the end if the file found more quotes than the table lists.
    ASSERT_EQ(file.count(), static_cast<std::int32_t>(starts.size()) - 1);
    for (std::int32_t q = 0; q < file.count(); ++q)
        EXPECT_EQ(linesOf(file, q), LineList(lines.begin() + starts[static_cast<std::size_t>(q)],
                                             lines.begin() + starts[static_cast<std::size_t>(q) + 1]))
            << "quote " << q;
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuoteFileTable,
    testing::Values(IndexCase{"example_of_seven_lines", {"A", "B", "", "C", "", "", "D"}, {0, 6, 7}},
                    IndexCase{"one_empty_line_keeps_one_quote", {"a", "", "b"}, {0, 3}},
                    IndexCase{"two_empty_lines_split", {"a", "", "", "b"}, {0, 3, 4}},
                    IndexCase{"three_empty_lines_split", {"a", "", "", "", "b"}, {0, 4, 5}},
                    IndexCase{"four_empty_lines_split", {"a", "", "", "", "", "b"}, {0, 5, 6}},
                    IndexCase{"leading_empty_lines", {"", "", "", "a"}, {3, 4}},
                    IndexCase{"blank_line_is_text", {"a", "", "", "  ", "b"}, {0, 3, 5}},
                    IndexCase{"empty_file", {}, {0}}, IndexCase{"only_empty_lines", {"", "", ""}, {3}}),
    [](const auto& info) { return info.param.name; });

// The first two bytes are two empty lines, so A starts at offset 2. Its five bytes end in CR LF,
// LF, CR, which is one text line and two empty ones, and put B at 7. B with three lone CRs puts C
// at 11, and the text ends at 14.
TEST(QuoteFile, QuotesStartAtTheirFirstLineWhateverTheLineEnds) {
    // LF CR is two line ends; CR LF one.
    const vq::QuoteFile file(std::string_view("\n\rA\r\n\n\rB\r\r\rC\nD"));
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(file.startOf(0), 2u);
    EXPECT_EQ(file.quote(0), "A\r\n\n\r");
    EXPECT_EQ(file.quote(1), "B\r\r\r");
    EXPECT_EQ(file.quote(2), "C\nD");
    // The number one past the last quote is accepted here and gives the end of the text, 14, so
    // the last quote has an end to run to like the others.
    EXPECT_EQ(file.startOf(3), file.text().size());
}

TEST(QuoteFile, NothingFromANulByteOnIsText) {
    // The sv suffix carries the full length of the literal. Built from a plain const char*, the
    // view would already stop at the NUL, and the bytes after it, with a would-be third quote C,
    // would never reach QuoteFile.
    const vq::QuoteFile file("A\r\n\r\n\r\nB\0\r\n\r\n\r\nC\r\n"sv);
    EXPECT_EQ(file.text(), "A\r\n\r\n\r\nB");
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.quote(1), "B");
}

TEST(QuoteFile, NumbersOutsideTheFileHaveNoLines) {
    const vq::QuoteFile file(std::string_view("\r\n\r\na\r\n\r\n\r\nb\r\n"));
    ASSERT_EQ(file.count(), 2);
    // 2 is the first number past the end, and 40000 is too large for a signed 16-bit number. Each
    // gives an empty view rather than a failure, so callers may pass a number without checking it
    // first.
    for (const std::int64_t q : {-1, 2, 3, 40000})
        EXPECT_TRUE(file.quote(q).empty()) << q;
    EXPECT_EQ(vq::QuoteFile().count(), 0);
    EXPECT_TRUE(vq::QuoteFile().quote(0).empty());
}

TEST(QuoteFile, NamesComeFromTheFirstLineWithTheNumberGiven) {
    // The dots are cleaned off the front and the square brackets turn round, which leaves the
    // number's brackets as the first ones in the name. "--" has just two characters, and cleaning
    // stops at two.
    const vq::QuoteFile file(std::string_view("...First [sic]\r\nsecond\r\n\r\n\r\n--\r\n"));
    std::string names;
    // The first number picks the quote in this file, the second is the one printed. The name is
    // added after what the string already holds, which is why both names can be gathered in one
    // string.
    file.appendListName(names, 0, 0, vq::TextEncoding::Utf8);
    names += '|';
    file.appendListName(names, 1, 40, vq::TextEncoding::Utf8); // a number from a larger book
    EXPECT_EQ(names, "First (sic) [0]|-- [40]");
}

// Quote 33,004 lies past 32,767, so a number squeezed into 16 signed bits anywhere on the way to
// the lines or the name would show here.
TEST(QuoteFile, HoldsFilesBeyondThirtyThreeThousandQuotes) {
    LineList lines;
    for (int q = 0; q < 33'005; ++q) {
        lines.push_back("quote " + std::to_string(q));
        lines.emplace_back();
        lines.emplace_back();
    }
    const vq::QuoteFile file(vq::joinLines(lines));
    ASSERT_EQ(file.count(), 33'005);
    EXPECT_EQ(linesOf(file, 33'004), (LineList{"quote 33004", "", ""}));
    std::string name;
    file.appendListName(name, 33'004, 33'004, vq::TextEncoding::Utf8);
    EXPECT_EQ(name, "quote 33004 [33004]");
}

TEST(QuoteFile, TheShortestQuotesCostAboutTwoBytesEachBesideTheText) {
    std::string text;
    for (int q = 0; q < 100'000; ++q)
        text += "a\n\n\n";
    // The braces matter: with round brackets this line would declare a function taking a
    // string_view named text, not a file.
    const vq::QuoteFile file{std::string_view(text)};
    ASSERT_EQ(file.count(), 100'000);
    // Each quote is 4 bytes of text, so the bound is 400,000 + 300,000 bytes. Keeping a plain
    // 32-bit offset for each quote would take 400,000 bytes beside the text and fail.
    EXPECT_LE(file.heldBytes(), text.size() + 100'000 * 3);
}

TEST(QuoteStarts, ReadsBackEveryOffsetInShortAndLongBlocks) {
    // Blocks of 64: short quotes, then a block spanning more than 64 KiB, then short ones again,
    // and a last block left unfilled.
    std::vector<std::uint32_t> offsets;
    std::uint32_t at = 0;
    for (int k = 0; k < 64 * 5 + 17; ++k) {
        offsets.push_back(at);
        // Block 2, entries 128 to 191, moves on by 5,000 each time, so its last offset lies 63 *
        // 5,000 = 315,000 above its first. The other blocks move by 7, 8 or 9 and stay far below
        // 64 KiB.
        at += (k / 64 == 2) ? 5'000 : 7 + k % 3;
    }
    // This is entry 18 of the unfilled last block. The block began with short steps and passes 64
    // KiB at this very entry, so the 17 offsets already stored in it must still read back right.
    offsets.push_back(0xFFFF'FFF0u); // the greatest offset there can be
    vq::QuoteStarts starts;
    for (const std::uint32_t o : offsets)
        starts.push_back(o);
    ASSERT_EQ(starts.size(), offsets.size());
    for (std::size_t k = 0; k < offsets.size(); ++k)
        ASSERT_EQ(starts[k], offsets[k]) << k;
    starts.clear();
    EXPECT_EQ(starts.size(), 0u);
}

} // namespace
