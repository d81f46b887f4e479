// SPDX-License-Identifier: GPL-3.0-or-later
// The quote book without a window: reading a file into quotes and names, the placeholder, and
// moving between quotes through the history.

#include "viewer/QuoteBook.h"
#include "quotedata/LineList.h"
#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"
#include "tests/viewer/QuoteFiles.h"
#include "viewer/QuoteNameModel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include <sys/stat.h>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::string_literals;
using vq::QuoteBook;
using vq::QuoteNameModel;

// The text quote q of tenQuotes() shows: its line end comes out as a single "\n" and the two empty
// lines after it are left out, so quote 6 is "Quote 6\n".
QString quoteText(int q) {
    return QString("Quote %1\n").arg(q);
}

// Gathers the display text of each row from the top, so that one comparison checks both the names
// and their sorting.
QStringList rows(const QAbstractItemModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// The quote number the list gives with the row that shows `name`; -1 when no row shows it.
std::int64_t numberOfRowShowing(const QAbstractItemModel& model, const QString& name) {
    // A displayed name ends in its quote's number, so names alike in the file still differ here.
    // The 64-bit result holds every 32-bit quote number and leaves -1 free to mean no row.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == name)
            return model.index(row, 0).data(QuoteNameModel::QuoteNumberRole).value<std::uint32_t>();
    return -1;
}

// The threads of this process now.
std::size_t threadCount() {
    // Linux keeps one entry per live thread in this folder. The iterator can be walked only once,
    // so each call makes its own.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Gives each test a home folder for its files, a recorder of the failures shown, and a book that
// has loaded nothing yet. The book is declared last, so it is destroyed first, while the other two
// still exist.
class QuoteBookTest : public testing::Test {
  protected:
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        const std::string path = home.file(name);
        vqtest::writeBytes(path, bytes);
        return path;
    }
    // A book on ten one-line quotes showing quote q, with q its history's only entry.
    void openAt(int q) {
        const std::string path = writeFile("Quote.txt", tenQuotes());
        // Seeded so that the random quote of the load is q.
        for (std::uint64_t seed = 0;; ++seed) {
            // A new book for each seed, so that the draw depends on the seed alone and the same
            // seed gives the same quote in the real book. Trying the seeds on the real book would
            // add a history entry per load. The search has no upper bound: q must be 0 to 9, or it
            // does not end.
            QuoteBook probe;
            probe.seedRandom(seed);
            probe.open(path);
            if (probe.current() == q) {
                // The seed has to be set before the load, since open() itself draws the quote to
                // show.
                book.seedRandom(seed);
                book.open(path);
                return;
            }
        }
    }

    vqtest::TempHome home;
    vqtest::FailureRecorder failures;
    QuoteBook book;
};

TEST_F(QuoteBookTest, OpenIndexesTheFileNamesItsQuotesAndShowsOne) {
    // Both spies are connected before open(), because the signals they count are emitted during
    // it.
    QSignalSpy loaded(&book, &QuoteBook::fileLoaded);
    QSignalSpy shownSpy(&book, &QuoteBook::currentChanged);
    const std::string path = writeFile("Quote.txt", kFourQuotes);
    book.open(path);

    EXPECT_EQ(book.path(), path);
    EXPECT_EQ(book.count(), 4);
    // Each quote holds its lines up to the next, the empty lines after it included.
    const std::size_t lineCounts[] = {4, 3, 5, 1};
    // Two empty lines in a row end a quote, a single one does not. So quote 2 has five lines:
    // "Charlie", an empty one, "still Charlie" and the two that close it. "Delta" ends with the
    // file and has just one.
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(vq::splitLines(book.file().quote(q)).size(), lineCounts[q]) << q;
    EXPECT_EQ(rows(*book.names()), (QStringList{"Alpha one [0]", "Bravo [1]", "Charlie [2]", "Delta [3]"}));
    // The text on show leaves out the empty lines, even the one inside quote 2, though the lines
    // checked above still hold them.
    const QStringList texts{"Alpha one\nAlpha two\n", "Bravo\n", "Charlie\nstill Charlie\n", "Delta\n"};
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(book.quoteText(q), texts[q]);

    // One random quote on show, and it is the history's only entry.
    EXPECT_EQ(loaded.count(), 1);
    // Stops the test here when no signal came, since front() on an empty spy is undefined.
    ASSERT_EQ(shownSpy.count(), 1);
    EXPECT_EQ(shownSpy.front().front().toInt(), book.current());
    EXPECT_EQ(book.history().size(), 1u);
    EXPECT_EQ(book.history().newest(), book.current());
}

TEST_F(QuoteBookTest, ABookReadAheadIsTheOneShownAndLaterLoadsReadTheirFilesAnew) {
    const std::string first = writeFile("First.txt", "Zulu\r\n\r\n\r\nalpha\r\n");
    const std::string second = writeFile("Second.txt", "Mike\r\n\r\n\r\nBravo\r\n\r\n\r\nkilo\r\n");
    // Fetched before the first load and used after each later one: the book refills this same
    // model, so a view attached to it stays valid.
    QAbstractItemModel* list = book.names();

    // Counted before the read-ahead exists. The temporary in the next statement is destroyed at
    // its end, so the count must be back to this value right after it.
    const std::size_t threads = threadCount();
    book.openRead(vq::BookReadAhead(first, {}).take().book);
    EXPECT_EQ(book.path(), first);
    EXPECT_EQ(book.count(), 2);
    EXPECT_EQ(rows(*list), (QStringList{"alpha [1]", "Zulu [0]"}));
    EXPECT_EQ(threadCount(), threads) << "the reading thread has ended with its book";

    book.open(second);
    EXPECT_EQ(rows(*list), (QStringList{"Bravo [1]", "kilo [2]", "Mike [0]"}));
    // "Bravo" and "kilo" hold an "o", "Mike" does not; the numbers come in the order of the list,
    // not of the file.
    EXPECT_EQ(book.find("o"), (std::vector<std::uint32_t>{1, 2}));
    // The file changes on disk after its quotes were read ahead. Opening it again must give
    // "Yankee", which shows that the earlier reading is not used a second time.
    writeFile("First.txt", "Yankee\r\n");
    book.open(first);
    EXPECT_EQ(rows(*list), QStringList{"Yankee [0]"});

    // A failure to read it ahead is the load's, as if read then.
    const std::string missing = home.file("gone.txt");
    // The failure comes back as a value rather than as an exception, and the book takes the
    // missing path and the placeholder quote all the same.
    const auto failure = book.openRead(vq::BookReadAhead({}, missing).take().book);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), "Cannot open file " + missing);
    EXPECT_EQ(book.path(), missing);
    EXPECT_EQ(rows(*list), QStringList{"Please Select New Quote File [0]"});
}

TEST_F(QuoteBookTest, ARememberedFileThatCannotBeReadIsThePlaceholderQuote) {
    const std::string missing = home.file("gone.txt");
    // Unlike open(), which throws and leaves the book alone, this returns the failure and replaces
    // the book with a single placeholder quote. The caller has to look at the result.
    const auto failure = book.openRemembered(missing);
    EXPECT_EQ(book.path(), missing) << "the file named stays the file remembered";
    EXPECT_EQ(book.count(), 1);
    EXPECT_EQ(book.quoteText(0), "Please Select New Quote File\n");
    EXPECT_EQ(rows(*book.names()), QStringList{"Please Select New Quote File [0]"});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), "Cannot open file " + missing);
    EXPECT_TRUE(failures.shown().empty()) << "the caller shows it";
}

// A folder, a pipe or a device is never opened in the place of the file on show: the path, the
// quotes and the quote on show stay, and nothing is read that might never end.
TEST_F(QuoteBookTest, OpenRefusesWhatIsNoQuoteFileAndChangesNothing) {
    const std::string good = writeFile("Quote.txt", tenQuotes());
    book.open(good);
    book.setCurrent(3);
    // Connected after the good file has loaded, so the count at the end covers only the refused
    // paths and must stay 0.
    QSignalSpy loads(&book, &QuoteBook::fileLoaded);
    // Opening a pipe with no writer can block without end, so the watchdog stays in scope for the
    // whole loop.
    const vqtest::Watchdog watchdog(20);
    for (const auto& strange : vqtest::strangePaths(home.path())) {
        try {
            book.open(strange.path);
            ADD_FAILURE() << strange.kind << " opened";
        } catch (const vq::FileFailure& e) {
            EXPECT_EQ(e.message(), "Cannot open file " + strange.path);
            EXPECT_EQ(e.reason(), strange.reason);
        }
        // Checked after each path and not once at the end, so that a kind of path that disturbs
        // the book is the one reported.
        EXPECT_EQ(book.path(), good);
        EXPECT_EQ(book.count(), 10);
        EXPECT_EQ(book.current(), 3);
    }
    EXPECT_EQ(loads.count(), 0);
}

TEST_F(QuoteBookTest, NamesSortIgnoringCaseWithNumbersAsText) {
    std::string bytes;
    // Eleven quotes, so that the numbers reach two digits; the fifth alone, quote 4, has another
    // name.
    for (int i = 0; i < 11; ++i)
        bytes += (i == 4 ? "alpha\r\n\r\n\r\n" : "Same\r\n\r\n\r\n");
    book.open(writeFile("Quote.txt", bytes));
    // Equal names are ordered by their numbers compared as text: 1 comes before 10, which begins
    // with it, and 10 before 2 because "1" is less than "2". The lower-case "alpha" still leads,
    // as case is ignored.
    EXPECT_EQ(rows(*book.names()),
              (QStringList{"alpha [4]", "Same [0]", "Same [1]", "Same [10]", "Same [2]", "Same [3]",
                           "Same [5]", "Same [6]", "Same [7]", "Same [8]", "Same [9]"}));
}

// One file's bytes and what the book must make of them.
struct FileCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits only.
    const char* name;
    // A std::string, because some cases hold NUL bytes. Their literals need the s suffix: built
    // from a plain char pointer, the string would stop at the first NUL.
    std::string bytes;
    // Expected both as the book's count and as the number of rows in the list.
    int total;
    QString firstShown; // the text of quote 0
};
// Found by GoogleTest through the argument's namespace, so a failing case is printed by its name
// and not as raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class QuoteBookFiles : public QuoteBookTest, public testing::WithParamInterface<FileCase> {};

// Runs once for each FileCase. A file with no quotes is also accepted without a failure on show:
// its total is 0 and the text of quote 0 is empty.
TEST_P(QuoteBookFiles, ReadWhatThereIsWithoutComplaint) {
    book.open(writeFile("Quote.txt", GetParam().bytes));
    EXPECT_EQ(book.count(), GetParam().total);
    EXPECT_EQ(book.quoteText(0), GetParam().firstShown);
    EXPECT_EQ(book.names()->rowCount(), GetParam().total);
    EXPECT_TRUE(failures.shown().empty());
}

// A U+0000 unit ends the text on screen, as a NUL byte does.
const std::string kUtf16Le =
    vqtest::utf16File(u"Caf\u00E9\r\n\r\n\r\nB\0C\r\n"s, vq::Utf16Order::LittleEndian);
// CR LF, a lone CR and a lone LF each end one line here. That makes three lines with no empty one
// between them, hence a single quote.
const std::string kUtf16Be = vqtest::utf16File(u"Caf\u00E9\r\nA\rB\n", vq::Utf16Order::BigEndian);

// In "A\rB\r\r\rC\r" the lines are A, B, two empty ones and C, which gives two quotes. In the NUL
// case C stands after the NUL and is not counted, so the total is 2, not 3. The bytes of the
// Binary case are not valid UTF-8 and are read as Windows-1252, where \x88 becomes U+02C6. Its
// literal is split after "\x7f" because the E that follows is a hexadecimal digit and would be
// taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, QuoteBookFiles,
    testing::Values(FileCase{"CrOnlyLineEnds", "A\rB\r\r\rC\r", 2, "A\nB\n"},
                    FileCase{"LfLineEnds", "A\nB\n\n\nC\n", 2, "A\nB\n"},
                    FileCase{"NulEndsTheText", "A\r\n\r\n\r\nB\0\r\n\r\n\r\nC\r\n"s, 2, "A\n"},
                    FileCase{"InvalidUtf8IsWindows1252", "caf\xe9 \x93quoted\x94\r\n", 1,
                             QString::fromUtf8("caf\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d\n")},
                    FileCase{"Utf8StaysUtf8", "caf\xc3\xa9\r\n", 1, QString::fromUtf8("caf\xc3\xa9\n")},
                    FileCase{"OnlyEmptyLines", "\r\n\r\n\r\n", 0, ""},
                    FileCase{"Utf16LittleEndian", kUtf16Le, 2, QString::fromUtf8("Caf\xC3\xA9\n")},
                    FileCase{"Utf16BigEndian", kUtf16Be, 1, QString::fromUtf8("Caf\xC3\xA9\nA\nB\n")},
                    FileCase{"Binary",
                             "\x7f"
                             "ELF\x02\x01\x01\xff\xfe\r\x88\n\n\n\x01\x02"s,
                             2,
                             QString::fromUtf8("\x7f"
                                               "ELF\x02\x01\x01\xc3\xbf\xc3\xbe\n\xcb\x86\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuoteBookTest, ATenMegabyteLineIsCutForThePaneButWholeOtherwise) {
    const std::string huge(10 * 1024 * 1024, 'x');
    book.open(writeFile("Quote.txt", huge + "\r\n\r\n\r\nshort\r\n"));
    ASSERT_EQ(book.count(), 2);
    // With the limits of the pane the text comes to 10,001 characters; without them it is the
    // whole 10,485,760 and one line end.
    EXPECT_EQ(book.quoteText(0, vq::PaneLimits).size(), 10'001);
    EXPECT_EQ(book.quoteText(0).size(), huge.size() + 1);
    // The list shows the name cut short, with its number; its row still carries the quote's number.
    const QString name = book.nameOf(0);
    // A loose bound: a name is cut at 1,000 characters, as the next test shows, and the number in
    // brackets is added after the cut.
    EXPECT_LT(name.size(), 1'100);
    EXPECT_TRUE(name.endsWith(" [0]"));
    EXPECT_EQ(numberOfRowShowing(*book.names(), name), 0);
}

TEST_F(QuoteBookTest, AbsurdlyLongNamesSortAsTheListShowsThem) {
    // Cut to the list's length, the two names differ only in their numbers.
    book.open(
        writeFile("Quote.txt", std::string(2000, 'b') + "z\r\n\r\n\r\n" + std::string(2000, 'b') + "a\r\n"));
    // The names first differ at character 2,001, beyond the cut. Sorted by their full text, quote
    // 1 with its "a" would come first; sorted as shown they are equal, and the numbers put quote 0
    // first.
    const QString shown = QString(1000, 'b');
    EXPECT_EQ(rows(*book.names()), (QStringList{shown + " [0]", shown + " [1]"}));
}

TEST_F(QuoteBookTest, MoreThan33000QuotesLoadWhole) {
    std::string bytes;
    // 33,010 quotes are more than 32,767, the largest signed 16-bit number, so the numbers and
    // rows must be held in something wider.
    for (int i = 0; i < 33010; ++i)
        bytes += "Quote number " + std::to_string(i) + "\r\n\r\n\r\n";
    book.open(writeFile("Quote.txt", bytes));
    EXPECT_EQ(book.count(), 33010);
    EXPECT_EQ(book.names()->rowCount(), 33010);
    // Numbers start at 0, so 33009 is the last quote and next() has nowhere to go.
    book.setCurrent(33009);
    EXPECT_EQ(book.quoteText(33009), "Quote number 33009\n");
    EXPECT_FALSE(book.next());
}

TEST_F(QuoteBookTest, RandomRandomBackBackReturnsToTheStart) {
    openAt(3);
    // Makes the two draws below the same in every run.
    book.seedRandom(7);
    book.pickRandom();
    const int first = book.current();
    book.pickRandom();
    // The history is now quote 3 and the two picks. Each Back drops the newest entry and shows the
    // one before it, so two of them lead to quote 3.
    EXPECT_EQ(book.history().size(), 3u);

    EXPECT_TRUE(book.back());
    EXPECT_EQ(book.current(), first);
    EXPECT_TRUE(book.back());
    EXPECT_EQ(book.current(), 3);
    EXPECT_EQ(book.history().size(), 1u);
    // The last entry is never taken away: back() returns false and the quote on show stays.
    EXPECT_FALSE(book.back()) << "a third Back does nothing";
    EXPECT_EQ(book.current(), 3);
    EXPECT_EQ(book.history().size(), 1u);
}

TEST_F(QuoteBookTest, NextThenBackShowsTheQuoteBeforeNext) {
    openAt(5);
    EXPECT_TRUE(book.next());
    EXPECT_EQ(book.current(), 6);
    EXPECT_EQ(book.quoteText(book.current()), quoteText(6));
    EXPECT_TRUE(book.back());
    EXPECT_EQ(book.current(), 5);
    // Back has removed the entry for quote 6 and not added one for quote 5.
    EXPECT_EQ(book.history().size(), 1u);
}

TEST_F(QuoteBookTest, PreviousStopsAtTheFirstAndNextAtTheLast) {
    openAt(1);
    EXPECT_TRUE(book.previous());
    EXPECT_EQ(book.current(), 0);
    EXPECT_FALSE(book.previous());
    EXPECT_EQ(book.current(), 0);
    // The entries are quotes 1 and 0. The refused step adds none, or Back would later seem to do
    // nothing.
    EXPECT_EQ(book.history().size(), 2u);

    book.setCurrent(8);
    EXPECT_TRUE(book.next());
    EXPECT_EQ(book.current(), 9);
    // Taken after the last step that succeeds, so that the refused one can be compared with it.
    const auto entries = book.history().size();
    EXPECT_FALSE(book.next());
    EXPECT_EQ(book.current(), 9);
    EXPECT_EQ(book.history().size(), entries);
}

TEST_F(QuoteBookTest, BackAfterOpeningAnotherFileCanNameAQuoteItLacks) {
    openAt(7);
    book.open(writeFile("Two.txt", "First\r\n\r\n\r\nSecond\r\n"));
    ASSERT_EQ(book.count(), 2);
    // The history held 7 and then the quote drawn on loading the second file. Opening a file does
    // not clear it, so Back gives 7 although this file has only quotes 0 and 1.
    EXPECT_TRUE(book.back());
    EXPECT_EQ(book.current(), 7);
    EXPECT_EQ(book.quoteText(7), "") << "quote 7 of the earlier file has no lines here";
    EXPECT_EQ(book.quoteText(2), "") << "the closing entry of the table: still nothing to show";
}

TEST_F(QuoteBookTest, AnEmptyFileShowsNothingAsQuoteZero) {
    book.open(writeFile("Quote.txt", ""));
    EXPECT_EQ(book.count(), 0);
    // The current quote is 0 even with no quotes, so it is not by itself proof that such a quote
    // exists; the count has to be asked.
    EXPECT_EQ(book.current(), 0);
    EXPECT_EQ(book.quoteText(0), "");
    EXPECT_FALSE(book.next());
    // With a count of 0 there is no range to draw from, and the call must leave the quote at 0.
    book.pickRandom();
    EXPECT_EQ(book.current(), 0);
}

TEST_F(QuoteBookTest, EveryRowOfTheListCarriesTheNumberOfTheQuoteItNames) {
    // Names that sort away from the file's order, one of them holding a bracketed number of its own.
    book.open(writeFile("Quote.txt", "Zulu [2]\r\n\r\n\r\nalpha\r\n\r\n\r\nMike\r\n"));
    // Square brackets in a quote's own name are shown as round ones, so "Zulu [2]" is not mistaken
    // for quote 2: the only square brackets left hold the real number, 0.
    ASSERT_EQ(rows(*book.names()), (QStringList{"alpha [1]", "Mike [2]", "Zulu (2) [0]"}));
    const QAbstractItemModel& names = *book.names();
    // Pairs of a row and the quote it must carry, the two differing in every row.
    for (const auto& [row, quote] : {std::pair{0, 1u}, {1, 2u}, {2, 0u}})
        EXPECT_EQ(names.index(row, 0).data(QuoteNameModel::QuoteNumberRole).value<std::uint32_t>(), quote)
            << row;
    EXPECT_FALSE(names.index(3, 0).data(QuoteNameModel::QuoteNumberRole).isValid())
        << "no row beyond the last";
}

TEST_F(QuoteBookTest, ReloadReadsTheFileAgainAndKeepsTheHistory) {
    const std::string path = writeFile("Quote.txt", "One\r\n\r\n\r\nTwo\r\n");
    book.open(path);
    vqtest::writeBytes(path, "One\r\n\r\n\r\nTwo\r\n\r\n\r\nThree\r\n");
    book.reload();
    EXPECT_EQ(book.count(), 3);
    EXPECT_EQ(book.names()->rowCount(), 3);
    // One entry from open() and one from reload(), which shows a quote of its own.
    EXPECT_EQ(book.history().size(), 2u);
}

TEST_F(QuoteBookTest, FindListsMatchesInListOrder) {
    book.open(writeFile("Quote.txt", "Zebra wisdom\r\n\r\n\r\napple of WISDOM\r\n\r\n\r\n"
                                     "Mango\r\n\r\nwith Wisdom inside\r\n\r\n\r\nNothing here\r\n"));
    // The list runs apple [1], Mango [2], Nothing here [3], Zebra wisdom [0], so the matches come
    // as 1, 2, 0. Case is ignored, and quote 2 matches in a line after its name.
    EXPECT_EQ(book.find("wisdom"), (std::vector<std::uint32_t>{1, 2, 0}));
    // An empty search finds no quote, rather than all of them.
    EXPECT_EQ(book.find(""), std::vector<std::uint32_t>{});
    EXPECT_EQ(book.find("wisdom inside out"), std::vector<std::uint32_t>{});
}

// A UTF-16 file is read as its text: names, the list order, the shown text and the search all
// work on it as on UTF-8, which is then the book's encoding.
TEST_F(QuoteBookTest, AUtf16FileOpensAsItsText) {
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        book.open(writeFile("Unicode.txt", vqtest::utf16File(u"\u201CZebra\u201D na\u00EFve\r\n\r\n\r\n"
                                                             u"apple [\U0001F600]\r\nsecond line\r\n",
                                                             order)));
        EXPECT_EQ(book.encoding(), vq::TextEncoding::Utf8);
        ASSERT_EQ(book.count(), 2);
        // The name loses the quotation mark it starts with, so it sorts under Z, but keeps the
        // closing one. Square brackets turn round in the name only; the shown text below still has
        // them.
        EXPECT_EQ(rows(*book.names()),
                  (QStringList{QString::fromUtf8("apple (\xF0\x9F\x98\x80) [1]"),
                               QString::fromUtf8("Zebra\xE2\x80\x9D na\xC3\xAFve [0]")}));
        EXPECT_EQ(book.quoteText(1), QString::fromUtf8("apple [\xF0\x9F\x98\x80]\nsecond line\n"));
        EXPECT_EQ(book.find(QString::fromUtf8("NA\xC3\xAFVE")), std::vector<std::uint32_t>{0});
        // U+1F600 takes two units in UTF-16 and four bytes in UTF-8, so a match shows that the
        // pair was joined into one character.
        EXPECT_EQ(book.find(QString::fromUtf8("\xF0\x9F\x98\x80")), std::vector<std::uint32_t>{1});
    }
}

TEST_F(QuoteBookTest, AFortuneFileOpensAsItsQuotes) {
    // As the fortune collections hold them: "%" lines between quotes, an empty line inside one.
    book.open(writeFile("wisdom", "Know thyself.\n%\nQ: Why?\n\nA: Because.\n\t-- Anon\n%\n"
                                  "100% sure.\n%\n"));
    // Only a line that is just "%" separates quotes: "100% sure." stays whole, and the "%" closing
    // the file starts no fourth quote.
    ASSERT_EQ(book.count(), 3);
    EXPECT_EQ(book.quoteText(1), "Q: Why?\n\nA: Because.\n\t-- Anon\n") << "the empty line inside is kept";
    EXPECT_EQ(rows(*book.names()), (QStringList{"100% sure. [2]", "Know thyself. [0]", "Q: Why? [1]"}));
    EXPECT_EQ(book.find("%"), std::vector<std::uint32_t>{2}) << "the separators are in no quote";
    EXPECT_EQ(book.find("because"), std::vector<std::uint32_t>{1});
    // Goes from a row's text to its quote, as a choice in the sorted list must: "Q: Why?" is in
    // the last row but is quote 1.
    book.setCurrent(static_cast<std::int32_t>(numberOfRowShowing(*book.names(), "Q: Why? [1]")));
    EXPECT_EQ(book.current(), 1);
    EXPECT_TRUE(book.next());
    EXPECT_EQ(book.quoteText(book.current()), "100% sure.\n");
    EXPECT_FALSE(book.next());
}

} // namespace
