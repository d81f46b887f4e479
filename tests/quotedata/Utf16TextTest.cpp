// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 files: the byte order mark, decoding for the screen, and the lines written back in UTF-16.

#include "quotedata/Utf16Text.h"
#include "quotedata/QuoteFileText.h"
#include "quotedata/Utf16Lines.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using vq::Utf16Order;
using vqtest::utf16File;
using vqtest::utf16Units;

// Checks UTF-16 text on its way in and out, in both byte orders. Bytes are decoded to UTF-8, or
// split into lines and written back as UTF-16 with CR LF, once as a whole and once in small
// pieces; both ways must agree, so the decoder and the splitter have to carry unfinished units
// over from one piece to the next. The last tests read real files and check that a byte order mark
// at the start decides whether the text is converted.
constexpr Utf16Order kBothOrders[] = {Utf16Order::LittleEndian, Utf16Order::BigEndian};

std::string orderName(Utf16Order order) {
    return order == Utf16Order::LittleEndian ? "little endian" : "big endian";
}

// Decoded in pieces of `piece` bytes.
std::string decodeInPieces(std::string_view bytes, Utf16Order order, std::size_t piece) {
    vq::Utf16Decoder decoder(order);
    std::string text;
    // The buffer is sized for 8 bytes of input at a time, so `piece` must not be larger than 8. It
    // is reused for each call, and its content is copied to `text` straight away.
    char out[vq::Utf16Decoder::maxOutput(8)];
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        text.append(out, decoder.feed(bytes.substr(at, piece), out));
    // A half unit or a high surrogate still waiting for its partner comes out only here, as
    // U+FFFD; without this call the cases with an odd last byte would lose their ending.
    return text.append(out, decoder.finish(out));
}

TEST(Utf16OrderMark, NamesTheByteOrderOfAFileThatStartsWithIt) {
    EXPECT_EQ(vq::utf16OrderMark("\xFF\xFE"), Utf16Order::LittleEndian);
    // The s suffix keeps the bytes after the zero byte; a plain literal passed as a C string would
    // end there.
    EXPECT_EQ(vq::utf16OrderMark("\xFE\xFF"
                                 "\0a"s),
              Utf16Order::BigEndian);
    // Half a mark is not enough, the UTF-8 mark is a different one, and FF FE after another
    // character is not at the start.
    for (const std::string_view none : {""sv, "\xFF"sv, "\xFE"sv, "\xEF\xBB\xBF"sv, "a\xFF\xFE"sv})
        EXPECT_EQ(vq::utf16OrderMark(none), std::nullopt) << testing::PrintToString(none);
}

struct DecodeCase {
    const char* name;
    std::u16string units;
    std::string utf8;
    bool oddByte = false; // the file ends with one byte more
};
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf16Decoding : public testing::TestWithParam<DecodeCase> {};

// Whole or a few bytes at a time, in either byte order: the same UTF-8.
TEST_P(Utf16Decoding, GivesTheUtf8ForTheScreen) {
    const auto& c = GetParam();
    for (const Utf16Order order : kBothOrders) {
        SCOPED_TRACE(orderName(order));
        // The extra byte is half a unit, which must give a U+FFFD of its own.
        const std::string bytes = utf16Units(c.units, order) + (c.oddByte ? "X" : "");
        EXPECT_EQ(vq::utf16ToUtf8<std::string>(bytes, order), c.utf8);
        // Pieces of 1, 3 and 5 bytes cut inside a unit, and pieces of 2 cut between the halves of
        // a surrogate pair.
        for (const std::size_t piece : {1, 2, 3, 5})
            EXPECT_EQ(decodeInPieces(bytes, order, piece), c.utf8) << "pieces of " << piece;
    }
}

// For D800 D800 DC00 the first unit has no partner and becomes U+FFFD, while the second joins DC00
// to give U+10000, F0 90 80 80 in UTF-8. So a failed pair must not swallow the unit that broke it.
// U+0D0A holds the byte values of CR and LF but is one letter.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf16Decoding,
    testing::Values(DecodeCase{"latin", u"Caf\u00E9", "Caf\xC3\xA9"},
                    DecodeCase{"three_bytes", u"\u201Cq\u201D", "\xE2\x80\x9Cq\xE2\x80\x9D"},
                    DecodeCase{"surrogate_pair", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
                    DecodeCase{"units_holding_cr_and_lf_bytes", u"\u0D0A\u0A0D", "\xE0\xB4\x8A\xE0\xA8\x8D"},
                    DecodeCase{"nul_unit_is_a_nul_byte", u"a\0b"s, "a\0b"s},
                    DecodeCase{"mark_inside_is_text", u"a\uFEFF", "a\xEF\xBB\xBF"},
                    DecodeCase{"lone_high_surrogate_then_text",
                               u"\xD800"
                               u"a",
                               "\xEF\xBF\xBD"
                               "a"},
                    DecodeCase{"lone_high_surrogate_at_the_end", u"a\xD800", "a\xEF\xBF\xBD"},
                    DecodeCase{"lone_low_surrogate",
                               u"\xDC00"
                               u"a",
                               "\xEF\xBF\xBD"
                               "a"},
                    DecodeCase{"high_high_low", u"\xD800\xD800\xDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
                    DecodeCase{"odd_last_byte", u"a", "a\xEF\xBF\xBD", true},
                    DecodeCase{"high_surrogate_then_odd_byte", u"\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD", true}),
    [](const auto& info) { return info.param.name; });

struct LinesCase {
    const char* name;
    std::u16string text;    // after the byte order mark
    std::u16string written; // after the byte order mark
};
void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf16LinesWritten : public testing::TestWithParam<LinesCase> {};

// The mark stays in front, every line is kept unit for unit and ended by CR LF; a split into
// pieces of any size finds the same lines.
TEST_P(Utf16LinesWritten, KeepEveryUnitAndEndEachLineWithCrLf) {
    const auto& c = GetParam();
    for (const Utf16Order order : kBothOrders) {
        SCOPED_TRACE(orderName(order));
        EXPECT_EQ(vq::utf16LinesWithCrLf(utf16File(c.text, order), order), utf16File(c.written, order));

        // The splitter is given the text without the mark, so the expected result below has none
        // either.
        const std::string units = utf16Units(c.text, order);
        for (const std::size_t piece : {1, 2, 3, 7}) {
            vq::Utf16LineSplitter splitter(order);
            std::string written;
            const auto line = [&](std::string_view l) { vq::appendUtf16Line(written, l, order); };
            for (std::size_t at = 0; at < units.size(); at += piece)
                splitter.feed(std::string_view(units).substr(at, piece), line);
            // Text after the last line end is handed over only now, such as "d" in "a\r\nb\rc\nd".
            // If nothing is left over, no line is added, which keeps a file of just the mark
            // unchanged.
            splitter.finish(line);
            EXPECT_EQ(written, utf16Units(c.written, order)) << "pieces of " << piece;
        }
    }
}

// CR LF is one line end even when a piece boundary falls between the two, but LF CR is two and so
// leaves an empty line: "a\n\rb" becomes a, an empty line and b.
INSTANTIATE_TEST_SUITE_P(Table, Utf16LinesWritten,
                         testing::Values(LinesCase{"every_line_end", u"a\r\nb\rc\nd",
                                                   u"a\r\nb\r\nc\r\nd\r\n"},
                                         LinesCase{"lf_cr_is_two_ends", u"a\n\rb", u"a\r\n\r\nb\r\n"},
                                         LinesCase{"empty_lines", u"\r\n\r\n\r\na\r\n", u"\r\n\r\n\r\na\r\n"},
                                         LinesCase{"nul_and_lone_surrogate_stay_in_their_line",
                                                   u"a\0b\xD800\r\n\0"s, u"a\0b\xD800\r\n\0\r\n"s},
                                         LinesCase{"units_holding_cr_and_lf_bytes_end_no_line",
                                                   u"\u0D0A\u0A0D\n", u"\u0D0A\u0A0D\r\n"},
                                         LinesCase{"only_the_mark", u"", u""}),
                         [](const auto& info) { return info.param.name; });

// A file cut short inside a unit: the odd byte is kept, made a whole unit by a zero byte, so the
// line end after it is in step.
TEST(Utf16LinesWritten, AnOddLastByteBecomesAWholeUnitOfTheLastLine) {
    // The odd byte X is the low half in this order, so the added zero makes it the letter X.
    EXPECT_EQ(vq::utf16LinesWithCrLf("\xFF\xFE"
                                     "a\0\r\0\n\0b\0X"s,
                                     Utf16Order::LittleEndian),
              "\xFF\xFE"
              "a\0\r\0\n\0b\0X\0\r\0\n\0"s);
    // Here the odd byte comes first in its unit, so X and the added zero form the unit 5800. The
    // byte itself is kept, though the character is another one.
    EXPECT_EQ(vq::utf16LinesWithCrLf("\xFE\xFF"
                                     "\0a\0\r\0\nX"s,
                                     Utf16Order::BigEndian),
              "\xFE\xFF"
              "\0a\0\r\0\nX\0\0\r\0\n"s);
}

struct FileTextCase {
    const char* name;
    std::string bytes;
    std::string text;
    // Without a value the file had no UTF-16 mark and `text` is its bytes, unchanged.
    std::optional<Utf16Order> utf16;
};
void PrintTo(const FileTextCase& c, std::ostream* os) {
    *os << c.name;
}

class QuoteFileTextRead : public testing::TestWithParam<FileTextCase> {};

TEST_P(QuoteFileTextRead, IsUtf8ForAUtf16FileAndTheBytesOtherwise) {
    vqtest::TempHome home;
    const std::string path = home.file("quotes.txt");
    vqtest::writeBytes(path, GetParam().bytes);
    const vq::QuoteFileText file = vq::readQuoteFileText(path);
    EXPECT_EQ(std::string_view(file.text), GetParam().text);
    EXPECT_EQ(file.utf16, GetParam().utf16);
}

// A file of just the mark gives empty text but still reports its byte order. In the last case FF
// FE follows other bytes, so it is no mark, and the zero byte stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Files, QuoteFileTextRead,
    testing::Values(FileTextCase{"utf16_little_endian",
                                 utf16File(u"Caf\u00E9\r\n\U0001F600", Utf16Order::LittleEndian),
                                 "Caf\xC3\xA9\r\n\xF0\x9F\x98\x80", Utf16Order::LittleEndian},
                    FileTextCase{"utf16_big_endian",
                                 utf16File(u"Caf\u00E9\r\n\U0001F600", Utf16Order::BigEndian),
                                 "Caf\xC3\xA9\r\n\xF0\x9F\x98\x80", Utf16Order::BigEndian},
                    FileTextCase{"just_the_mark", "\xFE\xFF", "", Utf16Order::BigEndian},
                    FileTextCase{"utf8_mark_stays",
                                 "\xEF\xBB\xBF"
                                 "a",
                                 "\xEF\xBB\xBF"
                                 "a",
                                 std::nullopt},
                    FileTextCase{"bytes_with_nul_as_they_are", "a\0\xFF\xFE"s, "a\0\xFF\xFE"s, std::nullopt}),
    [](const auto& info) { return info.param.name; });

} // namespace
