// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupQuote.h"
#include "quotedata/LineList.h"
#include "quotedata/TextEncoding.h"
#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

// Checks that a quote file read through a small buffer gives the same result as one read whole,
// and what happens when a path cannot be read or a file grows. Most tests hand choosePopupQuote a
// draw that returns a fixed r, which makes the caption predictable; where captions are compared,
// the draw also records the line count it was offered. The table's expected values come from
// splitLines, detectEncoding, detectLayout and popupCaption on the same bytes, while those for
// UTF-16 are written out. The last test drives QuoteFileBlocks itself through two passes.
struct FileCase {
    const char* name;
    std::string bytes;
    // GoogleTest finds this by argument-dependent lookup and shows the case's name in its
    // messages, not a dump of the object.
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class ChoosePopupQuote : public testing::TestWithParam<FileCase> {};

// Read in blocks through buffers of every small size, the file must give the lines, the encoding
// and every caption that reading it whole gives.
TEST_P(ChoosePopupQuote, ReadingInBlocksMatchesReadingTheWholeFile) {
    vqtest::TempHome home;
    const std::string path = home.file("quotes.txt");
    const std::string& bytes = GetParam().bytes;
    vqtest::writeBytes(path, bytes);

    const vq::LineList whole = vq::splitLines(bytes);
    // The views point into the strings of `whole`, which must stay unchanged and outlive them.
    const vq::LineViews wholeViews(whole.begin(), whole.end());
    // A buffer of 1 splits every CRLF and every multi-byte character between blocks; 65536 takes
    // each file of the table in one.
    for (const std::size_t bufferSize : {1, 2, 3, 7, 1 << 16}) {
        // The empty file has no lines, yet it still gets one round with r = 0, in which the draw
        // must be asked with 0.
        for (std::size_t r = 0; r < std::max<std::size_t>(whole.size(), 1); ++r) {
            // No file in the table has 99 lines, so a draw that is never called fails the check on
            // `offered`.
            std::size_t offered = 99;
            const auto choice = vq::choosePopupQuote(
                path,
                [&](std::size_t n) {
                    offered = n;
                    return r;
                },
                bufferSize);
            ASSERT_EQ(offered, whole.size()) << "buffer " << bufferSize;
            EXPECT_EQ(choice.lineCount, whole.size());
            EXPECT_EQ(choice.r, r);
            EXPECT_EQ(choice.encoding, vq::detectEncoding(bytes)) << "buffer " << bufferSize;
            EXPECT_EQ(choice.layout, vq::detectLayout(whole)) << "buffer " << bufferSize;
            EXPECT_EQ(choice.caption, vq::popupCaption(wholeViews, r))
                << "buffer " << bufferSize << ", r " << r;
        }
    }
}

// The cases with a NUL give their length, since a std::string made from a plain literal would end
// at the first NUL. The long lines, of 40 and 50 characters, run over many blocks at every buffer
// size but the largest.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoosePopupQuote,
    testing::Values(FileCase{"empty", ""}, FileCase{"crlf", "A1\r\nA2\r\n\r\n\r\nB1\r\n"},
                    FileCase{"lf_cr_is_two_ends", "a\n\rb\n\r\n\rc"}, FileCase{"lone_cr", "a\rb\r\r\rc\r"},
                    FileCase{"no_final_end", "a\r\n\r\n\r\nb"}, FileCase{"only_line_ends", "\r\n\n\r\r\n"},
                    FileCase{"nul_ends_text", std::string("a\r\n\r\n\r\nb\0c\r\n\r\n\r\nd", 18)},
                    FileCase{"byte_after_nul_decides_encoding", std::string("a\r\nb\0\xff", 6)},
                    FileCase{"long_lines", std::string(40, 'x') + "\r\n\r\n\r\n" + std::string(50, 'y')},
                    FileCase{"utf8", "caf\xc3\xa9\r\n\xe2\x80\x9cq\xe2\x80\x9d\r\n\r\n\r\n\xf0\x9f\x98\x80"},
                    FileCase{"windows_1252", "caf\xe9\r\n\r\n\r\n\x93q\x94"},
                    FileCase{"utf8_cut_short_at_the_end", "a\r\n\xc3"},
                    FileCase{"fortune", "A\nB\n%\n\nC\n\nD\n%\n%\nE"},
                    FileCase{"fortune_crlf_with_an_empty_run", "A\r\n\r\n\r\nB\r\n%\r\nC\r\n%\r\n"}),
    [](const auto& info) { return info.param.name; });

// A UTF-16 file is read a block at a time like any other, as its text in UTF-8: the lines, the
// caption and the encoding are those of that text, whatever the buffer's size. A lone surrogate and
// an odd last byte show as U+FFFD.
TEST(ChoosePopupQuoteUtf16, ReadsTheTextOfEitherByteOrderInBlocks) {
    vqtest::TempHome home;
    const std::string path = home.file("quotes.txt");
    const std::string replacement = "\xEF\xBF\xBD";
    const std::pair<std::size_t, std::string> captions[] = {
        {0, "\n\rCaf\xC3\xA9\n\r"},
        {5, "\n\r\xF0\x9F\x98\x80 B1\n\rB2" + replacement + "\n\rC" + replacement},
    };
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        // The "X" is a single byte after the two-byte units, half a unit, and so becomes the
        // U+FFFD after "C".
        vqtest::writeBytes(
            path, vqtest::utf16File(u"Caf\u00E9\r\n\r\n\r\n\U0001F600 B1\rB2\xD800\r\nC", order) + "X");
        for (const std::size_t bufferSize : {1, 2, 3, 7, 1 << 16}) {
            for (const auto& [r, caption] : captions) {
                std::size_t offered = 0;
                // The capture r = r copies the structured binding, which a C++17 lambda cannot
                // capture by name alone.
                const auto choice = vq::choosePopupQuote(
                    path,
                    [&, r = r](std::size_t n) {
                        offered = n;
                        return r;
                    },
                    bufferSize);
                EXPECT_EQ(offered, 6u) << "buffer " << bufferSize;
                EXPECT_EQ(choice.caption, caption) << "buffer " << bufferSize << ", r " << r;
                EXPECT_EQ(choice.encoding, vq::TextEncoding::Utf8);
                EXPECT_EQ(choice.layout, vq::QuoteLayout::Suite);
            }
        }
    }
}

TEST(ChoosePopupQuoteFailures, AnythingButAReadableRegularFileFailsWithItsNameAtOnce) {
    vqtest::TempHome home;
    const auto draw = [](std::size_t) { return std::size_t{0}; };
    std::vector<std::string> paths{std::string(), "/dev/null"};
    for (const auto& strange : vqtest::strangePaths(home.path()))
        paths.push_back(strange.path);
    // Declared outside the loop, so it lives until every path has been tried.
    const vqtest::Watchdog watchdog(20);
    for (const std::string& path : paths) {
        try {
            // ADD_FAILURE does not leave the loop, so one path that opens does not keep the rest
            // from being tried. An exception that is not a runtime_error passes the catch and
            // fails the test.
            vq::choosePopupQuote(path, draw);
            ADD_FAILURE() << "no failure for '" << path << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
        }
    }
}

// Another program adding to the file between the two passes, or during one: both read the file as
// it was when the popup opened it, so the count and the caption agree.
TEST(ChoosePopupQuote, ReadsTheFileOnlyAsFarAsItReachedWhenOpened) {
    vqtest::TempHome home;
    const std::string path = home.file("quotes.txt");
    vqtest::writeBytes(path, "A1\r\nA2\r\n");
    for (const std::size_t bufferSize : {1, 3, 1 << 16}) {
        vq::QuoteFileBlocks blocks(path, bufferSize);
        // The temporary stream is closed at the end of this statement, so the added bytes are in
        // the file before the first pass reads.
        std::ofstream(path, std::ios::app | std::ios::binary) << "\r\n\r\nB1\r\n";
        for (int pass = 0; pass < 2; ++pass) {
            std::string read;
            std::string_view block;
            while (blocks.next(block))
                read += block;
            EXPECT_EQ(read, "A1\r\nA2\r\n") << "buffer " << bufferSize << ", pass " << pass;
            // Takes the reader back to the start, so that the second pass must give the same eight
            // bytes again.
            blocks.rewind();
        }
        // Puts the file back to its first eight bytes; otherwise the next buffer size would open
        // it with the added lines already there and read sixteen.
        vqtest::writeBytes(path, "A1\r\nA2\r\n");
    }
}

} // namespace
