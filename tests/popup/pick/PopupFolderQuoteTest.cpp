// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's draw from a folder: one quote of all the folder's quotes, each as likely as any
// other, shown by the popup's caption rules of its file's layout from the quote's first line.

#include "popup/pick/PopupFolderQuote.h"

#include "files/FileFailure.h"
#include "quotedata/QuoteCollection.h"
#include "tests/quotedata/QuoteFolderFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

// The caption of quote n's first line by the plain rule over its file's lines, as the viewer
// holds the file.
std::string plainCaption(const vq::QuoteCollection& collection, std::int32_t n, std::size_t& r) {
    const auto place = collection.place(n);
    const vq::QuoteFile& file = collection.parts()[place->part].file;
    vq::LineViews before, lines;
    vq::splitLineViews(file.text().substr(0, file.startOf(place->quote)), before);
    vq::splitLineViews(file.text(), lines);
    r = before.size();
    return vq::popupCaption(lines, r);
}

vq::RandomDraw fixedDraw(std::size_t value, std::size_t& askedFor) {
    return [value, &askedFor](std::size_t n) {
        askedFor = n;
        return value;
    };
}

TEST(PopupFolderQuote, ShowsEachQuoteFromItsFirstLineByItsFilesRules) {
    vqtest::QuoteFolderFixture fixture;
    const vqtest::ReadsAsOrdinaryUser ordinary;
    const vq::QuoteCollection collection = vq::readQuoteFolder(fixture.folder());
    ASSERT_EQ(collection.count(), static_cast<std::int32_t>(vqtest::folderQuotes().size()));
    for (std::int32_t n = 0; n < collection.count(); ++n) {
        SCOPED_TRACE(n);
        std::size_t askedFor = 0, r = 0;
        const auto& part = *collection.partOf(n);
        // A small buffer, so that lines are read across many blocks.
        const vq::PopupFolderChoice choice =
            vq::choosePopupFolderQuote(fixture.folder(), fixedDraw(static_cast<std::size_t>(n), askedFor), 5);
        EXPECT_EQ(askedFor, static_cast<std::size_t>(collection.count()));
        EXPECT_EQ(choice.quoteCount, static_cast<std::size_t>(collection.count()));
        EXPECT_EQ(choice.number, static_cast<std::size_t>(n));
        EXPECT_EQ(choice.file, fixture.path(part.name));
        EXPECT_EQ(choice.layout, part.file.layout());
        EXPECT_EQ(choice.encoding, part.encoding);
        EXPECT_EQ(choice.caption, plainCaption(collection, n, r));
        EXPECT_EQ(choice.r, r);
    }

    // A few by hand: a quote of two blocks shows its first (the suite's popup rule), a fortune
    // quote all of it, a UTF-16 file its text as UTF-8.
    const std::map<std::size_t, std::string> byHand = {
        {2, "\n\rAlpha two\n\rcaf\xC3\xA9 line\n\r"},
        {5, "\n\rBeta two\n\r\n\rsecond part"},
        {6, "\n\rBeta three"},
        {9, "\n\rDelta \xC3\xA9 one"},
    };
    for (const auto& [n, caption] : byHand) {
        std::size_t askedFor = 0;
        EXPECT_EQ(vq::choosePopupFolderQuote(fixture.folder(), fixedDraw(n, askedFor)).caption, caption) << n;
    }
}

TEST(PopupFolderQuote, SeededDrawsReachEveryQuoteOfTheFolderAndNothingElseEvenly) {
    vqtest::QuoteFolderFixture fixture;
    const vqtest::ReadsAsOrdinaryUser ordinary;
    const vq::QuoteCollection collection = vq::readQuoteFolder(fixture.folder());
    std::map<std::string, std::int32_t> numberOfCaption;
    for (std::int32_t n = 0; n < collection.count(); ++n) {
        std::size_t r = 0;
        numberOfCaption.emplace(plainCaption(collection, n, r), n);
    }
    ASSERT_EQ(numberOfCaption.size(), static_cast<std::size_t>(collection.count()))
        << "captions tell quotes apart";

    std::mt19937_64 engine(20240518);
    const vq::RandomDraw seeded = [&engine](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
    };
    constexpr int PerQuote = 100;
    std::map<std::int32_t, int> shown;
    for (int i = 0; i < PerQuote * collection.count(); ++i) {
        const vq::PopupFolderChoice choice = vq::choosePopupFolderQuote(fixture.folder(), seeded);
        const auto known = numberOfCaption.find(choice.caption);
        ASSERT_NE(known, numberOfCaption.end())
            << "a caption from outside the folder's quotes: " << choice.caption;
        ++shown[known->second];
    }
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(collection.count())) << "a quote never shown";
    // Binomial, 100 expected: 60 and 140 lie four standard deviations out. A draw over lines would
    // show Beta two, of three lines, three times as often as Beta three.
    for (const auto& [n, times] : shown) {
        EXPECT_GE(times, 60) << n;
        EXPECT_LE(times, 140) << n;
    }
}

TEST(PopupFolderQuote, AFolderWithoutQuotesSaysSo) {
    vqtest::TempHome home;
    std::filesystem::create_directory(home.file("f"));
    std::size_t askedFor = 7;
    EXPECT_EQ(vq::choosePopupFolderQuote(home.file("f"), fixedDraw(0, askedFor)).quoteCount, 0u) << "empty";
    vqtest::writeBytes(home.file("f/empty.txt"), "");
    vqtest::writeBytes(home.file("f/fortune"), "%\n\n%\n");
    std::filesystem::create_symlink("gone", home.file("f/dangling"));
    const vq::PopupFolderChoice none = vq::choosePopupFolderQuote(home.file("f"), fixedDraw(0, askedFor));
    EXPECT_EQ(none.quoteCount, 0u);
    EXPECT_TRUE(none.file.empty());
    EXPECT_TRUE(none.caption.empty());
    EXPECT_EQ(askedFor, 7u) << "nothing to draw from";

    EXPECT_THROW(vq::choosePopupFolderQuote(home.file("missing"), fixedDraw(0, askedFor)), vq::FileFailure);
}

} // namespace
