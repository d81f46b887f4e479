// SPDX-License-Identifier: GPL-3.0-or-later
// How a book is read: the first book of a run chosen once, each path looked at once and read as it
// was looked at, and the names of a big book sorted while its first quote is on show.

#include "viewer/BookRead.h"
#include "tests/support/TestSupport.h"
#include "viewer/QuoteBook.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include <sys/stat.h>

namespace {

using vq::BookSource;
using vq::QuoteBook;

// Takes the text of the first column from top to bottom, so two models can be compared as plain
// lists, order included.
QStringList rows(const QAbstractItemModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// Quotes whose names come in another order than their quotes: "Name 2999", "Name 2998", ...
std::string reversedNames(int count) {
    std::string bytes;
    // Counting down puts "Name q" at quote index count - 1 - q: with 3000 quotes, index 0 holds
    // "Name 2999" and index 2999 holds "Name 0". The two empty lines after each name end its
    // quote.
    for (int q = count - 1; q >= 0; --q)
        bytes += "Name " + std::to_string(q) + "\r\n\r\n\r\n";
    return bytes;
}

// The helpers and the home folder are public and usable on a const fixture because the functions
// in the case table are not members and get the test as a const reference.
class BookReadTest : public testing::Test {
  public:
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        const std::string path = home.file(name);
        vqtest::writeBytes(path, bytes);
        return path;
    }
    std::string makeFolder(const std::string& name) const {
        QDir().mkpath(QString::fromStdString(home.file(name)));
        return home.file(name);
    }

    vqtest::TempHome home;
};

// --- The first book ----------------------------------------------------------------------------

struct FirstBookCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* what;
    // Makes the paths in the home folder; an empty name is none.
    std::function<std::string(const BookReadTest&)> named, remembered;
    bool namedShown;                    // else the remembered one is the book
    std::optional<std::string> refusal; // the reason the named one was not taken
    // True when the book that is chosen cannot be read either: it then carries a failure, no
    // quotes and no order of names.
    bool bookFails;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of dumping its
// bytes.
void PrintTo(const FirstBookCase& c, std::ostream* out) {
    *out << c.what;
}

class FirstBookChoice : public BookReadTest, public testing::WithParamInterface<FirstBookCase> {};

// The file holds its own name as its one line, which makes it a book of exactly one quote, the
// count the test expects of a readable book.
std::string quoteFile(const BookReadTest& t, const char* name) {
    const std::string path = t.home.file(name);
    vqtest::writeBytes(path, std::string(name) + "\r\n");
    return path;
}

TEST_P(FirstBookChoice, TheNamedBookWhenItCanBeReadElseTheRememberedOne) {
    const FirstBookCase& c = GetParam();
    // A null function in the table means that no book was named, which is passed on as an empty
    // path. The remembered function has no such check, so every case must supply one.
    const std::string named = c.named ? c.named(*this) : std::string();
    const std::string remembered = c.remembered(*this);
    const vq::FirstBook first = vq::BookReadAhead(named, remembered).take();

    EXPECT_EQ(first.book.path, c.namedShown ? named : remembered);
    // Stops the test on a mismatch, because the block below dereferences the refusal as soon as
    // the case expects one.
    ASSERT_EQ(first.namedRefused.has_value(), c.refusal.has_value());
    if (c.refusal) {
        EXPECT_EQ(first.namedRefused->message() + "\n" + first.namedRefused->reason(),
                  "Cannot open file " + named + "\n" + *c.refusal);
    }
    EXPECT_EQ(first.book.failure.has_value(), c.bookFails);
    EXPECT_EQ(first.book.quotes.count(), c.bookFails ? 0 : 1);
    EXPECT_EQ(first.book.order.has_value(), !c.bookFails) << "a small book comes with its names in order";
}

// These run inside the test body, when the fixture's home exists, and not while the table is
// built.
const auto namedFile = [](const BookReadTest& t) { return quoteFile(t, "Named.txt"); };
const auto rememberedFile = [](const BookReadTest& t) { return quoteFile(t, "Remembered.txt"); };
const auto missingFile = [](const BookReadTest& t) { return t.home.file("gone.txt"); };

// A refusal is expected only where a book was named: "remembered_missing" has a failed book and no
// refusal, while "both_missing" has both. In every case that falls back, the path shown is the
// remembered one, even if that file is missing too.
INSTANTIATE_TEST_SUITE_P(
    Start, FirstBookChoice,
    testing::Values(FirstBookCase{"named", namedFile, rememberedFile, true, std::nullopt, false},
                    FirstBookCase{"none_named", nullptr, rememberedFile, false, std::nullopt, false},
                    FirstBookCase{"named_missing", missingFile, rememberedFile, false,
                                  "No such file or directory", false},
                    FirstBookCase{"named_pipe",
                                  [](const BookReadTest& t) {
                                      // Nothing ever opens this pipe for writing, so an ordinary
                                      // blocking open for reading would hang here instead of
                                      // giving a reason.
                                      const std::string fifo = t.home.file("pipe.txt");
                                      // EXPECT and not ASSERT, since ASSERT returns without a
                                      // value and this lambda must return a path.
                                      EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                                      return fifo;
                                  },
                                  rememberedFile, false, "Is a named pipe, not a file", false},
                    FirstBookCase{"named_folder",
                                  [](const BookReadTest& t) {
                                      // One file with one line inside, so the folder counts one
                                      // quote like the single files do.
                                      const std::string folder = t.makeFolder("folder");
                                      vqtest::writeBytes(folder + "/File", "File\r\n");
                                      return folder;
                                  },
                                  rememberedFile, true, std::nullopt, false},
                    FirstBookCase{"remembered_missing", nullptr, missingFile, false, std::nullopt, true},
                    FirstBookCase{"both_missing", missingFile, missingFile, false,
                                  "No such file or directory", true}),
    [](const testing::TestParamInfo<FirstBookCase>& info) { return std::string(info.param.what); });

// --- One look a load ---------------------------------------------------------------------------

TEST_F(BookReadTest, WhatIsReadIsTheFileThatWasLookedAt) {
    const std::string path = writeFile("Quote.txt", "As looked at\r\n");
    BookSource source(path, BookSource::Accepts::File);
    ASSERT_TRUE(source.readable());
    // Replaced between the look and the read, as an editor saves a file.
    const std::string other = writeFile("Other.txt", "Put in its place\r\nand longer\r\n");
    // The rename puts the new file under the old path, so the first text can now come only from
    // what the source took hold of when it was constructed. Opening the path again would give "Put
    // in its place".
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);

    const vq::ReadBook book = vq::readBook(std::move(source));
    ASSERT_FALSE(book.failure);
    ASSERT_EQ(book.quotes.count(), 1);
    const std::string_view quote = book.quotes.quote(0);
    // Cuts the quote at its first CR, so the comparison does not depend on the line end.
    EXPECT_EQ(quote.substr(0, quote.find('\r')), "As looked at");
}

TEST_F(BookReadTest, TheLookTellsAFolderFromAFileOnceAndTheBookKeepsIt) {
    const std::string folder = makeFolder("quotes");
    writeFile("quotes/one", "One\r\n");

    const BookSource asFile(folder, BookSource::Accepts::File);
    EXPECT_FALSE(asFile.readable());
    EXPECT_EQ(asFile.failure().reason(), "Is a folder, not a file");

    BookSource asFolder(folder, BookSource::Accepts::FileOrFolder);
    ASSERT_TRUE(asFolder.readable());
    EXPECT_TRUE(asFolder.isFolder());
    // The folder goes before it is read: the book is still what the look found, and says why.
    ASSERT_TRUE(QDir(QString::fromStdString(folder)).removeRecursively());
    const vq::ReadBook gone = vq::readBook(std::move(asFolder));
    EXPECT_TRUE(gone.failure.has_value());

    // Accepting both kinds does not decide the answer: isFolder() reports what was found at the
    // path.
    const BookSource file(writeFile("Quote.txt", "A\r\n"), BookSource::Accepts::FileOrFolder);
    EXPECT_TRUE(file.readable());
    EXPECT_FALSE(file.isFolder());
}

// --- Names sorted aside ------------------------------------------------------------------------

class NamesAsideTest : public BookReadTest {
  protected:
    // A threshold of 0 sends even a book of two quotes down the path where names are sorted aside.
    NamesAsideTest() { book.setNamesSortedAsideFrom(0); }
    // Declared in the derived class, so it is destroyed before the home folder its files are in.
    QuoteBook book;
};

TEST_F(NamesAsideTest, TheFirstQuoteShowsFirstAndTheNamesFollowInListOrder) {
    const std::string path = writeFile("Quote.txt", reversedNames(3000));
    // Both spies are attached before the open, because currentChanged is emitted while open()
    // runs.
    QSignalSpy ready(&book, &QuoteBook::namesReady);
    QSignalSpy shown(&book, &QuoteBook::currentChanged);
    book.open(path);

    EXPECT_EQ(book.count(), 3000);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(book.quoteText(book.current()).isEmpty());
    // The event loop has not run since the open, so the names still count as pending here however
    // fast the sort is.
    EXPECT_TRUE(book.namesPending());
    EXPECT_EQ(book.names()->rowCount(), 0) << "no row until the names are in order";
    EXPECT_EQ(book.nameOf(0), "Name 2999 [0]") << "a name is there already";

    ASSERT_TRUE(ready.wait(10000));
    EXPECT_FALSE(book.namesPending());
    // This book keeps the default threshold and has its names in order when open() returns, which
    // makes it the reference for the list sorted aside.
    QuoteBook atOnce;
    atOnce.open(path);
    EXPECT_EQ(rows(*book.names()), rows(*atOnce.names()));
    EXPECT_EQ(book.names()->index(0, 0).data().toString(), "Name 0 [2999]");
}

TEST_F(NamesAsideTest, ASearchBeforeTheNamesAreReadyWaitsForThem) {
    book.open(writeFile("Quote.txt", reversedNames(3000)));
    QSignalSpy ready(&book, &QuoteBook::namesReady);
    // In list order, as the list shows them: "Name 29", "Name 290", ...
    const std::vector<std::uint32_t> found = book.find("Name 29");
    ASSERT_FALSE(found.empty());
    // "Name 29" is at quote index 2999 - 29 = 2970. A search in book order would put index 0,
    // "Name 2999", first.
    EXPECT_EQ(found.front(), 2999u - 29u) << "Name 29 comes first";
    EXPECT_EQ(ready.count(), 1) << "the search took the names, once";
    EXPECT_EQ(book.names()->rowCount(), 3000);
    QCoreApplication::processEvents(); // the sort's own word, late, changes nothing
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(NamesAsideTest, AnotherLoadBeforeTheNamesAreReadyShowsOnlyItsOwn) {
    book.open(writeFile("First.txt", reversedNames(3000)));
    const std::string second = writeFile("Second.txt", "Mike\r\n\r\n\r\nBravo\r\n");
    book.open(second);
    // Attached after both opens, yet it misses nothing: the signal comes from the event loop,
    // which first runs in the wait below.
    QSignalSpy ready(&book, &QuoteBook::namesReady);
    ASSERT_TRUE(ready.wait(10000));
    // Gives a late result of the first book's sort the chance to arrive, so that a second signal
    // or the wrong names would show below.
    QCoreApplication::processEvents();
    EXPECT_EQ(ready.count(), 1);
    // The number in brackets is the quote's index in the file: Bravo sorts first but is the second
    // quote.
    EXPECT_EQ(rows(*book.names()), (QStringList{"Bravo [1]", "Mike [0]"}));

    // The placeholder has its one name at once.
    book.openRemembered(home.file("gone.txt"));
    // Holds in spite of the threshold of 0, and without running the event loop.
    EXPECT_FALSE(book.namesPending());
    EXPECT_EQ(rows(*book.names()), QStringList{"Please Select New Quote File [0]"});
}

TEST_F(NamesAsideTest, AStoppedSortEndsAtItsNextNameAndABookGoesWhileItsNamesAreSorted) {
    const std::string path = writeFile("Quote.txt", reversedNames(200000));
    QuoteBook atOnce;
    atOnce.open(path);
    // Set before the sort begins, so the call has to end by throwing and not by returning an
    // order.
    const std::atomic<bool> stopped{true};
    EXPECT_THROW(vq::namesInListOrder(atOnce.quotes(), &stopped), vq::SortStopped);

    // Each round destroys the book at the closing brace with its names still pending and no event
    // loop run in between, so its destructor has to deal with a sort that may still be going on.
    for (int run = 0; run < 3; ++run) {
        QuoteBook closing;
        closing.setNamesSortedAsideFrom(0);
        closing.open(path);
        EXPECT_TRUE(closing.namesPending());
    }
}

} // namespace
