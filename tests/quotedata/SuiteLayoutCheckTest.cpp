// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/SuiteLayoutCheck.h"

#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hands the start of a file, as raw bytes, to isInSuiteLayout and compares the answer with the one
// in the table. The accepted starts end their lines with CR LF and have two or more empty lines
// between one text and the next; the refused ones separate texts in another way or use other line
// ends.
struct LayoutCase {
    const char* name;
    // These are bytes, not characters, and the start may stop in mid-line: one case ends right
    // after a CR.
    std::string start;
    bool suite;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class SuiteLayoutCheck : public testing::TestWithParam<LayoutCase> {};

TEST_P(SuiteLayoutCheck, TellsAFileAConversionLeftFromTheLayoutsItConverts) {
    EXPECT_EQ(vq::isInSuiteLayout(GetParam().start), GetParam().suite);
}

// Empty lines count only between texts: in "\r\n\r\n\r\na\r\nb\r\n\r\n\r\n" the pairs stand before
// a and after b, while a and b themselves touch, so the answer is false. A line holding one space
// is not empty either.
INSTANTIATE_TEST_SUITE_P(
    Table, SuiteLayoutCheck,
    testing::Values(
        // What each layout's conversion leaves.
        LayoutCase{"converted_one_per_line", "a\r\n\r\n\r\nb\r\n\r\n\r\nc\r\n\r\n\r\n", true},
        LayoutCase{"converted_blank_lines", "\r\n\r\na\r\nb\r\n\r\n\r\nc\r\n", true},
        LayoutCase{"converted_percent_lines", "a\r\n\r\n\r\n\r\n\r\nb\r\n\r\n\r\n", true},
        LayoutCase{"converted_in_utf16",
                   vqtest::utf16File(u"a\r\n\r\n\r\nb\r\n", vq::Utf16Order::LittleEndian), true},
        LayoutCase{"converted_utf16_cut_within_a_unit",
                   vqtest::utf16File(u"a\r\n\r\n\r\nb", vq::Utf16Order::BigEndian).substr(0, 19), true},
        LayoutCase{"converted_and_cut_after_a_cr", "a\r\n\r\n\r\nb\r", true},
        // The layouts themselves.
        LayoutCase{"one_per_line", "a\r\nb\r\nc\r\n", false},
        LayoutCase{"blank_lines", "a\r\n\r\nb\r\n\r\nc\r\n", false},
        // Some quotes of a blank-line file are apart by two empty lines, most by one.
        LayoutCase{"blank_lines_with_a_double_blank", "a\r\n\r\nb\r\n\r\n\r\nc\r\n\r\nd\r\n", false},
        LayoutCase{"percent_lines_with_double_blanks", "a\r\n%%\r\n\r\n\r\nb\r\n%%\r\n", false},
        // Written by another program than the converter.
        LayoutCase{"double_blanks_with_lf", "a\n\n\nb\n", false},
        LayoutCase{"double_blanks_with_cr", "a\r\r\rb\r", false},
        LayoutCase{"double_blanks_with_lf_cr", "a\n\r\n\r\n\rb\n\r", false},
        LayoutCase{"an_empty_file", "", false},
        LayoutCase{"empty_lines_at_the_ends_only", "\r\n\r\n\r\na\r\nb\r\n\r\n\r\n", false},
        LayoutCase{"a_line_of_blanks_is_text", "a\r\n \r\n \r\nb\r\n", false}),
    [](const auto& info) { return info.param.name; });

} // namespace
