// SPDX-License-Identifier: GPL-3.0-or-later
// The plain parts of the viewer: the history, the random draw and what the pane and caption show.

#include "quotedata/QuoteHistory.h"
#include "quotedata/QuoteRandom.h"
#include "quotedata/QuoteText.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Going back takes two entries off: from 7, 3, 9 the shown 9 is dropped and 3 is removed and
// returned, leaving 7. With fewer than two entries it returns nothing and leaves the history as it
// was.
TEST(QuoteHistory, BackDropsTheNewestAndHandsOutTheOneBefore) {
    vq::QuoteHistory history;
    EXPECT_FALSE(history.takeBack());
    history.push(7);
    EXPECT_FALSE(history.takeBack()) << "one entry: nothing to go back to";
    EXPECT_EQ(history.size(), 1u);

    history.push(3);
    history.push(9);
    EXPECT_EQ(history.takeBack(), 3);
    EXPECT_EQ(history.size(), 1u) << "the shown quote is pushed again by the caller";
    EXPECT_EQ(history.newest(), 7);
}

// With room for three, pushing 1 to 5 leaves 3, 4, 5. Going back drops 5 and hands out 4, so 3
// becomes the newest: the order must hold after old entries have been pushed out.
TEST(QuoteHistory, WhenFullTheOldestEntriesGo) {
    vq::QuoteHistory history(3);
    for (int q = 1; q <= 5; ++q)
        history.push(q);
    EXPECT_EQ(history.size(), 3u);
    EXPECT_EQ(history.oldest(), 3);
    EXPECT_EQ(history.newest(), 5);
    EXPECT_EQ(history.takeBack(), 4);
    EXPECT_EQ(history.newest(), 3);
}

// Pushing 0 to 33,004 is five more than fit, so 0 to 4 are gone and 5 is the oldest.
TEST(QuoteHistory, HoldsThe33000NewestByDefault) {
    vq::QuoteHistory history;
    for (int q = 0; q < 33005; ++q)
        history.push(q);
    EXPECT_EQ(history.size(), 33000u);
    EXPECT_EQ(history.oldest(), 5);
}

TEST(QuoteRandom, DrawsEveryNumberBelowTheCountAndZeroForNone) {
    vq::QuoteRandom random;
    // A fixed seed makes the counts below the same on each run, so the tolerance cannot fail by
    // chance now and then.
    random.seed(1);
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-3), 0);
    EXPECT_EQ(random.below(1), 0);

    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[random.below(6)];
    // Six different values, with 0 the smallest and 5 the largest, leave no room for a gap or a
    // stray number. Each is expected 1,000 times; the spread of a fair draw is about 29, so 150
    // allows over five times that.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 5);
    for (const auto& [value, count] : seen)
        EXPECT_NEAR(count, 1000, 150) << value;
}

// The draws are taken in turn from two generators, so the lists would differ if the two shared any
// state.
TEST(QuoteRandom, TheSameSeedReplaysTheSameDraws) {
    vq::QuoteRandom a, b;
    a.seed(42);
    b.seed(42);
    std::vector<int> first, second;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.below(1000));
        second.push_back(b.below(1000));
    }
    EXPECT_EQ(first, second);
}

struct ShownCase {
    const char* name;
    const char* quote;
    bool keepEmptyLines;
    const char* expected;
};
// GoogleTest finds this function because it stands in the same namespace as ShownCase. Without it
// a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownQuoteText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownQuoteText, ShowsTheLinesOfTheQuote) {
    EXPECT_EQ(vq::shownQuoteText(GetParam().quote, {}, GetParam().keepEmptyLines), GetParam().expected);
}

// A line is empty only when it has no characters at all, so the line of two spaces survives. Each
// line shown ends in a single LF, whatever ended it in the quote, and a last line without an end
// gets one. The case names contain spaces, which GoogleTest does not accept in test names, so the
// tests are named by index.
INSTANTIATE_TEST_SUITE_P(Quotes, ShownQuoteText,
                         ::testing::Values(ShownCase{"inner and trailing empty lines left out",
                                                     "A\r\n\r\n  \r\nB\r\n\r\n\r\n", false, "A\n  \nB\n"},
                                           ShownCase{"every kind of line end", "A\rB\nC\r\n\n\rD", false,
                                                     "A\nB\nC\nD\n"},
                                           ShownCase{"last line without a line end", "C", false, "C\n"},
                                           ShownCase{"no lines", "", false, ""},
                                           ShownCase{"only empty lines", "\r\n\r\n", false, ""},
                                           ShownCase{"empty lines kept inside a fortune quote", "Q\n\nA\n\tB",
                                                     true, "Q\n\nA\n\tB\n"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The first limit is in bytes of one line, the second in bytes of the whole result. At 5 the cut
// would fall after \xc3, the first half of the character, so it moves back to 4 bytes; at 6 the
// character fits whole.
TEST(ShownQuoteTextLimits, CutLongLinesAtCharacterBoundariesAndStopAtTheTotal) {
    // "\xc3\xa9" is one character in UTF-8: a cut never splits it.
    EXPECT_EQ(vq::shownQuoteText("abcd\xc3\xa9z", {5, 1000}), "abcd\n");
    EXPECT_EQ(vq::shownQuoteText("abcd\xc3\xa9z", {6, 1000}), "abcd\xc3\xa9\n");
    const std::string lines = "12345\r\n\r\n67890\r\nabc\r\n";
    // The first two lines take 6 bytes each with their LF and fill the 12 exactly. "abc" would
    // bring the total to 16, so it is left out whole rather than cut.
    EXPECT_EQ(vq::shownQuoteText(lines, {100, 12}), "12345\n67890\n") << "whole lines only";
    // The total counts what is shown, not what is read: three lines cut to 3 bytes plus an LF make
    // 12, so the third line now fits.
    EXPECT_EQ(vq::shownQuoteText(lines, {3, 12}), "123\n678\nabc\n");
}

// A slash, a backslash or a colon can end the folder part, but a colon after the last slash
// belongs to the name: "a:b/c:d" gives "c:d". A path that ends in a separator has an empty name.
TEST(NameFromFilename, TakesThePartAfterTheLastSeparator) {
    const std::vector<std::pair<const char*, const char*>> cases{{"/home/u/quotes/Quote.txt", "Quote.txt"},
                                                                 {"C:\\Quotes\\My.txt", "My.txt"},
                                                                 {"C:Quote.txt", "Quote.txt"},
                                                                 {"Quote.txt", "Quote.txt"},
                                                                 {"a:b/c:d", "c:d"},
                                                                 {"folder/", ""},
                                                                 {"", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(vq::nameFromFilename(path), name) << path;
}

} // namespace
