// SPDX-License-Identifier: GPL-3.0-or-later
// The search dialog as the user drives it: typing, Enter, the arrow keys, the context menu's keys
// and the right mouse button.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "tests/support/Utf16Bytes.h"
#include "viewer/SearchDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Readable failure messages for texts on screen.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using vq::MainWindow;
using vq::QuoteBook;
using vq::SearchDialog;

// Three quotes hold "wisdom", in three letter cases; one of them only after an empty line.
const std::string kWisdom = "Zebra wisdom\r\nstands out\r\n\r\n\r\n"
                            "apple of WISDOM\r\n\r\n\r\n"
                            "Mango\r\n\r\nwith Wisdom inside\r\n\r\n\r\n"
                            "Nothing here\r\n";

// Reads the model and not the painted list, so rows scrolled out of view count too. The order is
// the row order, which lets a test check the sorting and the names in one comparison.
QStringList items(const QListView& list) {
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        texts << list.model()->index(row, 0).data().toString();
    return texts;
}

// Sends just the first combination of the sequence, which is enough for keys such as "Ctrl+F". The
// sequence must not be empty.
void press(QWidget* target, const QKeySequence& key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

// Builds on the viewer fixture: openSearch() brings up the dialog over a given quote file,
// searchFor() goes on to type and search, and the small helpers below read or move the result
// list.
class SearchDialogTest : public ViewerTest {
  protected:
    // Writes the file before start(), since the viewer loads it as it starts. The checks are
    // EXPECT and not ASSERT because an ASSERT returns without a value, which a method returning a
    // reference cannot do.
    SearchDialog& openSearch(const std::string& quotes) {
        writeFile("Quote.txt", quotes);
        start();
        SearchDialog& dialog = viewer().searchDialog();
        EXPECT_FALSE(dialog.isVisible()) << "the dialog waits for the Find command";
        QTest::mouseClick(mainControl("FindQuote"), Qt::LeftButton);
        // Focus and key shortcuts depend on the active window, so the dialog is made active and
        // waited for before a key is sent.
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_TRUE(box()->hasFocus());
        return dialog;
    }

    SearchDialog& searchFor(const QString& text, const std::string& quotes = kWisdom) {
        // On return the search has run and the focus is normally in the list, so a test that wants
        // to type again must address the box itself.
        SearchDialog& s = openSearch(quotes);
        // Typed key by key; QTest::keyClicks knows only ASCII.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(box(), Qt::Key_Return);
        return s;
    }

    // Looked up by object name on each call, so no pointer is kept from one viewer to the next.
    QLineEdit* box() const { return control<QLineEdit>(viewer().searchDialog(), "SQSearch"); }
    QListView* results() const { return control<QListView>(viewer().searchDialog(), "MatchingQuotes"); }
    int resultCount() const { return results()->model()->rowCount(); }
    // Asks the selection and not the current index, which a list may set by itself when it gets
    // the focus.
    bool nothingPicked() const { return !results()->selectionModel()->hasSelection(); }
    // Moves the current row as the arrow keys do, without a mouse click. Rows count from 0 and are
    // not quote numbers.
    void pick(int row) const { results()->setCurrentIndex(results()->model()->index(row, 0)); }
};

TEST_F(SearchDialogTest, EveryDesignedControlIsFoundByItsName) {
    writeFile("Quote.txt", kWisdom);
    start();
    const SearchDialog& dialog = viewer().searchDialog();
    EXPECT_EQ(dialog.objectName(), "SearchQuotes");
    // The other tests reach the controls by these names, so a renamed control shows up here by its
    // name.
    for (const char* name : {"Panel1", "SQSearch", "SQFind", "CloseButton", "MatchingQuotes"})
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(SearchDialogTest, EnterInTheBoxListsTheMatchesInNameOrder) {
    searchFor("wisdom");
    // The number in brackets is the quote's place in the file, from 0. The order ignores case: by
    // bytes "Mango" and "Zebra" would come before "apple". Only the first line names a quote, so
    // Mango is listed though its match is further down.
    EXPECT_EQ(items(*results()), (QStringList{"apple of WISDOM [1]", "Mango [2]", "Zebra wisdom [0]"}));
    EXPECT_TRUE(results()->hasFocus());
    EXPECT_TRUE(nothingPicked()) << "nothing is shown before the user picks";

    // Enter in the list searches again; a text found nowhere leaves the list empty, without a word.
    box()->setText("wisdom inside out");
    QTest::keyClick(results(), Qt::Key_Return);
    EXPECT_EQ(resultCount(), 0);
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(SearchDialogTest, ArrowKeysShowEachResultAndBackReturnsThroughThem) {
    SearchDialog& s = searchFor("WISDOM");
    // Showing a quote adds to the history and start() may have added some already, so the test
    // counts from here.
    const std::size_t before = book().history().size();

    QTest::keyClick(results(), Qt::Key_Down);
    EXPECT_EQ(book().current(), 1) << "the first Down picks the first result";
    EXPECT_EQ(shown(), "apple of WISDOM\n");
    QTest::keyClick(results(), Qt::Key_Down);
    // The empty line inside this quote in the file is not shown.
    EXPECT_EQ(shown(), "Mango\nwith Wisdom inside\n");
    QTest::keyClick(results(), Qt::Key_Down);
    EXPECT_EQ(book().current(), 0);
    // The label counts from 1, the book from 0: quote 0 reads "1".
    EXPECT_EQ(mainControl<QLabel>("CurrentQuote")->text(), "1");
    EXPECT_EQ(book().history().size(), before + 3);

    QTest::mouseClick(mainControl("Back"), Qt::LeftButton);
    // The results were shown as quotes 1, 2, 0, so Back goes from 0 to 2 and then to 1. It follows
    // the history and not the quote numbers.
    EXPECT_EQ(book().current(), 2);
    QTest::mouseClick(mainControl("Back"), Qt::LeftButton);
    EXPECT_EQ(book().current(), 1);
    EXPECT_TRUE(s.isVisible()) << "the dialog stays open with its results";
    EXPECT_EQ(resultCount(), 3);
}

TEST_F(SearchDialogTest, FindAgainEmptiesTheListAndReturnsToTheBoxWithTheOldText) {
    SearchDialog& s = searchFor("wisdom");
    ASSERT_EQ(resultCount(), 3);
    // Sent to the list, which has the focus after a search; the key must work from there and not
    // just in the box.
    press(results(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(resultCount(), 0);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->text(), "wisdom");
    EXPECT_FALSE(mainControl("Countdown")->isVisible());

    // Closing keeps the text for the next Find; the Open command hides the dialog too.
    QTest::mouseClick(control(s, "CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    QTest::mouseClick(mainControl("FindQuote"), Qt::LeftButton);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(box()->text(), "wisdom");
    // An empty name stands for a cancelled file dialog, so it is the command itself that hides the
    // search and not the loading of a new file.
    window().setOpenFileDialog([](QWidget*, const QString&, const QString&) { return QString(); });
    QTest::mouseClick(mainControl("NewFile"), Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
}

// The context menu's keys that edit no text win over the search box; its editing keys are the box's
// own (TextBoxKeysTest.cpp).
struct PopupKeyCase {
    const char* name;
    QKeySequence key;
    // Run after the key press, with the book and the main window to look at.
    std::function<void(QuoteBook&, MainWindow&)> check;
};
void PrintTo(const PopupKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchDialogKeys : public SearchDialogTest, public testing::WithParamInterface<PopupKeyCase> {};

TEST_P(SearchDialogKeys, RunTheirMainWindowCommandsFromTheSearchBox) {
    openSearch(kWisdom);
    // Two quotes shown in turn give each key its own result: from quote 1, next is 2 and previous
    // is 0, and Back has an earlier quote to return to.
    book().setCurrent(0);
    book().setCurrent(1);
    QApplication::clipboard()->clear();
    box()->setText("wisdom");
    // With all of it selected, a key that the box took for editing would replace or remove the
    // text, and the check below would see it.
    box()->selectAll();
    press(box(), GetParam().key);
    EXPECT_EQ(box()->text(), "wisdom") << "the box did not take the key";
    GetParam().check(book(), window());
}

// Closing the main window asks the application to quit. With no loop running in a test, that request
// would end the next modal loop at once; a loop run here takes it.
void takeQuitRequest() {
    // The zero timer ends the loop even when no quit request is waiting, so this call cannot hang.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

const PopupKeyCase popupKeyCases[] = {
    {"NextShowsTheNextQuote", QKeySequence("Ctrl+N"),
     [](QuoteBook& book, MainWindow&) { EXPECT_EQ(book.current(), 2); }},
    {"PreviousShowsTheQuoteBefore", QKeySequence("Ctrl+P"),
     [](QuoteBook& book, MainWindow&) { EXPECT_EQ(book.current(), 0); }},
    {"BackReturnsToTheQuoteShownBefore", QKeySequence("Ctrl+L"),
     [](QuoteBook& book, MainWindow&) {
         EXPECT_EQ(book.current(), 0);
         // Previous would also lead to quote 0; the size of the history tells them apart. The two
         // quotes set before the key already make two entries, so Back may not add another.
         EXPECT_EQ(book.history().size(), 2u);
     }},
};

INSTANTIATE_TEST_SUITE_P(Keys, SearchDialogKeys, testing::ValuesIn(popupKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchDialogTest, InTheResultListCopyAndExitAreTheViewersCommands) {
    // The list edits no text: there the context menu's Ctrl+C and Ctrl+X run their commands.
    searchFor("wisdom");
    // A search alone shows none of its results, so the quote to copy is set here. Emptying the
    // clipboard next makes sure that the text found there comes from this Ctrl+C.
    book().setCurrent(1);
    QApplication::clipboard()->clear();
    results()->setFocus();
    // Ctrl+C in the search box would copy the box's own selection, so the test is worth going on
    // with only if the list has the focus.
    ASSERT_TRUE(results()->hasFocus());
    press(results(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(QApplication::clipboard()->text(), "apple of WISDOM\n");
    press(results(), QKeySequence("Ctrl+X"));
    EXPECT_FALSE(window().isVisible());
    takeQuitRequest();
}

TEST_F(SearchDialogTest, RightClickOpensTheContextMenuExceptInTheSearchBox) {
    SearchDialog& s = searchFor("wisdom");
    QMenu* popup = window().contextMenu();
    // The event is sent straight to the widget, so the test does not depend on how a platform
    // turns a right click into a menu request. sendEvent() returns after the handling, so the menu
    // can be checked at once.
    const auto rightClick = [](QWidget* target) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
    };

    // The viewport is the widget under the mouse in a list view; the list itself is only its
    // frame.
    rightClick(results()->viewport());
    EXPECT_TRUE(popup->isVisible());
    // Hidden again before the next click, or the next check would pass on the menu still open from
    // this one.
    popup->hide();
    rightClick(control(s, "Panel1"));
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    rightClick(box());
    EXPECT_FALSE(popup->isVisible());
    // The box's own menu is a separate top-level window with no name to look for, so it is found
    // as the visible menu that is not the viewer's.
    QMenu* editMenu = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu != popup && menu->isVisible())
            editMenu = menu;
    ASSERT_NE(editMenu, nullptr) << "the search box keeps its own editing menu";
    // An open popup takes the mouse and the keys, so it may not stay behind for the next test.
    editMenu->close();
}

TEST_F(SearchDialogTest, AResultTheReloadedFileNoLongerHasIsIgnored) {
    searchFor("wisdom");
    // Opened through the book and not by the Open command, which would hide the dialog. The dialog
    // keeps its three results from the larger file.
    book().open(writeFile("Short.txt", "Only one\r\n"));
    const std::size_t before = book().history().size();

    // The kept results show the names this file gives their numbers.
    EXPECT_EQ(items(*results()), (QStringList{"[1]", "[2]", "Only one [0]"}));
    pick(1); // "Mango [2]" before: there is no quote 2 now
    EXPECT_EQ(book().current(), 0);
    EXPECT_EQ(shown(), "Only one\n");
    // The ignored pick leaves no history entry, so Back cannot lead to a quote that does not
    // exist.
    EXPECT_EQ(book().history().size(), before);
    pick(2); // "Zebra wisdom [0]" before: still a quote number of this file
    EXPECT_EQ(shown(), "Only one\n");
    // Quote 0 was on show already, and picking it still counts as showing it.
    EXPECT_EQ(book().history().size(), before + 1);
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(SearchDialogTest, ARightPressOnAResultLeavesTheQuoteOnShowForTheContextMenu) {
    searchFor("wisdom");
    // Quote 3 holds no "wisdom" and so is not in the list; had the right press picked a row, the
    // current quote would differ.
    book().setCurrent(3);
    const std::size_t before = book().history().size();
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // too.
    const QRect row = results()->visualRect(results()->model()->index(0, 0));
    QTest::mousePress(results()->viewport(), Qt::RightButton, {}, row.center());
    QTest::mouseRelease(results()->viewport(), Qt::RightButton, {}, row.center());
    EXPECT_EQ(book().current(), 3);
    EXPECT_EQ(book().history().size(), before);
    EXPECT_TRUE(nothingPicked());
    // If the press opened the menu, the popup would take the left click that follows.
    window().contextMenu()->hide();

    // The left button still picks.
    QTest::mouseClick(results()->viewport(), Qt::LeftButton, {}, row.center());
    // The same row as before: row 0 is "apple of WISDOM", quote 1.
    EXPECT_EQ(book().current(), 1);
}

// An accented word is looked for as the file holds it, whichever encoding the file has, and in
// either case.
struct EncodingCase {
    const char* name;
    // The raw bytes of the quote file, while the two texts below are Unicode, as typed and as
    // listed.
    std::string file;
    QString typed;
    QStringList found;
};
void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the typed search from SearchDialogTest and only adds the file and its expected results as
// the parameter.
class SearchDialogEncodings : public SearchDialogTest, public testing::WithParamInterface<EncodingCase> {};

TEST_P(SearchDialogEncodings, FindTheTypedText) {
    searchFor(GetParam().typed, GetParam().file);
    EXPECT_EQ(items(*results()), GetParam().found);
}

// The same three quotes in each encoding, with the accented letter once small and once capital: C3
// A9 and C3 89 in UTF-8, E9 and C9 in Windows-1252. The third quote must never be listed.
const std::string kUtf8Cafe = "Caf\xC3\xA9 society\r\n\r\n\r\nCAF\xC3\x89 NOIR\r\n\r\n\r\nWhy?\r\n";
const std::string kLatinCafe = "Caf\xE9 society\r\n\r\n\r\nCAF\xC9 NOIR\r\n\r\n\r\nWhy?\r\n";
const std::u16string kUnicodeCafe = u"Caf\u00E9 society\r\n\r\n\r\nCAF\u00C9 NOIR\r\n\r\n\r\nWhy?\r\n";
// Made from kUnicodeCafe, which has to stay above: within a file such constants are set up in the
// order they are written.
const std::string kUtf16LeCafe = vqtest::utf16File(kUnicodeCafe, vq::Utf16Order::LittleEndian);
const std::string kUtf16BeCafe = vqtest::utf16File(kUnicodeCafe, vq::Utf16Order::BigEndian);
// Ignoring case, both names are equal up to the space, so "NOIR" sorts before "society" and quote
// 1 comes first.
const QStringList kBothCafes = {QString::fromUtf8("CAF\xC3\x89 NOIR [1]"),
                                QString::fromUtf8("Caf\xC3\xA9 society [0]")};

// Each encoding is searched with the small and the capital letter, or one of them, and has to give
// both quotes. The arrow has no byte in Windows-1252, so that search must come out empty and may
// not match some substitute character.
INSTANTIATE_TEST_SUITE_P(
    Files, SearchDialogEncodings,
    testing::Values(
        EncodingCase{"Utf8SmallLetter", kUtf8Cafe, QString::fromUtf8("caf\xC3\xA9"), kBothCafes},
        EncodingCase{"Utf8Capital", kUtf8Cafe, QString::fromUtf8("caf\xC3\x89"), kBothCafes},
        EncodingCase{"Windows1252SmallLetter", kLatinCafe, QString::fromUtf8("CAF\xC3\xA9"), kBothCafes},
        EncodingCase{"Windows1252Capital", kLatinCafe, QString::fromUtf8("caf\xC3\x89"), kBothCafes},
        EncodingCase{"Windows1252CannotHoldTheText", kLatinCafe, QString::fromUtf8("\xE2\x86\x92"), {}},
        EncodingCase{"Utf16LittleEndian", kUtf16LeCafe, QString::fromUtf8("caf\xC3\xA9"), kBothCafes},
        EncodingCase{"Utf16BigEndian", kUtf16BeCafe, QString::fromUtf8("caf\xC3\x89"), kBothCafes}),
    [](const auto& info) { return std::string(info.param.name); });

// A search that finds nothing says so in the empty list, not in a box; the next search that finds
// something, Ctrl+F and an empty search text show no such word.
TEST_F(SearchDialogTest, ASearchThatFindsNothingSaysSoInTheList) {
    searchFor(QString::fromUtf8("\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"));
    // The pointer is kept through the test, as the same label is shown and hidden by the searches
    // that follow.
    auto* nothing = control<QLabel>(viewer().searchDialog(), "NothingFound");
    EXPECT_EQ(resultCount(), 0);
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(),
              QString::fromUtf8(
                  "No quote holds \xE2\x80\x9C\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\xE2\x80\x9D."));
    // The label repeats what the user typed; as plain text, a search for something like "<b>" is
    // shown as typed and not taken as markup.
    EXPECT_EQ(nothing->textFormat(), Qt::PlainText);
    EXPECT_TRUE(failures->shown().empty());

    // Setting the text does not search yet; Enter does.
    box()->setText("wisdom");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(resultCount(), 3);
    EXPECT_FALSE(nothing->isVisible());

    box()->setText("nowhere at all");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_TRUE(nothing->isVisible());
    // Ctrl+F empties the list as well, so the label must go: an empty list alone does not mean
    // that a search failed.
    press(box(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_FALSE(nothing->isVisible());

    box()->setText("");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_FALSE(nothing->isVisible()) << "an empty text is no search";
}

} // namespace
