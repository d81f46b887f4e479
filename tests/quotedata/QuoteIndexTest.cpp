// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteIndex.h"

#include <gtest/gtest.h>

using vq::LineList;

struct IndexCase {
    const char* name;
    LineList lines;
    std::vector<std::int32_t> starts; // QuoteStart including the closing entry
};

class QuoteIndexTable : public testing::TestWithParam<IndexCase> {};

TEST_P(QuoteIndexTable, FindsWhereEachQuoteStarts) {
    const auto index = vq::buildQuoteIndex(GetParam().lines);
    EXPECT_EQ(index.QuoteStart, GetParam().starts);
    EXPECT_EQ(index.QuoteCount, static_cast<std::int32_t>(GetParam().starts.size()) - 1);
    EXPECT_EQ(index.QuoteNames.size(), static_cast<std::size_t>(index.QuoteCount));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuoteIndexTable,
    testing::Values(
        IndexCase{"example_of_seven_lines", {"A", "B", "", "C", "", "", "D"}, {0, 6, 7}},
        IndexCase{"one_empty_line_keeps_one_quote", {"a", "", "b"}, {0, 3}},
        IndexCase{"two_empty_lines_split", {"a", "", "", "b"}, {0, 3, 4}},
        IndexCase{"three_empty_lines_split", {"a", "", "", "", "b"}, {0, 4, 5}},
        IndexCase{"four_empty_lines_split", {"a", "", "", "", "", "b"}, {0, 5, 6}},
        IndexCase{"leading_empty_lines", {"", "", "", "a"}, {3, 4}},
        IndexCase{"blank_line_is_text", {"a", "", "", "  ", "b"}, {0, 3, 5}},
        IndexCase{"empty_file", {}, {0}},
        IndexCase{"only_empty_lines", {"", "", ""}, {3}}),
    [](const auto& info) { return info.param.name; });

// Index 2 is the closing entry here and still reads as the line count, 4. Past it the answer is 0,
// which is also where quote 0 starts, so 0 alone does not tell a bad number.
TEST(QuoteIndex, OutOfRangeStartsReadAsZero) {
    const auto index = vq::buildQuoteIndex({"a", "", "", "b"});
    EXPECT_EQ(index.startOf(2), 4);
    EXPECT_EQ(index.startOf(3), 0);
    EXPECT_EQ(index.startOf(-1), 0);
    EXPECT_EQ(index.startOf(40000), 0);
}

TEST(QuoteIndex, HoldsFilesBeyondThirtyThreeThousandQuotes) {
    LineList lines;
    for (int q = 0; q < 33'005; ++q) {
        lines.push_back("quote " + std::to_string(q));
        lines.emplace_back();
        lines.emplace_back();
    }
    const auto index = vq::buildQuoteIndex(lines);
    ASSERT_EQ(index.QuoteCount, 33'005);
    EXPECT_EQ(index.QuoteStart[33'004], 33'004 * 3);
    EXPECT_EQ(index.QuoteStart.back(), static_cast<std::int32_t>(lines.size()));
    EXPECT_EQ(index.QuoteNames.back(), "quote 33004 [33004]");
}
