// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteSearch.h"

#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Five quotes, two of them opening with the same line, one with extra empty lines after it, one
// with an accented capital (UTF-8), and one that ends the file without a line end after it.
const vq::LineList kLines = {
    "Know thyself.",   // quote 0
    "",                //
    "Said at the end", //
    "",
    "",                       //
    "Know thyself.",          // quote 1
    "Written above the door", //
    "",
    "",
    "",
    "", //
    "\xC3\x89"
    "COLE des Beaux-Arts", // quote 2
    "",
    "",                        //
    "  Caf\xC3\xA9 society  ", // quote 3
    "",
    "",           //
    "Last words", // quote 4
    "spoken softly",
};

std::vector<std::int32_t> search(const vq::QuoteFile& file, std::string_view text) {
    std::vector<std::int32_t> found;
    vq::findQuotes(file, vq::detectEncoding(file.text()), text, [&](std::int32_t q) { found.push_back(q); });
    return found;
}

std::vector<std::int32_t> search(std::string_view text) {
    static const vq::QuoteFile file(vq::joinLines(kLines));
    return search(file, text);
}

struct SearchCase {
    const char* name;
    const char* text;
    std::vector<std::int32_t> found;
};
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class QuoteSearchTable : public testing::TestWithParam<SearchCase> {};

TEST_P(QuoteSearchTable, FindsTheQuotesHoldingTheText) {
    EXPECT_EQ(search(GetParam().text), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuoteSearchTable,
    testing::Values(SearchCase{"capitals_find_small_letters", "KNOW THYSELF", {0, 1}},
                    SearchCase{"small_letters_find_capitals", "beaux-arts", {2}},
                    SearchCase{"mixed_case_inside_a_later_line", "wRITTEN aBOVE", {1}},
                    SearchCase{"accented_capital_matches_itself",
                               "\xC3\x89"
                               "cole",
                               {2}},
                    SearchCase{"accented_small_letter_finds_the_capital",
                               "\xC3\xA9"
                               "cole",
                               {2}},
                    SearchCase{"accented_small_letter_matches_itself", "CAF\xC3\xA9", {3}},
                    SearchCase{"text_spanning_a_line_end", "last words spoken", {}},
                    SearchCase{"empty_text_matches_nothing", "", {}},
                    SearchCase{"spaces_kept_as_typed", "  caf", {3}},
                    SearchCase{"trailing_space_past_the_line", "softly ", {}},
                    SearchCase{"last_line_of_the_file", "SOFTLY", {4}},
                    SearchCase{"line_after_a_single_empty_line", "at the end", {0}},
                    SearchCase{"whole_line", "Know thyself.", {0, 1}},
                    SearchCase{"text_longer_than_every_line", "Written above the door, twice over", {}},
                    SearchCase{"one_letter", "W", {0, 1, 4}}),
    [](const auto& info) { return info.param.name; });

TEST(QuoteSearch, InAFortuneFileOnlyTheQuotesLinesCount) {
    // The "%" lines, and the empty lines before and after a quote, belong to no quote.
    const vq::QuoteFile file(std::string_view("%\n\nA % sign\n\n%\n%\nB\n\nb again\n\n%\nC\n"));
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(search(file, "%"), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(search(file, "b"), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(search(file, "C"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(search(file, "A % sign\n"), (std::vector<std::int32_t>{})) << "no line holds a line end";
}

TEST(QuoteSearch, AgreesWithAPlainScanOnRandomText) {
    // The search over the whole text must find every quote a line-by-line scan finds, at any
    // position and with repeated letters; a small alphabet makes near misses common, "@" and "`"
    // differ from each other as "A" and "a" do but are no letters, and quotes of several lines with
    // every kind of line end make hits that a line end would cut. The text is Windows-1252, where
    // "\xC9" is the capital of "\xE9"; what is searched for is typed, so UTF-8.
    std::mt19937 random(20240611);
    const std::string alphabet = "aAbB@` \xE9\xC9";
    const auto randomText = [&](std::size_t minLength, std::size_t maxLength) {
        std::string s(std::uniform_int_distribution<std::size_t>(minLength, maxLength)(random), ' ');
        for (char& c : s)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        return s;
    };
    const auto lower = [](std::string s) {
        for (char& c : s)
            if ((c >= 'A' && c <= 'Z') || c == '\xC9')
                c = static_cast<char>(c + 32);
        return s;
    };
    const auto typed = [](const std::string& s) {
        std::string utf8;
        for (const char c : s)
            utf8 += c == '\xE9' ? "\xC3\xA9" : c == '\xC9' ? "\xC3\x89" : std::string(1, c);
        return utf8;
    };
    const std::string ends[] = {"\r\n", "\n", "\r"};
    std::vector<vq::LineList> quotes(300);
    std::string bytes;
    for (vq::LineList& quote : quotes) {
        const std::string& end = ends[random() % 3];
        for (std::size_t l = 0, lines = 1 + random() % 3; l < lines; ++l) {
            quote.push_back(randomText(1, 12));
            bytes += quote.back() + end;
        }
        bytes += end + end;
    }
    const vq::QuoteFile file(bytes);
    ASSERT_EQ(file.count(), 300);
    for (int round = 0; round < 300; ++round) {
        const std::string text = randomText(0, 5);
        std::vector<std::int32_t> expected;
        for (std::int32_t q = 0; !text.empty() && q < 300; ++q)
            for (const std::string& line : quotes[static_cast<std::size_t>(q)])
                if (lower(line).find(lower(text)) != std::string::npos) {
                    expected.push_back(q);
                    break;
                }
        ASSERT_EQ(search(file, typed(text)), expected) << "text \"" << text << "\"";
    }
}

} // namespace
