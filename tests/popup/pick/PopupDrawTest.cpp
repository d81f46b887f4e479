// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's quote from what its settings name: a file's line, a folder's quote, and the one
// failure the popup shows for a file or a folder it cannot use.

#include "popup/pick/PopupDraw.h"

#include "files/FileFailure.h"
#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace {

vq::RandomDraw fixedDraw(std::size_t value, std::size_t& askedFor) {
    return [value, &askedFor](std::size_t n) {
        askedFor = n;
        return value;
    };
}

TEST(PopupDraw, AFileDrawsOverItsLinesAndAFolderOverItsQuotesEachInItsFilesLayoutAndEncoding) {
    vqtest::TempHome home;
    std::filesystem::create_directory(home.file("f"));
    // Five lines, two quotes, in the suite's layout and Windows-1252.
    vqtest::writeBytes(home.file("f/a.txt"), "Caf\xE9\r\n\r\n\r\nTwo\r\nlines\r\n");
    // Three fortune quotes over seven lines.
    vqtest::writeBytes(home.file("f/b"), "One\n%\nA & B\n  drawn\n%\nThree\n%\n");

    std::size_t askedFor = 0;
    const vq::PopupDrawn line = vq::drawPopupQuote(home.file("f/a.txt"), {}, fixedDraw(4, askedFor));
    EXPECT_EQ(askedFor, 5u);
    EXPECT_EQ(line.caption, "\n\rTwo\n\rlines");
    EXPECT_EQ(line.layout, vq::QuoteLayout::Suite);
    EXPECT_EQ(line.encoding, vq::TextEncoding::Windows1252);

    const vq::PopupDrawn quote = vq::drawPopupQuote(home.file("f"), {}, fixedDraw(3, askedFor));
    EXPECT_EQ(askedFor, 5u) << "two quotes of a.txt and three of b";
    EXPECT_EQ(quote.caption, "\n\rA & B\n\r  drawn");
    EXPECT_EQ(quote.layout, vq::QuoteLayout::Fortune);
    EXPECT_EQ(quote.encoding, vq::TextEncoding::Utf8);

    const vq::PopupDrawn first = vq::drawPopupQuote(home.file("f"), {}, fixedDraw(0, askedFor));
    EXPECT_EQ(first.caption, "\n\rCaf\xE9\n\r");
    EXPECT_EQ(first.encoding, vq::TextEncoding::Windows1252);
}

TEST(PopupDraw, AnEmptyFileShowsNothingWithoutAFailure) {
    vqtest::TempHome home;
    vqtest::writeBytes(home.file("empty.txt"), "");
    std::size_t askedFor = 9;
    EXPECT_EQ(vq::drawPopupQuote(home.file("empty.txt"), {}, fixedDraw(0, askedFor)).caption, "");
    EXPECT_EQ(askedFor, 0u);
}

// The popup's box names what the settings name, with no reason below it, whatever is wrong.
TEST(PopupDraw, AFolderWithoutQuotesOrUnreadableFailsAsAFileThatCannotBeOpened) {
    vqtest::TempHome home;
    namespace fs = std::filesystem;
    const std::string empty = home.file("empty"), noQuote = home.file("no-quote"),
                      locked = home.file("locked");
    for (const std::string& folder : {empty, noQuote, locked})
        fs::create_directory(folder);
    vqtest::writeBytes(noQuote + "/empty.txt", "");
    vqtest::writeBytes(noQuote + "/fortune", "%\n\n%\n");
    vqtest::writeBytes(noQuote + "/.hidden", "Hidden\n");
    fs::create_directory(noQuote + "/sub");
    vqtest::writeBytes(noQuote + "/sub/inside.txt", "Inside\n");
    vqtest::writeBytes(locked + "/quotes.txt", "Locked away\n");
    ::chmod(locked.c_str(), 0);
    {
        const vqtest::ReadsAsOrdinaryUser ordinary;
        for (const std::string& path : {empty, noQuote, locked, home.file("missing")}) {
            SCOPED_TRACE(path);
            std::size_t askedFor = 0;
            try {
                vq::drawPopupQuote(path, {}, fixedDraw(0, askedFor));
                ADD_FAILURE() << "no failure";
            } catch (const std::runtime_error& failure) {
                EXPECT_EQ(std::string(failure.what()), "Cannot open file " + path);
            }
        }
    }
    ::chmod(locked.c_str(), 0755);
}

} // namespace
