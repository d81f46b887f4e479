// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/LineList.h"
#include "files/FileFailure.h"
#include "quotedata/LineEnds.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vq::LineList;

struct SplitCase {
    const char* name;
    std::string bytes;
    LineList lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, SplitsAtEveryKindOfLineEnd) {
    EXPECT_EQ(vq::splitLines(GetParam().bytes), GetParam().lines);
}

TEST_P(SplitLines, TheLineWalkReadsTheSameLines) {
    // The walk the viewer splits quotes by: it sees no NUL, the file having ended the text there.
    const std::string& bytes = GetParam().bytes;
    LineList walked;
    vq::detail::forEachLine(vq::detail::textBeforeNul(bytes),
                            [&](const char* begin, const char* end) { walked.emplace_back(begin, end); });
    EXPECT_EQ(walked, GetParam().lines);
}

TEST_P(SplitLines, IsWrittenBackWithCrLfAndEveryOtherByteKept) {
    // What a rewrite of the user's file gives: the lines as a NUL-keeping line list writes them.
    const std::string& bytes = GetParam().bytes;
    EXPECT_EQ(vq::linesWithCrLf(bytes), vq::joinLines(vq::splitLines(bytes, vq::NulByte::InLine)));
}

INSTANTIATE_TEST_SUITE_P(Table, SplitLines,
                         testing::Values(SplitCase{"empty", "", {}},
                                         SplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                                         SplitCase{"lf", "a\nb\n", {"a", "b"}},
                                         SplitCase{"cr_only", "a\rb\r", {"a", "b"}},
                                         SplitCase{"lf_cr_is_two_ends", "a\n\rb", {"a", "", "b"}},
                                         SplitCase{"no_final_end", "a\r\nb", {"a", "b"}},
                                         SplitCase{"only_line_ends", "\r\n\n\r", {"", "", ""}},
                                         SplitCase{"nul_ends_text", std::string("a\nb\0c\nd", 7), {"a", "b"}},
                                         SplitCase{"blank_line_kept", "  \n", {"  "}}),
                         [](const auto& info) { return info.param.name; });

TEST(LineList, WritesEveryEntryWithCrLfAndReadsItBack) {
    const LineList lines{"a", "", "b\r\nc"};
    EXPECT_EQ(vq::joinLines(lines), "a\r\n\r\nb\r\nc\r\n");
    EXPECT_EQ(vq::splitLines(vq::joinLines(lines)), (LineList{"a", "", "b", "c"}));
}

TEST(LineList, ReadingFailsWithTheFileNameForMissingFoldersAndEmptyNames) {
    vqtest::TempHome home;
    for (const std::string& path : {home.file("missing.txt"), home.path(), std::string()}) {
        try {
            vq::readLineList(path);
            ADD_FAILURE() << "no failure for '" << path << "'";
        } catch (const vq::FileFailure& e) {
            EXPECT_EQ(e.message(), "Cannot open file " + path);
            EXPECT_FALSE(e.reason().empty());
        }
    }
}

TEST(LineList, ReadsAWholeFileWithoutALineEnd) {
    vqtest::TempHome home;
    const std::string big(10'000'000, 'x');
    vqtest::writeBytes(home.file("one-line.txt"), big);
    const auto lines = vq::readLineList(home.file("one-line.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), big.size());
}

TEST(LineWalk, FindsEveryKindOfLineEndAfterLinesOfAnyLength) {
    // Each kind of line end after lines from none to thousands of bytes, at every place in a word of
    // eight bytes: the two searches of the walk, one for CR and one for LF, take turns in every way.
    const std::string ends[] = {"\r\n", "\n", "\r", "\n\r"};
    std::string text;
    LineList expected;
    int round = 0;
    for (const int length : {0, 1, 7, 8, 9, 63, 120, 127, 128, 129, 130, 135, 136, 300, 5000}) {
        for (int shift = 0; shift < 8; ++shift, ++round) {
            expected.push_back(
                std::string(static_cast<std::size_t>(length + shift), 'a' + static_cast<char>(round % 26)));
            text += expected.back() + ends[round % 4];
            if (round % 4 == 3)
                expected.emplace_back(); // LF CR is two line ends
        }
    }
    text += std::string(200, 'z'); // and a last line without a line end
    expected.push_back(std::string(200, 'z'));
    LineList walked;
    vq::detail::forEachLine(text,
                            [&](const char* begin, const char* end) { walked.emplace_back(begin, end); });
    EXPECT_EQ(walked, expected);
}

TEST(LineWalk, StopsWhereTheCallerSays) {
    LineList walked;
    vq::detail::forEachLine("a\nb\nc\n", [&](const char* begin, const char* end) {
        walked.emplace_back(begin, end);
        return walked.size() < 2;
    });
    EXPECT_EQ(walked, (LineList{"a", "b"}));
}
