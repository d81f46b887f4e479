// SPDX-License-Identifier: GPL-3.0-or-later
// The quote book over a folder of quote files: one run of numbers and names over the files, moving
// across their boundaries, the source of each quote, the files passed over, the search with the
// text in each file's encoding, and reading the folder again.

#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"
#include "viewer/QuoteBook.h"
#include "viewer/QuoteNameModel.h"

#include <QAbstractItemModel>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>

// Checks that a book opened on a folder behaves as one run of quotes although they lie in several
// files. The fixture writes a small folder of mixed layouts and encodings, and each test opens it
// and asks the book by quote number, leaving it to the book to find the file, its encoding and its
// source name. Numbers follow the files in name order, so adding, removing or changing a file
// shifts those after it. Several tests rewrite the folder on disk and load it again to see this.
// The last ones cover folders that hold no quotes or cannot be listed.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using vq::QuoteBook;
namespace fs = std::filesystem;

// The display texts from the first row to the last, in the sorted order of the list.
QStringList rows(const QAbstractItemModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// Five quotes in four files of both layouts and three encodings, and a file without any quote:
//   0 "Mike" 1 "alpha two"   a-suite.txt   (suite layout, UTF-8)
//   2 "Kilo drawing" 3 "Bravo"  b-fortune  (fortune layout)
//   4 "Caf\xE9 latte"           c-1252.txt (Windows-1252)
//   5 "Delta é"                 d-utf16.txt (UTF-16, fortune layout)
// and e-empty.txt, empty.
class QuoteFolderBookTest : public testing::Test {
  protected:
    // Only the files are made here; each test opens the book itself, so it can change the folder
    // first. The folder's path is built from home, which must therefore stay declared before it.
    QuoteFolderBookTest() : folder(home.file("quotes")) {
        fs::create_directory(folder);
        write("a-suite.txt", "Mike\r\n\r\n\r\nalpha two\r\ncaf\xC3\xA9 au lait\r\n");
        // The "%" lines both part and close the quotes, so this file gives two and no empty third.
        write("b-fortune", "Kilo drawing\n  /\\\n /  \\\n%\nBravo\n%\n");
        write("c-1252.txt", "Caf\xE9 latte\r\n");
        // Stored as UTF-16 with a "%" line, so that the layout has to be recognised in the decoded
        // text and not in the raw bytes.
        write("d-utf16.txt", vqtest::utf16File(u"Delta \u00E9\r\n%\r\n", vq::Utf16Order::LittleEndian));
        write("e-empty.txt", "");
    }
    // Also replaces a file of that name, which the tests that load the folder twice rely on.
    void write(const std::string& name, const std::string& bytes) const {
        vqtest::writeBytes(folder + "/" + name, bytes);
    }

    vqtest::TempHome home;
    vqtest::FailureRecorder failures;
    std::string folder;
    QuoteBook book;
};

TEST_F(QuoteFolderBookTest, TheFilesQuotesAreNumberedAndNamedAsOneBook) {
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    EXPECT_TRUE(book.isFolder());
    EXPECT_EQ(book.path(), folder);
    ASSERT_EQ(book.count(), 6);
    const QString texts[] = {"Mike\n",
                             QString::fromUtf8("alpha two\ncaf\xC3\xA9 au lait\n"),
                             "Kilo drawing\n  /\\\n /  \\\n",
                             "Bravo\n",
                             QString::fromUtf8("Caf\xC3\xA9 latte\n"),
                             QString::fromUtf8("Delta \xC3\xA9\n")};
    // Walks the numbers across all the file boundaries: 0 and 1 are in the first file, 2 and 3 in
    // the second, 4 and 5 in one file each.
    for (int q = 0; q < 6; ++q)
        EXPECT_EQ(book.quoteText(q), texts[q]) << q;
    // Names decoded by their own files' encodings, numbered and sorted over the whole book.
    EXPECT_EQ(rows(*book.names()),
              (QStringList{"alpha two [1]", "Bravo [3]", QString::fromUtf8("Caf\xC3\xA9 latte [4]"),
                           QString::fromUtf8("Delta \xC3\xA9 [5]"), "Kilo drawing [2]", "Mike [0]"}));
    // Row 2 shows the Café quote, which is number 4: the row carries the number within the book,
    // not the 0 it has within its own file.
    EXPECT_EQ(book.names()->index(2, 0).data(vq::QuoteNameModel::QuoteNumberRole).value<std::uint32_t>(), 4u);
    // The layout belongs to the file, so it is asked by quote: 2 lies in the fortune file, 1 in
    // the suite one.
    EXPECT_EQ(book.fileOf(2).layout(), vq::QuoteLayout::Fortune);
    EXPECT_EQ(book.fileOf(1).layout(), vq::QuoteLayout::Suite);
    EXPECT_EQ(book.encodingOf(4), vq::TextEncoding::Windows1252);
    EXPECT_EQ(book.encodingOf(5), vq::TextEncoding::Utf8) << "a UTF-16 file is held as UTF-8";
    EXPECT_TRUE(failures.shown().empty());
}

TEST_F(QuoteFolderBookTest, NextPreviousAndBackCrossTheFilesBoundaries) {
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    // The last quote of a-suite.txt, so that the next step has to enter b-fortune.
    book.setCurrent(1);
    EXPECT_TRUE(book.next());
    EXPECT_EQ(book.current(), 2);
    EXPECT_EQ(book.sourceName(book.current()), "quotes/b-fortune");
    // The only quote of c-1252.txt: one step back reaches "Bravo", the last quote of the file
    // before, and two steps on reach quote 5.
    book.setCurrent(4);
    EXPECT_TRUE(book.previous());
    EXPECT_EQ(book.quoteText(book.current()), "Bravo\n");
    EXPECT_TRUE(book.next());
    EXPECT_TRUE(book.next());
    EXPECT_EQ(book.current(), 5);
    EXPECT_FALSE(book.next()) << "the last quote of the last file is the book's last";
    // The refused step has left no entry, so one Back is enough to go from 5 to 4.
    EXPECT_TRUE(book.back());
    EXPECT_EQ(book.current(), 4);
    EXPECT_EQ(book.sourceName(4), "quotes/c-1252.txt");
}

TEST_F(QuoteFolderBookTest, EachQuoteNamesItsFolderAndFile) {
    // With a slash at the end, the part of the path after the last slash is empty; the folder's
    // name must come out as "quotes" in all three spellings.
    for (const std::string& named : {folder, folder + "/", folder + "//"}) {
        book.open(named, QuoteBook::Accepts::FileOrFolder);
        EXPECT_EQ(book.sourceName(0), "quotes/a-suite.txt") << named;
        EXPECT_EQ(book.sourceName(5), "quotes/d-utf16.txt") << named;
        // The numbers run from 0 to 5, so 6 lies in no file and only the folder is named.
        EXPECT_EQ(book.sourceName(6), "quotes") << "a number of none of its files: " << named;
    }
    // A file, as always, by its name alone.
    book.open(folder + "/b-fortune", QuoteBook::Accepts::FileOrFolder);
    EXPECT_FALSE(book.isFolder());
    EXPECT_EQ(book.sourceName(0), "b-fortune");
}

TEST_F(QuoteFolderBookTest, FilesWithoutQuotesArePassedOverWithTheirReasons) {
    write("f-locked.txt", "Locked\n");
    for (const std::string& open : {home.path(), folder})
        ::chmod(open.c_str(), 0755);
    // Sets every file readable, the locked one too, so this loop has to run before that file's
    // permissions are taken away.
    for (const auto& entry : fs::directory_iterator(folder))
        ::chmod(entry.path().c_str(), 0644);
    ::chmod((folder + "/f-locked.txt").c_str(), 0);
    // Root can read a file whatever its permission bits say, which would leave nothing to pass
    // over. It is made after the files are set up and lasts until the test ends.
    const vqtest::ReadsAsOrdinaryUser ordinaryUser;
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    EXPECT_EQ(book.count(), 6);
    // Must hold before the entries are read by index. They come in the order of the file names,
    // the empty file before the locked one.
    ASSERT_EQ(book.passedOver().size(), 2u);
    EXPECT_EQ(book.passedOver()[0].name, "e-empty.txt");
    EXPECT_EQ(book.passedOver()[0].why, vq::PassedOverFile::Why::NoQuote);
    EXPECT_EQ(book.passedOver()[1].name, "f-locked.txt");
    EXPECT_EQ(book.passedOver()[1].reason, "Permission denied");
    EXPECT_TRUE(failures.shown().empty()) << "no box for a file passed over";
}

TEST_F(QuoteFolderBookTest, SearchLooksInEveryFileWithTheTextInItsEncoding) {
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    // "café" is UTF-8 in a-suite.txt and Windows-1252 in c-1252.txt; "é" is UTF-16 in d-utf16.txt.
    EXPECT_EQ(book.find(QString::fromUtf8("CAF\xC3\xA9")), (std::vector<std::uint32_t>{1, 4}));
    // The letter is the two bytes C3 A9 in UTF-8 and the one byte E9 in Windows-1252, so no single
    // pattern of bytes could find both quotes 1 and 4.
    EXPECT_EQ(book.find(QString::fromUtf8("\xC3\xA9")), (std::vector<std::uint32_t>{1, 4, 5}));
    EXPECT_EQ(book.find("/  \\"), std::vector<std::uint32_t>{2});
    // Text Windows-1252 cannot hold is found only where a file can hold it.
    write("a-suite.txt", "\xC4\xA7 bar\r\n");
    // The "? bar" is a trap: if the letter that Windows-1252 lacks were turned into "?" for this
    // file, the search would also give quote 1.
    write("c-1252.txt", "Caf\xE9 ? bar\r\n");
    book.reload();
    EXPECT_EQ(book.find(QString::fromUtf8("\xC4\xA7 bar")), std::vector<std::uint32_t>{0}) << "not the \"?\"";
}

TEST_F(QuoteFolderBookTest, OpeningTheFolderAgainSeesFilesAddedChangedAndRemoved) {
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    book.setCurrent(3);
    fs::remove(folder + "/b-fortune");
    write("0-first.txt", "New first\r\n");
    write("c-1252.txt", "Caf\xE9 latte\r\n\r\n\r\nTea\r\n");
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    // Six again, but not the same six: two went with b-fortune, one came with 0-first.txt and one
    // with "Tea". The new file sorts first, so a-suite.txt now has 1 and 2, and c-1252.txt 3 and
    // 4.
    ASSERT_EQ(book.count(), 6);
    EXPECT_EQ(book.quoteText(0), "New first\n");
    EXPECT_EQ(book.sourceName(0), "quotes/0-first.txt");
    EXPECT_EQ(book.quoteText(4), "Tea\n");
    EXPECT_EQ(book.find("Bravo"), std::vector<std::uint32_t>{});
    EXPECT_EQ(book.names()->rowCount(), 6);
    // One entry from the first load, one from setCurrent() and one from the second load.
    EXPECT_EQ(book.history().size(), 3u) << "the history stays";
}

TEST_F(QuoteFolderBookTest, RandomDrawsFromEveryFile) {
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    std::set<int> drawn;
    // Fixes the draws, so the test gives the same result in each run.
    book.seedRandom(11);
    for (int i = 0; i < 400; ++i) {
        book.pickRandom();
        drawn.insert(book.current());
    }
    // With 400 even draws from six quotes, the chance of missing one is negligible. Equality also
    // rules out a number outside 0 to 5.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(QuoteFolderBookTest, AFolderWithoutQuotesIsAnEmptyBook) {
    const std::string empty = home.file("empty");
    fs::create_directory(empty);
    // First a folder with no file at all, then one whose only file has nothing but empty lines;
    // only the second has a file to report as passed over.
    for (const bool withEmptyFile : {false, true}) {
        if (withEmptyFile)
            vqtest::writeBytes(empty + "/nothing.txt", "\r\n\r\n");
        book.open(empty, QuoteBook::Accepts::FileOrFolder);
        EXPECT_EQ(book.count(), 0);
        EXPECT_EQ(book.current(), 0);
        EXPECT_EQ(book.quoteText(0), "");
        EXPECT_EQ(book.names()->rowCount(), 0);
        EXPECT_EQ(book.passedOver().size(), withEmptyFile ? 1u : 0u);
        // Quote 0 lies in no file here, so the source is the folder's name alone.
        EXPECT_EQ(book.sourceName(0), "empty");
        EXPECT_FALSE(book.next());
        EXPECT_TRUE(book.find("x").empty());
    }
}

// A folder that cannot be listed is refused as a file that cannot be read is; remembered, it is
// the placeholder quote.
TEST_F(QuoteFolderBookTest, AFolderThatCannotBeListedIsRefused) {
    // A good book is loaded first, since the test is about what remains of it after the refusal.
    book.open(folder, QuoteBook::Accepts::FileOrFolder);
    book.setCurrent(2);
    const std::string locked = home.file("locked");
    fs::create_directory(locked);
    ::chmod(home.path().c_str(), 0755);
    ::chmod(locked.c_str(), 0);
    // Root could list the folder despite its permissions, so the attempts below need this in
    // scope.
    const vqtest::ReadsAsOrdinaryUser ordinaryUser;
    try {
        book.open(locked, QuoteBook::Accepts::FileOrFolder);
        ADD_FAILURE() << "opened";
    } catch (const vq::FileFailure& e) {
        EXPECT_EQ(e.message(), "Cannot open file " + locked);
        EXPECT_EQ(e.reason(), "Permission denied");
    }
    // The exception must come before the book gives anything up: its path, count and quote are
    // those of the folder opened first.
    EXPECT_EQ(book.path(), folder);
    EXPECT_EQ(book.count(), 6);
    EXPECT_EQ(book.current(), 2);

    // The same folder fails for the same reason, but here the book is replaced by the placeholder,
    // and its source is named after the folder that was asked for.
    const auto failure = book.openRemembered(locked);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(book.count(), 1);
    EXPECT_EQ(book.quoteText(0), "Please Select New Quote File\n");
    EXPECT_EQ(book.sourceName(0), "locked");
}

} // namespace
