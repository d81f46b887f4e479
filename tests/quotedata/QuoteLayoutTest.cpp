// SPDX-License-Identifier: GPL-3.0-or-later
// Which layout a file is read in, and how a fortune file's quotes are found.

#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    const char* name;
    std::string bytes;
    vq::QuoteLayout layout;
    // Lines that fall between two pairs belong to no quote: a fortune file's "%" lines and the
    // empty lines next to them.
    std::vector<std::pair<std::int64_t, std::int64_t>> quotes; // the lines of each quote: first, end
};

class QuoteLayoutTable : public testing::TestWithParam<LayoutCase> {};

// The lines are split from the same bytes without regard to layout, so the pairs count all lines
// of the file, separators included. Each quote is then split again and compared with its stretch
// of that list.
TEST_P(QuoteLayoutTable, DecidesTheLayoutAndFindsTheQuotes) {
    const vq::LineList lines = vq::splitLines(GetParam().bytes);
    const vq::QuoteFile file(GetParam().bytes);
    EXPECT_EQ(file.layout(), GetParam().layout);
    // A wrong count must end the test here, since the loop uses q to index the table's own list of
    // pairs.
    ASSERT_EQ(file.count(), static_cast<std::int32_t>(GetParam().quotes.size()));
    for (std::int32_t q = 0; q < file.count(); ++q) {
        const auto [first, end] = GetParam().quotes[static_cast<std::size_t>(q)];
        EXPECT_EQ(vq::splitLines(file.quote(q)), vq::LineList(lines.begin() + first, lines.begin() + end))
            << "quote " << q;
    }
}

using vq::QuoteLayout;

INSTANTIATE_TEST_SUITE_P(
    Table, QuoteLayoutTable,
    testing::Values(
        LayoutCase{"fortune_with_last_percent", "A\nB\n%\nC\n%\n", QuoteLayout::Fortune, {{0, 2}, {3, 4}}},
        LayoutCase{"fortune_without_last_percent", "A\n%\nC", QuoteLayout::Fortune, {{0, 1}, {2, 3}}},
        LayoutCase{"fortune_crlf", "A\r\nB\r\n%\r\nC\r\n", QuoteLayout::Fortune, {{0, 2}, {3, 4}}},
        LayoutCase{"fortune_cr_only", "A\rB\r%\rC\r", QuoteLayout::Fortune, {{0, 2}, {3, 4}}},
        LayoutCase{"empty_lines_inside_kept_around_dropped",
                   "\nA\n\nB\n\n%\n\nC\n\n%\n",
                   QuoteLayout::Fortune,
                   {{1, 4}, {7, 8}}},
        LayoutCase{"percent_lines_in_a_row_give_no_quote",
                   "A\n%\n%\n\n%\nB\n",
                   QuoteLayout::Fortune,
                   {{0, 1}, {5, 6}}},
        LayoutCase{"leading_percent", "%\nA\n", QuoteLayout::Fortune, {{1, 2}}},
        LayoutCase{"separators_only", "%\n%\n", QuoteLayout::Fortune, {}},
        // Read either way: a run of empty lines counts against the "%" lines.
        LayoutCase{"percent_and_an_empty_run_is_the_suite_layout",
                   "A\n%\nB\n\n\nC\n",
                   QuoteLayout::Suite,
                   {{0, 5}, {5, 6}}},
        LayoutCase{"more_percents_than_empty_runs_is_fortune",
                   "A\n\n\nB\n%\nC\n%\nD\n",
                   QuoteLayout::Fortune,
                   {{0, 4}, {5, 6}, {7, 8}}},
        LayoutCase{"one_quote_without_percent", "A\nB\n", QuoteLayout::Suite, {{0, 2}}},
        LayoutCase{"percent_with_a_space_is_text", "A\n% \n\n\nB\n", QuoteLayout::Suite, {{0, 4}, {4, 5}}},
        LayoutCase{"double_percent_is_text", "A\n%%\nB\n", QuoteLayout::Suite, {{0, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both quotes have an empty line before their text, and it is dropped before the name is made. The
// first then begins with two spaces and three dots, which name cleaning removes; the second is the
// single letter B, kept as it is.
TEST(FortuneFile, NamesComeFromEachQuotesFirstTextLine) {
    const vq::QuoteFile file(std::string_view("\n  ...Well [sic]\nsaid\n%\n\nB\n"));
    ASSERT_EQ(file.count(), 2);
    std::string names;
    for (std::int32_t q = 0; q < 2; ++q) {
        file.appendListName(names, q, q, vq::TextEncoding::Utf8);
        names += '|';
    }
    EXPECT_EQ(names, "Well (sic) [0]|B [1]|");
}

TEST(FortuneFile, QuoteNumbersBeyondTheFileHaveNoLines) {
    const vq::QuoteFile file(std::string_view("A\n%\nB\n"));
    // Quotes are numbered 0 and 1 here, so 2 is the first number past the end. The fortune layout
    // must answer it with an empty view just as the suite layout does.
    for (const std::int64_t q : {-1, 2, 3, 40000})
        EXPECT_TRUE(file.quote(q).empty()) << q;
}

} // namespace
