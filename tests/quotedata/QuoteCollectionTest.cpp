// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of quote files read as one book: which of its entries are quote files, how their quotes
// are numbered, named and found across files, and what is passed over and why.

#include "quotedata/QuoteCollection.h"

#include "files/FileFailure.h"
#include "quotedata/LineList.h"
#include "tests/quotedata/QuoteFolderFixture.h"
#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace {

using Why = vq::PassedOverFile::Why;

std::string firstLine(std::string_view quote) {
    const vq::LineList lines = vq::splitLines(quote);
    return lines.empty() ? std::string() : lines.front();
}

TEST(QuoteFolder, ListsItsQuoteFilesInByteOrderLeavingOutWhatIsNoQuoteFile) {
    vqtest::QuoteFolderFixture fixture;
    const vq::QuoteFolder folder = vq::listQuoteFolder(fixture.folder());
    // Left out: .hidden, b-fortune.dat (strfile's index beside b-fortune), 0-link-first (b-fortune
    // by another name), a-suite.txt.u8, h-outside-again (the file g-outside already took), sub and
    // the link to it.
    EXPECT_EQ(folder.names, vqtest::QuoteFolderFixture::quoteFileNames());
    ASSERT_EQ(folder.passedOver.size(), 1u);
    EXPECT_EQ(folder.passedOver[0].name, "k-dangling");
    EXPECT_EQ(folder.passedOver[0].why, Why::Unreadable);
    EXPECT_EQ(folder.passedOver[0].reason, std::strerror(ENOENT));
    EXPECT_EQ(folder.pathOf("b-fortune"), fixture.path("b-fortune"));
    EXPECT_EQ(vq::listQuoteFolder(fixture.folder() + "/").pathOf("b-fortune"), fixture.path("b-fortune"));
}

// Tries one rule on two set-ups: first the file itself under two hard-linked names plus a symbolic
// link, then the same file outside the folder, reached by links alone. "a" comes first in byte
// order both times, though the file was not written under that name.
TEST(QuoteFolder, OfNamesThatAreAllLinksOrAllTheFileItselfKeepsTheFirst) {
    vqtest::TempHome home;
    namespace fs = std::filesystem;
    fs::create_directory(home.file("f"));
    vqtest::writeBytes(home.file("f/b"), "x\n");
    fs::create_hard_link(home.file("f/b"), home.file("f/a"));
    // The target is relative, so it resolves inside f: c leads to whatever f/b is, and in the
    // second set-up it reaches the outside file through the new link f/b.
    fs::create_symlink("b", home.file("f/c"));
    EXPECT_EQ(vq::listQuoteFolder(home.file("f")).names, std::vector<std::string>{"a"}) << "hard links";
    fs::remove(home.file("f/a"));
    // The file stays the same one but leaves the folder, so no regular file is left in f; c
    // dangles until the next line puts a link at f/b.
    fs::rename(home.file("f/b"), home.file("b"));
    fs::create_symlink(home.file("b"), home.file("f/b"));
    fs::create_symlink(home.file("b"), home.file("f/a"));
    EXPECT_EQ(vq::listQuoteFolder(home.file("f")).names, std::vector<std::string>{"a"}) << "links only";
}

// An index is known by the name of the file beside it, so it is left out even when it cannot be
// looked at; an index alone, even of an index, is any other entry.
TEST(QuoteFolder, LeavesOutAnIndexBesideItsFileWithoutLookingAtIt) {
    vqtest::TempHome home;
    namespace fs = std::filesystem;
    fs::create_directory(home.file("f"));
    for (const char* name : {"cookie", "lone.dat", "lone.dat.dat"})
        vqtest::writeBytes(home.file("f/") + name, "x\n");
    fs::create_symlink("gone", home.file("f/cookie.dat"));
    fs::create_symlink("gone", home.file("f/orphan.dat"));
    const vq::QuoteFolder folder = vq::listQuoteFolder(home.file("f"));
    EXPECT_EQ(folder.names, (std::vector<std::string>{"cookie", "lone.dat"}));
    ASSERT_EQ(folder.passedOver.size(), 1u);
    EXPECT_EQ(folder.passedOver[0].name, "orphan.dat");
    EXPECT_EQ(folder.bytes, 4u) << "the sizes of the quote files kept";
}

TEST(QuoteFolder, AFolderThatCannotBeReadFailsWithItsReason) {
    vqtest::TempHome home;
    vqtest::writeBytes(home.file("file.txt"), "a\n");
    // A path that does not exist, one that is a file and no folder, and an empty one. The reason
    // may differ between them, so it is only checked for not being empty, while the message must
    // hold the path as given.
    for (const std::string& path : {home.file("missing"), home.file("file.txt"), std::string()}) {
        try {
            vq::listQuoteFolder(path);
            // Reached only when the call above did not throw; without it a missing failure would
            // pass unnoticed.
            ADD_FAILURE() << path;
        } catch (const vq::FileFailure& failure) {
            EXPECT_EQ(failure.message(), "Cannot open file " + path);
            EXPECT_FALSE(failure.reason().empty());
        }
    }
}

class FolderCollection : public testing::Test {
  protected:
    void SetUp() override {
        // Held until SetUp returns, so it covers the read. One test expects EACCES for
        // i-locked.txt, and a process running as root would not be refused by the file's
        // permission bits.
        const vqtest::ReadsAsOrdinaryUser ordinary;
        collection_ = vq::readQuoteFolder(fixture_.folder());
    }

    // Declared before the collection, so it is destroyed after it and outlasts what was read from
    // its folder.
    vqtest::QuoteFolderFixture fixture_;
    vq::QuoteCollection collection_;
};

TEST_F(FolderCollection, NumbersTheQuotesOfAllFilesInOneRun) {
    const auto& expected = vqtest::folderQuotes();
    ASSERT_EQ(collection_.count(), static_cast<std::int32_t>(expected.size()));
    // Counts the quotes met so far in each file. operator[] starts a new name at 0 and the
    // post-increment below steps it, so a file's own numbers must come out as 0, 1, 2 without
    // gaps.
    std::map<std::string, std::int32_t> quotesOfFile;
    for (std::int32_t n = 0; n < collection_.count(); ++n) {
        const auto& want = expected[static_cast<std::size_t>(n)];
        SCOPED_TRACE(n);
        const auto place = collection_.place(n);
        ASSERT_TRUE(place);
        // Must be a reference: the check of partOf below compares addresses, so a copy here would
        // never match.
        const auto& part = collection_.parts()[place->part];
        EXPECT_EQ(part.name, want.file);
        EXPECT_EQ(collection_.partOf(n), &part);
        EXPECT_EQ(place->quote, quotesOfFile[want.file]++) << "the file's own number";
        EXPECT_EQ(part.first + place->quote, n);
        EXPECT_EQ(collection_.quote(n), part.file.quote(place->quote));
        EXPECT_EQ(firstLine(collection_.quote(n)), want.firstLine);
    }
    // One below the range, one past its end, and 2^40, which does not fit in 32 bits: cut down to
    // them it would become 0, a number that exists.
    for (const std::int64_t outside :
         {std::int64_t{-1}, std::int64_t{collection_.count()}, std::int64_t{1} << 40}) {
        EXPECT_FALSE(collection_.place(outside));
        EXPECT_EQ(collection_.partOf(outside), nullptr);
        EXPECT_TRUE(collection_.quote(outside).empty());
    }
}

TEST_F(FolderCollection, ReadsEachFileInItsOwnLayoutAndEncoding) {
    struct Want {
        vq::QuoteLayout layout;
        vq::TextEncoding encoding;
    };
    const std::map<std::string, Want> want = {
        {"Zeta.txt", {vq::QuoteLayout::Suite, vq::TextEncoding::Utf8}},
        {"a-suite.txt", {vq::QuoteLayout::Suite, vq::TextEncoding::Utf8}},
        {"b-fortune", {vq::QuoteLayout::Fortune, vq::TextEncoding::Utf8}},
        {"c-1252.txt", {vq::QuoteLayout::Suite, vq::TextEncoding::Windows1252}},
        // UTF-16 is held as UTF-8.
        {"d-utf16.txt", {vq::QuoteLayout::Fortune, vq::TextEncoding::Utf8}},
        {"e-sayings.dat", {vq::QuoteLayout::Suite, vq::TextEncoding::Utf8}},
        {"g-outside", {vq::QuoteLayout::Suite, vq::TextEncoding::Utf8}},
    };
    // The equal size shows that no expected file is missing, and the lookup in the loop that none
    // is unexpected. That lookup is asserted because at() throws for an unknown name.
    ASSERT_EQ(collection_.parts().size(), want.size());
    for (const auto& part : collection_.parts()) {
        SCOPED_TRACE(part.name);
        ASSERT_TRUE(want.count(part.name));
        EXPECT_EQ(part.file.layout(), want.at(part.name).layout);
        EXPECT_EQ(part.encoding, want.at(part.name).encoding);
    }
    EXPECT_EQ(collection_.commonEncoding(), std::nullopt) << "UTF-8 and Windows-1252 files";
}

TEST_F(FolderCollection, PassesOverWhatCannotBeReadOrHoldsNoQuoteAndSaysWhy) {
    const auto& passed = collection_.passedOver();
    ASSERT_EQ(passed.size(), 4u);
    // Listed in byte order of the names, the order in which they must be reported. A file that
    // holds no quote has an empty reason; an unreadable one carries the system's message.
    const std::vector<std::tuple<std::string, Why, std::string>> want = {
        {"f-orphan.dat", Why::NoQuote, ""}, // begins with a NUL byte: no text at all
        {"i-locked.txt", Why::Unreadable, std::strerror(EACCES)},
        {"j-empty.txt", Why::NoQuote, ""},
        {"k-dangling", Why::Unreadable, std::strerror(ENOENT)},
    };
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(passed[i].name, std::get<0>(want[i]));
        EXPECT_EQ(passed[i].why, std::get<1>(want[i])) << passed[i].name;
        EXPECT_EQ(passed[i].reason, std::get<2>(want[i])) << passed[i].name;
    }
}

TEST_F(FolderCollection, NamesCarryTheirNumberInTheCollection) {
    const vq::QuoteCollectionNames names(collection_);
    ASSERT_EQ(names.count(), vqtest::folderQuotes().size());
    const std::map<std::size_t, std::string> want = {{0, "Zeta [0]"},
                                                     {3, "Alpha three [3]"},
                                                     {4, "Beta one [4]"},
                                                     {10, "Delta two [10]"},
                                                     {12, "Gamma outside [12]"}};
    // Asked for in order, and then back across the files.
    const auto check = [&](std::size_t i, const std::string& name) {
        std::string out = "kept:";
        names.appendName(i, out);
        EXPECT_EQ(out, "kept:" + name);
    };
    for (const auto& [i, name] : want)
        check(i, name);
    for (auto at = want.rbegin(); at != want.rend(); ++at)
        check(at->first, at->second);
    std::string out;
    names.appendName(names.count(), out);
    EXPECT_EQ(out, "") << "no name past the last";
}

TEST_F(FolderCollection, NamesForOneListOfUtf8RecodeOnlyTheWindows1252Files) {
    const vq::QuoteCollectionNames names(collection_, vq::QuoteCollectionNames::Bytes::Utf8);
    const std::unique_ptr<vq::NameSource> onAnotherThread = names.sourceForThread();
    const std::map<std::size_t, std::string> want = {{2, "Alpha two [2]"},
                                                     {7, "Caf\xC3\xA9 one [7]"},
                                                     {8, "Caf\xC3\xA9 two [8]"},
                                                     {9, "Delta \xC3\xA9 one [9]"}};
    const vq::NameSource* const sources[] = {&names, onAnotherThread.get()};
    for (const vq::NameSource* source : sources) {
        for (const auto& [i, name] : want) {
            std::string out;
            source->appendName(i, out);
            EXPECT_EQ(out, name);
        }
    }
}

TEST_F(FolderCollection, SearchesEveryFileInItsOwnEncoding) {
    const auto search = [&](std::string_view typed) {
        std::vector<std::int32_t> found;
        vq::findQuotes(collection_, typed, [&](std::int32_t n) { found.push_back(n); });
        return found;
    };
    // "CAFÉ", typed, found as each file's encoding writes it in either case: quote 2's second line
    // in UTF-8, quotes 7 and 8 in Windows-1252.
    EXPECT_EQ(search("CAF\xC3\x89"), (std::vector<std::int32_t>{2, 7, 8}));
    EXPECT_EQ(search("caf\xC3\xA9"), (std::vector<std::int32_t>{2, 7, 8}));
    // Text Windows-1252 cannot hold is in none of its files, and turns into no "?" there.
    EXPECT_EQ(search("caf\xCE\xB1"), (std::vector<std::int32_t>{}));
    // Across the files of both encodings, the UTF-16 one among them, in quote order ("Caf\xE9 two"
    // holds no "e").
    EXPECT_EQ(search("e"), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}));
    EXPECT_EQ(search("two"), (std::vector<std::int32_t>{2, 5, 8, 10}));
    EXPECT_EQ(search("second part"), (std::vector<std::int32_t>{5}));
}

// The files of a folder share one block of text, where a file that ends at a NUL byte or is held
// as UTF-8 of its own leaves no bytes: each file's text is exactly its own, wherever it lies.
TEST(QuoteCollection, EachFileOfAFolderHoldsExactlyItsOwnText) {
    vqtest::TempHome home;
    std::filesystem::create_directory(home.file("f"));
    struct File {
        const char* name;
        std::string bytes, text;
    };
    const std::vector<File> files = {
        {"1", std::string("One\n\0after the NUL\n", 19), "One\n"},
        {"2", vqtest::utf16File(u"Two \u00E9\r\n", vq::Utf16Order::BigEndian), "Two \xC3\xA9\r\n"},
        {"3", "Three\r\n\r\n\r\nFour\r\n", "Three\r\n\r\n\r\nFour\r\n"},
        {"4", std::string("\0", 1), ""},
        {"5", "Five\n", "Five\n"},
    };
    for (const File& file : files)
        vqtest::writeBytes(home.file("f/") + file.name, file.bytes);
    const vq::QuoteCollection book = vq::readQuoteFolder(home.file("f"));
    ASSERT_EQ(book.parts().size(), 4u);
    std::size_t part = 0;
    for (const File& file : files) {
        if (file.text.empty())
            continue;
        EXPECT_EQ(book.parts()[part].name, file.name);
        EXPECT_EQ(book.parts()[part].file.text(), file.text) << file.name;
        ++part;
    }
    // Nothing is held between the 8-bit files' texts: not what followed a NUL, nor the bytes of the
    // UTF-16 file.
    const std::string_view one = book.parts()[0].file.text(), three = book.parts()[2].file.text(),
                           five = book.parts()[3].file.text();
    EXPECT_EQ(three.data(), one.data() + one.size());
    EXPECT_EQ(five.data(), three.data() + three.size());
    EXPECT_EQ(book.count(), 5);
    EXPECT_EQ(book.quote(3), "Four\r\n");
    EXPECT_EQ(book.quote(4), "Five\n");
}

// A book of many files costs about what the same quotes cost in one file: its files, and a few
// hundred bytes for each, with no table that grows with the quotes.
TEST(QuoteCollection, HoldsLittleMoreThanTheSameQuotesInOneFile) {
    vqtest::TempHome home;
    std::filesystem::create_directory(home.file("f"));
    std::string all;
    // Writes twelve files of 400 quotes each and joins the same bytes in one string. Each quote
    // ends in two empty lines, the last of a file too, so joining merges no quotes and both sides
    // count 4800.
    for (int f = 0; f < 12; ++f) {
        std::string text;
        for (int q = 0; q < 400; ++q)
            text += "Saying " + std::to_string(f) + "." + std::to_string(q) + " of a file\nby someone\n\n\n";
        // The names run from 10 to 21, all of two digits, so their byte order is also the order of
        // the numbers.
        vqtest::writeBytes(home.file("f/" + std::to_string(10 + f)), text);
        all += text;
    }
    const vq::QuoteCollection book = vq::readQuoteFolder(home.file("f"));
    const vq::QuoteFile one{std::string_view(all)};
    ASSERT_EQ(book.count(), one.count());
    std::size_t files = 0;
    for (const auto& part : book.parts())
        files += part.file.heldBytes();
    // The book cannot hold less than its parts do; the upper limit allows it a tenth more than the
    // single file of the same text.
    EXPECT_GE(book.heldBytes(), files);
    EXPECT_LE(static_cast<double>(book.heldBytes()), 1.1 * static_cast<double>(one.heldBytes()));
}

TEST(QuoteCollection, AFileIsACollectionOfOne) {
    vqtest::TempHome home;
    const std::string path = home.file("one.txt");
    vqtest::writeBytes(path, "A\r\n\r\n\r\nB\r\n\r\n\r\nC\r\n");
    const vq::QuoteCollection one = vq::readQuoteCollection(path);
    const vq::QuoteFile file = vq::readQuoteFile(path);
    ASSERT_EQ(one.parts().size(), 1u);
    // A single file is named by the path as it was given, while the parts of a folder carry the
    // bare name of the entry.
    EXPECT_EQ(one.parts()[0].name, path);
    ASSERT_EQ(one.count(), file.count());
    // Goes one past the range at both ends, so numbers without a quote are compared too.
    for (std::int32_t q = -1; q <= file.count(); ++q)
        EXPECT_EQ(one.quote(q), file.quote(q));
    EXPECT_TRUE(one.passedOver().empty());
    EXPECT_EQ(one.commonEncoding(), vq::TextEncoding::Utf8);
    // 0xE9 would open a three-byte sequence in UTF-8, but a CR follows it, so the bytes are not
    // valid UTF-8 and are taken as Windows-1252.
    vqtest::writeBytes(path, "caf\xE9\r\n");
    EXPECT_EQ(vq::readQuoteCollection(path).commonEncoding(), vq::TextEncoding::Windows1252);

    // An empty file: no quotes, yet its one part, and nothing passed over.
    vqtest::writeBytes(path, "");
    const vq::QuoteCollection empty = vq::readQuoteCollection(path);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.parts().size(), 1u);
    EXPECT_FALSE(empty.place(0));
    EXPECT_TRUE(empty.passedOver().empty());

    try {
        vq::readQuoteCollection(home.file("missing.txt"));
        ADD_FAILURE() << "read";
    } catch (const vq::FileFailure& failure) {
        EXPECT_EQ(failure.message(), "Cannot open file " + home.file("missing.txt"));
        EXPECT_EQ(failure.reason(), std::strerror(ENOENT));
    }
}

TEST(QuoteCollection, AFolderWithoutQuotesIsAnEmptyCollection) {
    vqtest::TempHome home;
    std::filesystem::create_directory(home.file("empty"));
    const vq::QuoteCollection none = vq::readQuoteCollection(home.file("empty"));
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(none.parts().empty());
    EXPECT_TRUE(none.passedOver().empty());
    EXPECT_TRUE(none.quote(0).empty());
    // With no parts there is nothing to disagree, and the answer is UTF-8 rather than
    // std::nullopt.
    EXPECT_EQ(none.commonEncoding(), vq::TextEncoding::Utf8);

    // Three line ends and no text. Unlike an empty file opened by its own path, a file without
    // quotes in a folder gets no part and is passed over.
    vqtest::writeBytes(home.file("empty/blank.txt"), "\r\n\r\n\r\n");
    const vq::QuoteCollection blank = vq::readQuoteCollection(home.file("empty"));
    EXPECT_EQ(blank.count(), 0);
    EXPECT_TRUE(blank.parts().empty());
    ASSERT_EQ(blank.passedOver().size(), 1u);
    EXPECT_EQ(blank.passedOver()[0].why, Why::NoQuote);
}

} // namespace
