// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupQuote.h"

#include <gtest/gtest.h>

#include <set>

using vq::LineViews;

// Checks which lines of a quote file the popup shows for a chosen line number r, and that a
// clock-seeded draw stays in range. A table pairs line lists with the r values that must give one
// caption, among them lists with "%" lines, an empty list and an r past the end. A second test
// takes lists without "%" and compares popupCaption with captionByBackwardScan, a separate route
// to the same text, so a change to the rule for such lists has to be made in both.
struct CaptionCase {
    const char* name;
    LineViews lines;
    std::size_t firstR, lastR; // every r in this range gives the caption
    std::string caption;
    friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
};

class PopupCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(PopupCaption, ShowsTheTextBlockHoldingTheChosenLine) {
    const auto& c = GetParam();
    // Both ends count, so the empty list with firstR and lastR 0 still makes one call.
    for (std::size_t r = c.firstR; r <= c.lastR; ++r)
        EXPECT_EQ(vq::popupCaption(c.lines, r), c.caption) << "r = " << r;
}

// A trailing "\n\r" in a caption is the empty line that closed the block. The names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupCaption,
    testing::Values(
        CaptionCase{"first_quote_and_its_gap", {"A1", "A2", "", "", "B1"}, 0, 3, "\n\rA1\n\rA2\n\r"},
        CaptionCase{"second_quote", {"A1", "A2", "", "", "B1"}, 4, 4, "\n\rB1"},
        CaptionCase{"one_block", {"a", "b", "c"}, 0, 2, "\n\ra\n\rb\n\rc"},
        CaptionCase{"one_empty_line_first", {"", "a", "b"}, 0, 2, "\n\r\n\ra\n\rb"},
        CaptionCase{"two_empty_lines_first_text", {"", "", "a"}, 2, 2, "\n\ra"},
        CaptionCase{"two_empty_lines_first_gap", {"", "", "a"}, 0, 1, "\n\r\n\r\n\ra"},
        CaptionCase{"part_below_single_gap", {"a", "", "b", "", "", "c"}, 2, 4, "\n\rb\n\r"},
        CaptionCase{"part_above_single_gap", {"a", "", "b", "", "", "c"}, 0, 1, "\n\ra\n\r"},
        CaptionCase{"last_quote", {"a", "", "b", "", "", "c"}, 5, 5, "\n\rc"},
        CaptionCase{"empty_file", {}, 0, 0, ""},
        CaptionCase{"r_beyond_the_end_is_the_last_line", {"a", "", "b"}, 3, 9, "\n\rb"},
        // Fortune files: "%" lines end quotes, whose empty lines inside are kept.
        CaptionCase{
            "fortune_first_quote_with_its_percent", {"A1", "", "A2", "%", "B"}, 0, 3, "\n\rA1\n\r\n\rA2"},
        CaptionCase{"fortune_last_quote_without_percent", {"A1", "", "A2", "%", "B"}, 4, 4, "\n\rB"},
        CaptionCase{"fortune_empty_lines_around_a_quote_go", {"%", "", "a", "", "%", "b"}, 0, 4, "\n\ra"},
        CaptionCase{
            "fortune_quote_without_text_shows_the_one_above", {"a", "%", "", "%", "b"}, 2, 3, "\n\ra"},
        CaptionCase{
            "fortune_first_quote_without_text_shows_the_one_below", {"%", "", "%", "b", "%"}, 0, 2, "\n\rb"},
        CaptionCase{"fortune_of_separators_only", {"%", "%"}, 0, 1, ""},
        CaptionCase{"fortune_r_beyond_the_end_is_the_last_line", {"A", "%", "B", "C"}, 2, 10, "\n\rB\n\rC"}),
    [](const auto& info) { return info.param.name; });

// The caption by the steps as the popup was first described: a scan back from r, then a copy.
// The builder reads forwards instead; this checks the two agree on every pattern of empty lines.
std::string captionByBackwardScan(const LineViews& lines, std::size_t r) {
    const std::size_t n = lines.size();
    std::size_t i = r;
    bool textSeen = false, endFound = false;
    const auto look = [&](std::string_view line) {
        if (!line.empty())
            textSeen = true;
        else if (textSeen)
            endFound = true;
    };
    while (i > 0 && !endFound)
        look(lines[i--]);
    const std::size_t s = endFound ? i + 2 : 0;
    std::string caption;
    // Left set by the scan, endFound would stop the copy before its first line.
    textSeen = endFound = false;
    for (i = s; i < n && !endFound; ++i) {
        look(lines[i]);
        caption += "\n\r";
        caption += lines[i];
    }
    return caption;
}

TEST(PopupCaption, AgreesWithTheBackwardScanForEveryPatternOfUpToTenLines) {
    const std::vector<std::string> texts{"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"};
    for (std::size_t n = 1; n <= texts.size(); ++n) {
        // Bit k puts text in line k: for n = 3, mask 5 gives {"t0", "", "t2"}.
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            LineViews lines;
            for (std::size_t k = 0; k < n; ++k)
                lines.push_back((mask >> k) & 1 ? std::string_view(texts[k]) : std::string_view());
            for (std::size_t r = 0; r < n; ++r)
                ASSERT_EQ(vq::popupCaption(lines, r), captionByBackwardScan(lines, r))
                    << "lines mask " << mask << " of " << n << ", r = " << r;
        }
    }
}

TEST(PopupDraw, StaysBelowNAndReachesEveryValue) {
    const auto draw = vq::clockSeededDraw();
    EXPECT_EQ(draw(0), 0u);
    EXPECT_EQ(draw(1), 0u);
    std::set<std::size_t> seen;
    // With even draws, the chance that 400 of them miss one of the four values is about 4 *
    // 0.75^400, below one in 10^49.
    for (int i = 0; i < 400; ++i) {
        const auto r = draw(4);
        ASSERT_LT(r, 4u);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 4u);
}
