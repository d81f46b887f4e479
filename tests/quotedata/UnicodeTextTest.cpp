// SPDX-License-Identifier: GPL-3.0-or-later
// Quotes in every script: names by character, search without regard to case and with canonical
// equivalents, and the UTF-8 byte order mark, in each encoding a file may have.
#include "popup/pick/PopupQuote.h"
#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/CaseFold.h"
#include "quotedata/QuoteConversion.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/QuoteName.h"
#include "quotedata/QuoteSearch.h"
#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using vq::TextEncoding;

// Checks that names, search and the byte order mark work by character and not by byte. The
// fixtures are written as UTF-8 or Windows-1252 bytes, or as UTF-16 units that the helpers below
// turn into the encoding a test needs; a UTF-16 file is converted to UTF-8 before a QuoteFile
// holds it. Search results are compared as lists of quote numbers, which count from 0. One big
// random file is checked against a simple scan that folds line by line, and the last tests cover
// the mark and the folding itself.
struct NameCase {
    const char* name;
    std::string firstLine;
    TextEncoding encoding;
    std::string expected; // the name of quote 3
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class QuoteNameByCharacter : public testing::TestWithParam<NameCase> {};

TEST_P(QuoteNameByCharacter, DropsLeadingCharactersThatAreNoLetterOrDigit) {
    const NameCase& c = GetParam();
    EXPECT_EQ(vq::quoteName(c.firstLine, 3, c.encoding), c.expected);
    // The list's name from the file's text, up to the line end, is the same name.
    std::string listed;
    // A second line is added so that the name has to stop at the line end by itself; quoteName
    // above was given the line alone.
    vq::appendListName(listed, c.firstLine + "\r\nnext line", 3, c.encoding);
    EXPECT_EQ(listed, c.expected);
}

constexpr auto U8 = TextEncoding::Utf8;
constexpr auto W1252 = TextEncoding::Windows1252;

// Leading characters are dropped until a letter or digit comes first or two characters are left.
// "--x" loses one dash and stops at "-x", although a dash is no letter; five spaces shrink to two,
// and the third space in the expected name belongs to " [3]". Square brackets in the text become
// round ones, so the only square pair left is the one around the number.
INSTANTIATE_TEST_SUITE_P(
    Scripts, QuoteNameByCharacter,
    testing::Values(
        // The rule's own cases, in ASCII, stay as they were in both encodings.
        NameCase{"ascii_leading_dots", "...word", U8, "word [3]"},
        NameCase{"ascii_leading_dots_1252", "...word", W1252, "word [3]"},
        NameCase{"ascii_spaces_keep_last_two", "     ", U8, "   [3]"},
        NameCase{"ascii_two_punctuation_kept", "?!", U8, "?! [3]"},
        NameCase{"ascii_shrinks_to_two", "--x", U8, "-x [3]"},
        NameCase{"ascii_brackets", "x[a] b]", W1252, "x(a) b) [3]"},
        NameCase{"ascii_digit_stops", "\"1984\"", U8, "1984\" [3]"},
        // A first letter outside ASCII is a letter.
        NameCase{"german", "\xC3\x84pfel und Birnen", U8, "\xC3\x84pfel und Birnen [3]"},
        NameCase{"german_1252", "\xC4pfel und Birnen", W1252, "\xC4pfel und Birnen [3]"},
        NameCase{"french", "\xC3\x80 c\xC5\x93ur vaillant", U8, "\xC3\x80 c\xC5\x93ur vaillant [3]"},
        NameCase{"french_1252", "\xC0 c\x9Cur vaillant", W1252, "\xC0 c\x9Cur vaillant [3]"},
        NameCase{"greek_after_a_quotation_mark", "\xC2\xAB\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\xC2\xBB",
                 U8, "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\xC2\xBB [3]"},
        NameCase{"russian_after_a_dash", "\xE2\x80\x94 \xD0\xA2\xD0\xB8\xD1\x88\xD0\xB5", U8,
                 "\xD0\xA2\xD0\xB8\xD1\x88\xD0\xB5 [3]"},
        NameCase{"chinese_after_a_corner_bracket", "\xE3\x80\x8C\xE5\xAD\xA6\xE8\x80\x8C\xE3\x80\x8D", U8,
                 "\xE5\xAD\xA6\xE8\x80\x8C\xE3\x80\x8D [3]"},
        NameCase{"japanese_kana", "\xE3\x81\x84\xE3\x82\x8D\xE3\x81\xAF", U8,
                 "\xE3\x81\x84\xE3\x82\x8D\xE3\x81\xAF [3]"},
        NameCase{"arabic_digit_is_a_digit", ".\xD9\xA3 \xD9\x83\xD9\x84\xD9\x85\xD8\xA7\xD8\xAA", U8,
                 "\xD9\xA3 \xD9\x83\xD9\x84\xD9\x85\xD8\xA7\xD8\xAA [3]"},
        NameCase{"hebrew_after_a_right_to_left_mark", "\xE2\x80\x8F\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", U8,
                 "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D [3]"},
        // Only punctuation: whole characters go while more than two remain.
        NameCase{"punctuation_only", "\xC2\xBF\xC2\xA1\xE2\x80\xA6!?", U8, "!? [3]"},
        NameCase{"two_non_ascii_punctuation_kept", "\xC2\xAB\xC2\xBB", U8, "\xC2\xAB\xC2\xBB [3]"},
        NameCase{"punctuation_only_1252", "\x85\xAB\xBB", W1252, "\xAB\xBB [3]"},
        NameCase{"one_character_of_three_bytes", "\xE2\x80\xA6", U8, "\xE2\x80\xA6 [3]"},
        NameCase{"one_emoji", "\xF0\x9F\x98\x80", U8, "\xF0\x9F\x98\x80 [3]"},
        NameCase{"emoji_before_a_word", "\xF0\x9F\x98\x80 Smile", U8, "Smile [3]"},
        NameCase{"combining_mark_first",
                 "\xCC\x81"
                 "abc",
                 U8, "abc [3]"},
        NameCase{"combining_mark_stays_with_its_letter", "e\xCC\x81t\xC3\xA9", U8, "e\xCC\x81t\xC3\xA9 [3]"},
        NameCase{"lone_combining_mark", "\xCC\x81", U8, "\xCC\x81 [3]"},
        // A byte that is no UTF-8 counts as one character, no letter.
        NameCase{"stray_byte_in_utf8", "\xE9t\xE9", U8, "t\xE9 [3]"}),
    [](const auto& info) { return info.param.name; });

// The limit of 5 counts bytes of the text, without the number added after it. Each alpha takes two
// bytes, so byte 5 falls inside the third one and the cut moves back to 4 bytes, two whole
// letters.
TEST(QuoteNameByCharacter, ALongNameIsCutBetweenCharacters) {
    std::string greek;
    for (int i = 0; i < 20; ++i)
        greek += "\xCE\xB1"; // alpha, two bytes
    // A limit inside a character cuts before it; in Windows-1252 every byte is one.
    EXPECT_EQ(vq::listName(vq::quoteName(greek, 1), 5, U8), std::string(greek, 0, 4) + " [1]");
    std::string cut;
    // Building the name straight from the text must cut at the same place as shortening a finished
    // name does.
    vq::appendListName(cut, greek, 1, U8, 5);
    EXPECT_EQ(cut, std::string(greek, 0, 4) + " [1]");
    // In Windows-1252 the same limit of 5 keeps five letters, as no cut can fall inside one.
    const std::string latin(20, '\xE9');
    EXPECT_EQ(vq::listName(vq::quoteName(latin, 1, W1252), 5, W1252), std::string(5, '\xE9') + " [1]");
}

TEST(QuoteNameByCharacter, AUtf16FileIsNamedByItsCharacters) {
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        const std::string units = vqtest::utf16Units(
            u"\u00AB\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC and \u65E5\u672C\u8A9E\r\n", order);
        // The units become UTF-8 first, which is why the name is then asked for with U8 in both
        // byte orders. The leading quotation mark U+00AB is dropped from the name like any other
        // punctuation.
        const vq::QuoteFile file(vq::utf16ToUtf8<std::string>(units, order));
        std::string name;
        file.appendListName(name, 0, 0, U8);
        EXPECT_EQ(name, "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC and "
                        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E [0]");
    }
}

// What is typed, and a line of a file that the search must find for it.
struct FoldCase {
    const char* name;
    std::u16string typed;
    std::u16string line;
    // This concerns `line` alone: what is typed reaches the search as UTF-8 in every case, so it
    // may hold a combining accent even where this is true.
    bool fitsWindows1252;
};
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

// The conversion reads bytes, so the units are laid out as bytes first. Either byte order would
// do, as long as both calls name the same one.
std::string utf8Of(std::u16string_view text) {
    return vq::utf16ToUtf8<std::string>(vqtest::utf16Units(text, vq::Utf16Order::LittleEndian),
                                        vq::Utf16Order::LittleEndian);
}
// Latin-1 letters have the same value in Windows-1252, so U+00E9 simply becomes the byte E9. A new
// fixture with another character above U+00FF would be cut to its low byte and turn into a
// different letter without any error.
std::string windows1252Of(std::u16string_view text) {
    std::string bytes;
    for (const char16_t c : text)
        bytes += c == u'\u0153' ? '\x9C' : static_cast<char>(c); // the fixtures hold Latin-1 and oe only
    return bytes;
}

// Numbers are kept in the order they are reported, so a comparison with the result also catches a
// quote reported twice or out of order.
std::vector<std::int32_t> found(const vq::QuoteFile& file, TextEncoding encoding, const std::string& typed) {
    std::vector<std::int32_t> quotes;
    vq::findQuotes(file, encoding, typed, [&](std::int32_t q) { quotes.push_back(q); });
    return quotes;
}

class SearchFolding : public testing::TestWithParam<FoldCase> {};

TEST_P(SearchFolding, FindsTheLineInEveryEncodingTheScriptFits) {
    const FoldCase& c = GetParam();
    // The line stands in the middle quote, with two empty lines on either side, so a hit credited
    // to a neighbour shows up as 0 or 2 instead of 1.
    const std::u16string quotes = u"Nothing here\r\n\r\n\r\n" + c.line + u"\r\n\r\n\r\nNor here\r\n";
    const std::string typed = utf8Of(c.typed);
    const std::vector<std::int32_t> second = {1};
    EXPECT_EQ(found(vq::QuoteFile(utf8Of(quotes)), U8, typed), second) << "UTF-8";
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        // A UTF-16 file is held as its UTF-8 text, as the reader makes it.
        const vq::QuoteFile utf16(vq::utf16ToUtf8<std::string>(vqtest::utf16Units(quotes, order), order));
        EXPECT_EQ(found(utf16, U8, typed), second) << "UTF-16";
    }
    // Here the file's bytes and the typed UTF-8 differ even for the same letter: a small e with
    // acute is E9 in the file and C3 A9 in the typed text.
    if (c.fitsWindows1252) {
        EXPECT_EQ(found(vq::QuoteFile(windows1252Of(quotes)), W1252, typed), second) << "Windows-1252";
    }
}

// Both sides must fold to the same text. "STRASSE" and the spelling with sharp s both become
// "strasse", so each finds the other; capital sigma and final sigma both become the ordinary small
// sigma. An e followed by U+0301 is treated as the single letter U+00E9, whichever side holds it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SearchFolding,
    testing::Values(FoldCase{"german_small_finds_capital", u"\u00E4pfel", u"\u00C4pfel und Birnen", true},
                    FoldCase{"french_capitals_find_small", u"C\u0152UR", u"\u00C0 c\u0153ur vaillant", true},
                    FoldCase{"greek", u"\u03C3\u03BF\u03C6\u03AF\u03B1",
                             u"\u0397 \u03A3\u03BF\u03C6\u03AF\u03B1", false},
                    FoldCase{"final_sigma_is_sigma", u"\u039B\u038C\u0393\u039F\u03A3",
                             u"\u03BF \u03BB\u03CC\u03B3\u03BF\u03C2", false},
                    FoldCase{"russian", u"\u0442\u0438\u0448\u0435",
                             u"\u0422\u0438\u0448\u0435 \u0435\u0434\u0435\u0448\u044C", false},
                    FoldCase{"sharp_s_is_ss", u"STRASSE", u"Die Stra\u00DFe", true},
                    FoldCase{"ss_finds_sharp_s", u"stra\u00DFe", u"STRASSE 5", true},
                    FoldCase{"precomposed_finds_decomposed", u"Caf\u00E9", u"Cafe\u0301 society", false},
                    FoldCase{"decomposed_finds_precomposed", u"CAFE\u0301", u"caf\u00E9 society", true},
                    FoldCase{"ascii_as_ever", u"KNOW", u"know thyself", true}),
    [](const auto& info) { return info.param.name; });

TEST(SearchFolding, ALetterWithoutItsAccentIsAnotherLetter) {
    // Quote 0 holds the accented letter as one character, quote 1 as e plus a combining accent.
    // The bytes of quote 1 do begin with plain "cafe", so a search that skipped composing the
    // letters would wrongly find it for "cafe".
    const vq::QuoteFile file(utf8Of(u"caf\u00E9\r\n\r\n\r\ncafe\u0301\r\n\r\n\r\nna\u00EFve\r\n"));
    EXPECT_EQ(found(file, U8, "cafe"), (std::vector<std::int32_t>{}));
    EXPECT_EQ(found(file, U8, "naive"), (std::vector<std::int32_t>{}));
    EXPECT_EQ(found(file, U8, utf8Of(u"CAF\u00C9")), (std::vector<std::int32_t>{0, 1}));
}

// Many quotes of Greek, Cyrillic and ASCII lines, more than one piece of the text that the search
// folds at a time: every hit is taken back to its quote, the quote after a hit is searched from
// its start, and a quote's trailing lines are its own.
TEST(SearchFolding, AgreesWithFoldingEachLineOnABigMixedFile) {
    // The fixed seed gives the same file on each run, so a failure can be repeated.
    std::mt19937 random(20270102);
    // Words come in pairs that differ in case or spelling but fold alike, so a search that missed
    // one form would report fewer quotes than expected.
    const std::vector<std::u16string> words = {u"\u03A3\u03BF\u03C6\u03AF\u03B1",
                                               u"\u03C3\u03BF\u03C6\u03AF\u03B1",
                                               u"\u0422\u0438\u0448\u0435",
                                               u"\u0442\u0438\u0448\u0435",
                                               u"Stra\u00DFe",
                                               u"STRASSE",
                                               u"plain",
                                               u"PLAIN",
                                               u"\u00E9t\u00E9"};
    std::vector<std::vector<std::string>> quotes(30'000);
    std::string text;
    for (auto& quote : quotes) {
        for (std::size_t l = 0, lines = 1 + random() % 3; l < lines; ++l) {
            std::u16string line;
            for (std::size_t w = 0, count = 1 + random() % 6; w < count; ++w)
                line += words[random() % words.size()] + u" ";
            quote.push_back(utf8Of(line));
            // The line is stored without its end while the file gets CR LF or LF at random, even
            // within one quote.
            text += quote.back() + (random() % 2 ? "\r\n" : "\n");
        }
        // After the last line's own end, these make the two empty lines that part this quote from
        // the next.
        text += "\r\n\r\n";
    }
    // If the words or counts above are changed so that the text shrinks to 1 MiB or less, the test
    // stops here instead of passing on a file too small for its purpose.
    ASSERT_GT(text.size(), std::size_t{1} << 20);
    const vq::QuoteFile file(text);
    ASSERT_EQ(file.count(), 30'000);
    for (const std::u16string typed :
         {u"\u03A3\u039F\u03A6", u"ss", u"\u0422\u0418\u0428\u0415 pla", u"\u00C9T\u00C9 S"}) {
        // The plain scan folds the typed text and each line on its own and looks for one in the
        // other, with no positions to map back to the file.
        const std::string needle = vq::foldCase(utf8Of(typed));
        std::vector<std::int32_t> expected;
        for (std::size_t q = 0; q < quotes.size(); ++q)
            for (const std::string& line : quotes[q])
                if (vq::foldCase(line).find(needle) != std::string::npos) {
                    expected.push_back(static_cast<std::int32_t>(q));
                    // One matching line is enough; without this a quote with two such lines would
                    // be expected twice.
                    break;
                }
        // Two empty lists would be equal too, so each typed text must occur somewhere for the
        // comparison to mean anything.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(found(file, U8, utf8Of(typed)), expected);
    }
}

TEST(ByteOrderMark, IsNoPartOfTheFirstQuote) {
    const vq::QuoteFile file(std::string_view("\xEF\xBB\xBF\xC2\xABHello\r\n\r\n\r\nWorld\r\n"));
    ASSERT_EQ(file.count(), 2);
    // The quote starts after the three bytes of the mark and runs on through its own line end and
    // the two empty lines behind it.
    EXPECT_EQ(file.quote(0), "\xC2\xABHello\r\n\r\n\r\n");
    std::string name;
    file.appendListName(name, 0, 0, U8);
    EXPECT_EQ(name, "Hello [0]");
    // The mark is outside the searched text, so typing it in front of "Hello" finds nothing, while
    // the quotation mark that follows it in the file is found.
    EXPECT_EQ(found(file, U8, "\xEF\xBB\xBFHello"), (std::vector<std::int32_t>{}));
    EXPECT_EQ(found(file, U8, "\xC2\xABhello"), (std::vector<std::int32_t>{0}));
    // A mark alone on the first line, then empty lines: no quote of nothing but the mark.
    const vq::QuoteFile markedEmpty(std::string_view("\xEF\xBB\xBF\r\n\r\n\r\nA\r\n"));
    // With the mark taken away the first line is empty, so the file opens with empty lines and its
    // only quote is A.
    ASSERT_EQ(markedEmpty.count(), 1);
    EXPECT_EQ(markedEmpty.quote(0), "A\r\n");
}

// The mark stays at the start of the file through the converter's rewrite, in every layout, and
// the converted file's first quote is still the text after it.
TEST(ByteOrderMark, StaysInTheFileTheConverterWrites) {
    // The same text serves all three layouts. Whether "%%" parts quotes or is a line of text
    // depends on the layout, but "One" opens the first quote in each.
    const std::string text = "\xEF\xBB\xBFOne\r\n%%\r\nTwo\r\n";
    for (const auto layout : {vq::InputLayout::OneQuotePerLine, vq::InputLayout::BlankLineSeparated,
                              vq::InputLayout::PercentLineSeparated}) {
        const vq::ConvertedFile converted = vq::convertQuoteText(text, layout);
        EXPECT_EQ(converted.backup, text);
        ASSERT_TRUE(converted.result.starts_with("\xEF\xBB\xBFOne\r\n"));
        // Only the first five bytes, "One\r\n", are compared, because what follows them differs
        // with the layout.
        EXPECT_EQ(vq::QuoteFile(converted.result).quote(0).substr(0, 5), "One\r\n");
    }
}

TEST(ByteOrderMark, IsNoPartOfWhatThePopupReads) {
    // mkstemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/vekquote-bom-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string bytes = "\xEF\xBB\xBFHello\r\n";
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    vq::QuoteFileBlocks blocks(path);
    std::string_view block;
    std::string read;
    // The blocks are joined before the comparison, so the test does not depend on where the reader
    // divides the file.
    while (blocks.next(block))
        read += block;
    ::unlink(path);
    EXPECT_EQ(read, "Hello\r\n");
}

TEST(CaseFold, IsAsciiLoweringOnAsciiAndFullFoldingElsewhere) {
    EXPECT_EQ(vq::foldCase("Know Thyself [1]"), "know thyself [1]");
    EXPECT_EQ(vq::foldCase("Stra\xC3\x9F"
                           "e"),
              "strasse");
    // Three forms of sigma are covered: the capital at the start and the final form at the end
    // both come out as CF 83.
    EXPECT_EQ(vq::foldCase("\xCE\xA3\xCE\x9F\xCF\x86\xCE\xBF\xCF\x82"),
              "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x83");
    EXPECT_EQ(vq::foldCase("Cafe\xCC\x81"), "caf\xC3\xA9");
    EXPECT_TRUE(vq::equalIgnoringCase("/home/\xC3\x89T\xC3\x89", "/home/\xC3\xA9t\xC3\xA9"));
    // C9 and E9 alone are no valid UTF-8, so they are not taken as a capital and its small letter,
    // though they are that in Windows-1252.
    EXPECT_FALSE(vq::equalIgnoringCase("/home/\xC9", "/home/\xE9"));
}

} // namespace
