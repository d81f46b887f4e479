// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's draw among the quotes of one file under a cap on their length: which quotes may be
// drawn, counted in characters as the user sees them in every encoding the popup reads, one draw
// number for each, and the shortest when none is short enough.

#include "popup/pick/PopupFileQuote.h"
#include "popup/pick/PopupDraw.h"

#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr std::size_t NotAsked = std::numeric_limits<std::size_t>::max();

struct CapCase {
    const char* name;
    std::string bytes;
    std::size_t maxLength;
    // What the draw is asked to draw below (NotAsked: none is short enough), then the caption of
    // each number drawn, in order; with none short enough the one caption shown.
    std::size_t askedFor;
    std::vector<std::string> captions;
    vq::TextEncoding encoding = vq::TextEncoding::Utf8;
    friend void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
};

class PopupLengthCap : public testing::TestWithParam<CapCase> {};

TEST_P(PopupLengthCap, DrawsEachQuoteShortEnoughOnceAndNoOther) {
    const CapCase& c = GetParam();
    vqtest::TempHome home;
    const std::string path = home.file("quotes");
    vqtest::writeBytes(path, c.bytes);
    const std::size_t draws = c.askedFor == NotAsked ? 1 : c.askedFor;
    ASSERT_EQ(draws, c.captions.size());
    // A buffer of one byte reads every line across blocks; the popup's own reads a file whole.
    for (const std::size_t bufferSize : {std::size_t{1}, std::size_t{1} << 16}) {
        for (std::size_t k = 0; k < draws; ++k) {
            SCOPED_TRACE(testing::Message() << "buffer " << bufferSize << ", draw " << k);
            std::size_t askedFor = NotAsked;
            const vq::PopupQuoteChoice choice = vq::choosePopupFileQuote(
                path, c.maxLength,
                [&](std::size_t n) {
                    askedFor = n;
                    return k;
                },
                bufferSize);
            EXPECT_EQ(askedFor, c.askedFor);
            EXPECT_EQ(choice.caption, c.captions[k]);
            EXPECT_EQ(choice.encoding, c.encoding);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupLengthCap,
    testing::Values(
        CapCase{"suite_layout",
                "Short\r\n\r\n\r\nA longer quote\r\nof two lines\r\n\r\n\r\nTiny\r\n",
                5,
                2,
                {"\n\rShort\n\r", "\n\rTiny"}},
        // The popup shows a block, not the viewer's quote of two blocks: "a b" is drawn alone.
        CapCase{"suite_blocks_apart", "a b\r\n\r\nccccc\r\n\r\n\r\nd\r\n", 3, 2, {"\n\ra b\n\r", "\n\rd"}},
        // "Three", an empty line, "four": 5 + 2 line breaks + 4, one more than the cap, which
        // "Ten chars!" is just at.
        CapCase{"fortune_layout",
                "One\n%\nTwo lines\n  here\n%\nThree\n\nfour\n%\nTen chars!\n%\n",
                10,
                2,
                {"\n\rOne", "\n\rTen chars!"}},
        // A CR LF is one line break; the blank lines around a quote are no part of it.
        CapCase{"line_breaks", "ab\r\ncd\r\n%\r\n\r\n\r\nabcd\r\n\r\n%\r\n", 4, 1, {"\n\rabcd"}},
        // "Σοφία σοφία" is 11 characters in 21 bytes.
        CapCase{"utf8_characters",
                "Caf\xC3\xA9 au lait\n%\n\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1 "
                "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n%\nToo long by far\n%\n",
                12,
                2,
                {"\n\rCaf\xC3\xA9 au lait",
                 "\n\r\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1 \xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"}},
        // "Größe", a line break, "zählt": 11 characters in 14 bytes.
        CapCase{"utf8_suite_layout",
                "Gr\xC3\xB6\xC3\x9F"
                "e\r\nz\xC3\xA4hlt\r\n\r\n\r\nToo long by far\r\n",
                11,
                1,
                {"\n\rGr\xC3\xB6\xC3\x9F"
                 "e\n\rz\xC3\xA4hlt\n\r"}},
        // Not UTF-8 as a whole (the lone E9): every byte is a character, the pairs that look like
        // UTF-8 "é" too, so the first quote is 6 long, not 3.
        CapCase{"windows1252_bytes",
                "\xC3\xA9\xC3\xA9\xC3\xA9\r\n\r\n\r\nCaf\xE9!\r\n",
                5,
                1,
                {"\n\rCaf\xE9!"},
                vq::TextEncoding::Windows1252},
        // Read as UTF-8; the emoji beyond the 16-bit range, a surrogate pair, is one character.
        CapCase{"utf16_code_points",
                vqtest::utf16File(u"\u03A9\u03BC\u03AD\u03B3\u03B1\r\n%\r\n\U0001F600 smile\r\n%\r\nlonger "
                                  u"one\r\n%\r\n",
                                  vq::Utf16Order::LittleEndian),
                7,
                2,
                {"\n\r\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", "\n\r\xF0\x9F\x98\x80 smile"}},
        CapCase{"none_short_enough_shows_the_first_shortest",
                "Twelve chars\r\n\r\n\r\nNine char\r\n\r\n\r\nNine, too\r\n",
                3,
                NotAsked,
                {"\n\rNine char\n\r"}},
        CapCase{
            "all_short_enough", "One\n%\nTwo\n%\nThree\n%\n", 100, 3, {"\n\rOne", "\n\rTwo", "\n\rThree"}},
        CapCase{"no_quote_shows_nothing", "\r\n\r\n\r\n", 5, NotAsked, {""}}));

vq::PopupDrawRules capped(std::size_t maxLength) {
    vq::PopupDrawRules rules;
    rules.maxLength = maxLength;
    return rules;
}

// Set by the user's rules, the draw is the one above; with none set, it is the popup's draw of a
// line, where a quote of three lines is three times as likely.
TEST(PopupLengthCap, TheRulesDrawAmongQuotesAndTheDefaultAmongLines) {
    vqtest::TempHome home;
    const std::string path = home.file("quotes.txt");
    vqtest::writeBytes(path, "One\r\ntwo\r\nthree\r\n\r\n\r\nFour\r\n");
    std::size_t askedFor = 0;
    const auto lastOf = [&askedFor](std::size_t n) {
        askedFor = n;
        return n - 1;
    };
    EXPECT_EQ(vq::drawPopupQuote(path, vq::PopupDrawRules{}, lastOf).caption, "\n\rFour");
    EXPECT_EQ(askedFor, 6u) << "the lines";
    EXPECT_EQ(vq::drawPopupQuote(path, capped(20), lastOf).caption, "\n\rFour");
    EXPECT_EQ(askedFor, 2u) << "the quotes";
    EXPECT_EQ(vq::drawPopupQuote(path, capped(4), lastOf).caption, "\n\rFour");
    EXPECT_EQ(askedFor, 1u);
}

} // namespace
