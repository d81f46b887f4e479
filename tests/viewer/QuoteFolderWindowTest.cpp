// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer on a folder of quote files: opening it (Open Folder, the command line, the settings),
// the caption naming the file of the quote on show, the notice of files passed over, the commands
// on a quote of a UTF-16 file inside the folder, and fortune quotes shown as written.

#include <gtest/gtest.h>

#include "tests/support/Utf16Bytes.h"
#include "tests/viewer/ViewerFixture.h"
#include "viewer/FavouritesDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <filesystem>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

namespace fs = std::filesystem;

// A drawing of more lines and wider than the pane, as fortune's art collections hold them.
std::string drawing() {
    std::string lines = "Drawing\n";
    for (int i = 0; i < 40; ++i)
        lines += std::string(static_cast<std::size_t>(i % 7), ' ') + "|" + std::string(120, '_') + "|\n";
    return lines;
}

// In the book's order: 0 and 1 in art (fortune layout), 2 in quotes.txt (suite layout), 3 in
// unicode.txt (UTF-16); empty.txt is passed over.
class QuoteFolderWindowTest : public ViewerTest {
  protected:
    std::string makeFolder() {
        const std::string folder = home->file("collection");
        fs::create_directory(folder);
        vqtest::writeBytes(folder + "/art", drawing() + "%\n  indented\n    verse\n%\n");
        vqtest::writeBytes(folder + "/quotes.txt", "Suite quote\r\nwrapping as always\r\n");
        vqtest::writeBytes(folder + "/unicode.txt",
                           vqtest::utf16File(u"\u201CCaf\u00E9\u201D\r\n", vq::Utf16Order::LittleEndian));
        vqtest::writeBytes(folder + "/empty.txt", "");
        return folder;
    }
    QPlainTextEdit* pane() const { return mainControl<QPlainTextEdit>("Display"); }
    QLabel* notice() const { return mainControl<QLabel>("PassedOver"); }
    void openFolderWith(const std::string& chosen) {
        window().setOpenFolderDialog(
            [chosen](QWidget*, const QString&) { return QString::fromStdString(chosen); });
        window().findChild<QAction*>("OpenFolder1")->trigger();
    }
};

TEST_F(QuoteFolderWindowTest, OpenFolderShowsTheBookAndTheCaptionFollowsTheQuoteOnShow) {
    writeFile("Quote.txt", "Only\r\n");
    start();
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Quote.txt");
    EXPECT_TRUE(notice()->isHidden()) << "a file passes nothing over";
    const std::string folder = makeFolder();
    openFolderWith(folder);
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_EQ(book().path(), folder);
    EXPECT_EQ(mainControl<QLabel>("TotalQuotes")->text(), "   Total Quotes 4  ");

    book().setCurrent(1);
    EXPECT_EQ(window().windowTitle(), "VEKQuote : collection/art");
    QTest::mouseClick(mainControl("NextQuote"), Qt::LeftButton);
    EXPECT_EQ(shown(), "Suite quote\nwrapping as always\n");
    EXPECT_EQ(window().windowTitle(), "VEKQuote : collection/quotes.txt");
    QTest::mouseClick(mainControl("NextQuote"), Qt::LeftButton);
    EXPECT_EQ(window().windowTitle(), "VEKQuote : collection/unicode.txt");
    QTest::mouseClick(mainControl("Back"), Qt::LeftButton);
    EXPECT_EQ(window().windowTitle(), "VEKQuote : collection/quotes.txt");

    // One notice for the files passed over, each named with its reason in its hint.
    EXPECT_FALSE(notice()->isHidden());
    EXPECT_EQ(notice()->text(), "1 file passed over");
    EXPECT_EQ(vqtest::textAsShown(notice()->toolTip()), "empty.txt: holds no quote");

    // Opened again, the folder is read again; a file back in the book, the notice goes.
    vqtest::writeBytes(folder + "/empty.txt", "Now a quote\r\n");
    openFolderWith(folder);
    EXPECT_EQ(book().count(), 5);
    EXPECT_TRUE(notice()->isHidden());
    EXPECT_EQ(mainControl<QLabel>("TotalQuotes")->text(), "   Total Quotes 5  ");

    // Back to a file: its caption and its look as before.
    window().setOpenFileDialog([&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString(home->file("Quote.txt"));
    });
    window().findChild<QAction*>("Open1")->trigger();
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Quote.txt");
    EXPECT_TRUE(notice()->isHidden());
}

// Named on the command line, a folder opens and is remembered for the next start, as a file is.
TEST_F(QuoteFolderWindowTest, AFolderNamedOnTheCommandLineIsRememberedAndReopened) {
    const std::string folder = makeFolder();
    start(folder);
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_EQ(book().count(), 4);
    window().close();
    EXPECT_NE(settingsText().find("filename=" + folder + "\r\n"), std::string::npos) << settingsText();
    restart();
    EXPECT_TRUE(book().isFolder());
    EXPECT_EQ(book().count(), 4);
    EXPECT_TRUE(window().windowTitle().startsWith("VEKQuote : collection/"));
}

// Copy, Add to favourites and the screen saver text take the quote on show, decoded from its own
// file, here a UTF-16 one among files of other encodings.
TEST_F(QuoteFolderWindowTest, CommandsActOnAQuoteOfAUtf16FileInTheFolder) {
    writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
    start(makeFolder());
    book().setCurrent(3);
    const QString quote = QString::fromUtf8("\xE2\x80\x9C"
                                            "Caf\xC3\xA9\xE2\x80\x9D\n");
    EXPECT_EQ(shown(), quote);
    QTest::mouseClick(mainControl("CopyToClipboard"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), quote);

    vq::FavouritesDialog* dialog = &viewer().favouritesDialog();
    QTimer::singleShot(0, dialog, [dialog] { QTest::mouseClick(control(*dialog, "AddOK"), Qt::LeftButton); });
    QTimer::singleShot(5000, dialog, [dialog] { dialog->reject(); });
    QTest::mouseClick(mainControl("AddQuote"), Qt::LeftButton);
    EXPECT_EQ(vqtest::readBytes(home->file("FavQuote.txt")), "\xE2\x80\x9C"
                                                             "Caf\xC3\xA9\xE2\x80\x9D\r\n\r\n\r\n");

    QTest::mouseClick(mainControl("SetMarquee"), Qt::LeftButton);
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("marquee.txt")), " \xE2\x80\x9C"
                                                                    "Caf\xC3\xA9\xE2\x80\x9D\n");
    EXPECT_TRUE(failures->shown().empty());
}

// The favourites file may be a file of the folder on show: the book then reads the folder again and
// holds the new quote.
TEST_F(QuoteFolderWindowTest, AnAppendToAFileOfTheFolderOnShowIsReadBack) {
    const std::string folder = makeFolder();
    writeSettings("[quotefile]\r\nInstallDir=" + folder + "\r\n");
    start(folder + "/");
    book().setCurrent(2);
    vq::FavouritesDialog* dialog = &viewer().favouritesDialog();
    QTimer::singleShot(0, dialog, [dialog] { QTest::mouseClick(control(*dialog, "AddOK"), Qt::LeftButton); });
    QTimer::singleShot(5000, dialog, [dialog] { dialog->reject(); });
    QTest::mouseClick(mainControl("AddQuote"), Qt::LeftButton);
    EXPECT_EQ(book().count(), 5);
    EXPECT_EQ(book().sourceName(0), "collection/FavQuote.txt") << "\"F\" sorts before \"a\"";
    EXPECT_EQ(book().quoteText(0), "Suite quote\nwrapping as always\n");
    EXPECT_TRUE(failures->shown().empty());
}

// A fortune quote shows in the fixed-width font, lines as written, with scroll bars where it is
// larger than the pane; a quote of the suite's layout as it always did. The size is the one the
// user chose, whichever font shows it.
TEST_F(QuoteFolderWindowTest, FortuneQuotesShowInTheFixedWidthFontWithoutWrapping) {
    writeSettings("[quotefile]\r\nFontSize=10\r\n");
    start(makeFolder());
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    book().setCurrent(0);
    EXPECT_EQ(pane()->font().family(), fixed.family());
    EXPECT_TRUE(QFontInfo(pane()->font()).fixedPitch());
    EXPECT_EQ(pane()->font().pointSize(), 10);
    EXPECT_EQ(pane()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(pane()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(pane()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QApplication::processEvents();
    EXPECT_GT(pane()->verticalScrollBar()->maximum(), 0) << "forty lines are more than the pane holds";
    EXPECT_GT(pane()->horizontalScrollBar()->maximum(), 0) << "a line wider than the pane is not wrapped";
    EXPECT_EQ(pane()->document()->lineCount(), pane()->document()->blockCount()) << "one line a line";
    const qreal column = QFontMetricsF(pane()->font()).horizontalAdvance(u' ');
    EXPECT_DOUBLE_EQ(pane()->tabStopDistance(), 8 * column) << "tabs every eight columns";
    const qreal suiteTabs = pane()->tabStopDistance();

    QTest::keyClick(mainControl("QuoteList"), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(pane()->font().pointSize(), 12);
    EXPECT_GT(pane()->tabStopDistance(), suiteTabs) << "the tabs grow with the text";

    book().setCurrent(2);
    EXPECT_EQ(pane()->font().family(), window().font().family());
    EXPECT_EQ(pane()->font().pointSize(), 12) << "the size chosen stays";
    EXPECT_EQ(pane()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(pane()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(pane()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(pane()->tabStopDistance(), QPlainTextEdit().tabStopDistance()) << "the pane's own tabs";

    book().setCurrent(1);
    EXPECT_EQ(shown(), "  indented\n    verse\n") << "the indents as written";
    EXPECT_EQ(pane()->font().pointSize(), 12);
    window().close();
    EXPECT_NE(settingsText().find("FontSize=12"), std::string::npos) << settingsText();
}

} // namespace
