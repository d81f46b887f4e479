// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

struct NameCase {
    const char* name;
    std::string firstLine;
    int number;
    std::string expected;
};

class QuoteNameTable : public testing::TestWithParam<NameCase> {};

// Characters other than ASCII letters and digits are taken off the front one at a time, as long as
// more than two characters remain. "--x" loses one dash and stops at "-x"; five spaces shrink to
// two, and the number's own space makes three.
TEST_P(QuoteNameTable, CleansTheFirstLineAndAppendsTheNumber) {
    EXPECT_EQ(vq::quoteName(GetParam().firstLine, GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, QuoteNameTable,
                         testing::Values(NameCase{"plain", "Hello", 0, "Hello [0]"},
                                         NameCase{"leading_dots", "...word", 3, "word [3]"},
                                         NameCase{"spaces_keep_last_two", "     ", 1, "   [1]"},
                                         NameCase{"two_punctuation_kept", "?!", 2, "?! [2]"},
                                         NameCase{"one_character_kept", "-", 5, "- [5]"},
                                         NameCase{"shrinks_to_two", "--x", 7, "-x [7]"},
                                         NameCase{"brackets_become_round", "x[a] b]", 10, "x(a) b) [10]"},
                                         NameCase{"high_bytes_are_not_letters", "\xe9t\xe9", 4, "t\xe9 [4]"},
                                         NameCase{"digit_stops_cleaning", "\"1984\"", 9, "1984\" [9]"}),
                         [](const auto& info) { return info.param.name; });

// The first bracket decides, which works for names from quoteName because it turns the brackets of
// the text round: "x[a] b]" cannot be mistaken for the number.
TEST(QuoteNumberFromName, ReadsTheNumberBetweenTheFirstBrackets) {
    EXPECT_EQ(vq::quoteNumberFromName("(a) b) [10]"), 10);
    EXPECT_EQ(vq::quoteNumberFromName("x [0]"), 0);
    EXPECT_EQ(vq::quoteNumberFromName("x [-3]"), -3);
    EXPECT_EQ(vq::quoteNumberFromName("x [+4]"), 4);
    // At most one sign and at least one digit may stand between the brackets, with nothing after
    // the digits. 99999999999 does not fit a 32-bit int and is refused, not wrapped. Failure is
    // nullopt because 0 and negative numbers are valid results.
    for (const char* bad : {"x", "x [", "x ]", "x []", "x [1a]", "x ]1[", "x [99999999999]", "x [+-3]",
                            "x [-+3]", "x [--3]", "x [++3]", "x [+]", "x [-]"})
        EXPECT_EQ(vq::quoteNumberFromName(bad), std::nullopt) << bad;
}

// The limit covers the text before the number, so ten x's and " [7]" make 14 bytes under a limit
// of 10. In the last case byte 9 is the first half of a two-byte character, so the cut falls back
// to 8.
TEST(ListName, CutsTheTextButKeepsTheNumber) {
    EXPECT_EQ(vq::listName("Short name [12]", 20), "Short name [12]");
    EXPECT_EQ(vq::listName(std::string(50, 'x') + " [7]", 10), std::string(10, 'x') + " [7]");
    EXPECT_EQ(vq::listName("abcdefgh\xc3\xa9xyz [3]", 9), "abcdefgh [3]");
}

TEST(ListNameFromText, IsTheListNameOfTheFirstLineReadNoFurtherThanItShows) {
    // Each first line ended in each way a line ends, at every limit: the name as quoteName and
    // listName make it from the whole line.
    const std::vector<std::string> firstLines{"Hello",
                                              "...word",
                                              "     ",
                                              "?!",
                                              "-",
                                              "--x",
                                              "x[a] b]",
                                              "\xe9t\xe9",
                                              "",
                                              "ab",
                                              "abcdef",
                                              "..........xy",
                                              "...a\xc3\xa9\xc3\xa9z",
                                              "[[[[["};
    // Cleaning comes before cutting, so the limit cannot be applied to the raw line:
    // "..........xy" at limit 1 must pass ten dots to give "x [12]". For "[[[[[" the last two
    // characters are what remains, and they are known only once the end of the line is reached.
    for (const std::string& line : firstLines)
        for (const std::string ending : {"", "\r\nnext", "\nnext", "\rnext"})
            for (const std::size_t limit : {1u, 2u, 3u, 4u, 1000u}) {
                // The text already there shows that the name is appended, and that neither
                // cleaning nor cutting touches what stood before it.
                std::string name = "kept|";
                vq::appendListName(name, line + ending, 12, vq::TextEncoding::Utf8, limit);
                EXPECT_EQ(name, "kept|" + vq::listName(vq::quoteName(line, 12), limit))
                    << "line \"" << line << "\" limit " << limit;
            }
}

TEST(ListNameFromText, ReadsALongLineOnlyAsFarAsTheListShows) {
    // A line that runs on into a page nobody may read: the name must come from the page before.
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // mmap returns an address on a page boundary, which mprotect needs; memory from new or a
    // vector need not start on one.
    void* mapped = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    ASSERT_EQ(::mprotect(static_cast<char*>(mapped) + page, page, PROT_NONE), 0);
    char* const text = static_cast<char*>(mapped);
    // The first page holds no line end, so nothing in the text itself tells the reader to stop
    // before the second page. Filling must end there too, since a write to the locked page would
    // crash just as a read would.
    std::fill(text, text + page, 'x');
    std::string name;
    // The view claims both pages, so its length permits reading on into the locked one. A single
    // byte read there kills the test process, which makes reading too far show up even when the
    // name comes out right.
    vq::appendListName(name, std::string_view(text, 2 * page), 0, vq::TextEncoding::Utf8);
    EXPECT_EQ(name, std::string(vq::ListNameLimit, 'x') + " [0]");
    ::munmap(mapped, 2 * page);
}
