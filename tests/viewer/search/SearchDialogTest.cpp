// The search dialog as the user drives it: typing, Enter, the arrow keys, the pop-up menu's keys
// and the right mouse button.

#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "QuoteSR.h"
#include "SpeedButton.h"
#include "WindowInstances.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

// Three quotes hold "wisdom", in three letter cases; one of them only after an empty line.
const std::string kWisdom = "Zebra wisdom\r\nstands out\r\n\r\n\r\n"
                            "apple of WISDOM\r\n\r\n\r\n"
                            "Mango\r\n\r\nwith Wisdom inside\r\n\r\n\r\n"
                            "Nothing here\r\n";

// Lists the rows from top to bottom, so that comparing the result checks their order as well as
// their texts.
QStringList items(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// Sends only the first chord of the sequence, which is enough for shortcuts such as Ctrl+F; a
// sequence of several chords would lose the rest.
void press(QWidget* target, const QKeySequence& key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

// Offers two ways into the dialog: openSearch() stops with the empty box focused, searchFor() goes
// on to type a text and press Enter. The references they return are good only while the viewer
// runs.
class SearchDialogTest : public ViewerTest {
  protected:
    // The quote file is written before start(), so that it is in the working folder when the
    // viewer looks for it. The checks are EXPECT and not ASSERT because a fatal assertion can only
    // stand in a function that returns void.
    TSearchQuotes& openSearch(const std::string& quotes) {
        writeFile("Quote.txt", quotes);
        TQuoteForm& f = start();
        EXPECT_FALSE(SearchQuotes->isVisible()) << "the dialog waits for the Find command";
        f.FindQuoteClick();
        QApplication::setActiveWindow(SearchQuotes);
        // The focus check on the next line needs this wait, since Qt gives the keyboard focus only
        // to a widget in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(SearchQuotes));
        EXPECT_TRUE(SearchQuotes->SQSearch->hasFocus());
        return *SearchQuotes;
    }

    TSearchQuotes& searchFor(const QString& text, const std::string& quotes = kWisdom) {
        TSearchQuotes& s = openSearch(quotes);
        // Typed key by key; QTest::keyClicks knows only ASCII.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, s.SQSearch, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Return runs the search; typing alone is not relied on to fill the list.
        QTest::keyClick(s.SQSearch, Qt::Key_Return);
        return s;
    }
};

// A row is the quote's first line followed by its number in the file, counted from 0. The order
// ignores letter case: by plain character codes "Mango" and "Zebra" would come before "apple". Two
// empty lines part the quotes while one does not, so "with Wisdom inside" still belongs to quote 2
// and the row is named "Mango".
TEST_F(SearchDialogTest, EnterInTheBoxListsTheMatchesInNameOrder) {
    TSearchQuotes& s = searchFor("wisdom");
    EXPECT_EQ(items(*s.MatchingQuotes),
              (QStringList{"apple of WISDOM [1]", "Mango [2]", "Zebra wisdom [0]"}));
    EXPECT_TRUE(s.MatchingQuotes->hasFocus());
    EXPECT_TRUE(s.MatchingQuotes->selectedItems().isEmpty()) << "nothing is shown before the user picks";

    // Enter in the list searches again; a text found nowhere leaves the list empty, without a word.
    s.SQSearch->setText("wisdom inside out");
    // The key goes to the list, not to the box, yet the search uses the new text of the box. No
    // quote holds the three words in a row, so even the three former matches must go.
    QTest::keyClick(s.MatchingQuotes, Qt::Key_Return);
    EXPECT_EQ(s.MatchingQuotes->count(), 0);
    EXPECT_TRUE(failures->shown().empty());
}

// Row order and file order differ, so three Downs visit quotes 1, 2 and 0. Each visit adds one
// entry to History, and going back from 0 gives 2 and then 1.
TEST_F(SearchDialogTest, ArrowKeysShowEachResultAndBackReturnsThroughThem) {
    TSearchQuotes& s = searchFor("WISDOM");
    TQuoteForm& f = form();
    // Taken after the search, so that only the arrow steps are counted.
    const std::size_t before = f.History.size();

    QTest::keyClick(s.MatchingQuotes, Qt::Key_Down);
    EXPECT_EQ(f.QuoteNo, 1) << "the first Down picks the first result";
    EXPECT_EQ(shown(), "apple of WISDOM\n");
    QTest::keyClick(s.MatchingQuotes, Qt::Key_Down);
    // The quote pane leaves out the empty line that the file has between these two lines.
    EXPECT_EQ(shown(), "Mango\nwith Wisdom inside\n");
    QTest::keyClick(s.MatchingQuotes, Qt::Key_Down);
    EXPECT_EQ(f.QuoteNo, 0);
    // The label counts from 1 while QuoteNo counts from 0, so quote 0 reads as "1".
    EXPECT_EQ(f.CurrentQuote->text(), "1");
    EXPECT_EQ(f.History.size(), before + 3);

    f.BackClick();
    EXPECT_EQ(f.QuoteNo, 2);
    f.BackClick();
    EXPECT_EQ(f.QuoteNo, 1);
    EXPECT_TRUE(s.isVisible()) << "the dialog stays open with its results";
    EXPECT_EQ(s.MatchingQuotes->count(), 3);
}

TEST_F(SearchDialogTest, FindAgainEmptiesTheListAndReturnsToTheBoxWithTheOldText) {
    TSearchQuotes& s = searchFor("wisdom");
    // Makes sure there is something to empty; otherwise the count of 0 below would prove nothing.
    ASSERT_EQ(s.MatchingQuotes->count(), 3);
    // Sent to the list because the focus is there after a search.
    press(s.MatchingQuotes, QKeySequence("Ctrl+F"));
    EXPECT_EQ(s.MatchingQuotes->count(), 0);
    EXPECT_TRUE(s.SQSearch->hasFocus());
    EXPECT_EQ(s.SQSearch->text(), "wisdom");
    EXPECT_FALSE(form().Countdown->isVisible());

    // Closing keeps the text for the next Find; the Open command hides the dialog too.
    QTest::mouseClick(s.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    form().FindQuoteClick();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.SQSearch->text(), "wisdom");
    // Stands in for the file dialog, which would otherwise wait for a user. The empty name is what
    // a cancelled dialog returns, so the search dialog has to hide even when no file is chosen.
    form().setOpenFileDialog([](QWidget*, const QString&, const QString&) { return QString(); });
    form().NewFileClick();
    EXPECT_FALSE(s.isVisible());
}

// The pop-up menu's keys win over the search box's own editing keys.
struct PopupKeyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    QKeySequence key;
    // Gets the main window after the key was pressed. Each command leaves its mark in another
    // place: the window's visibility, the clipboard or the quote number.
    std::function<void(TQuoteForm&)> check;
};
// Keeps the key and the function object out of failure messages, where googletest would otherwise
// print the raw bytes of the case.
void PrintTo(const PopupKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchDialogKeys : public SearchDialogTest, public testing::WithParamInterface<PopupKeyCase> {};

TEST_P(SearchDialogKeys, RunTheirMainWindowCommandsFromTheSearchBox) {
    TSearchQuotes& s = openSearch(kWisdom);
    TQuoteForm& f = form();
    // Puts quote 1 on show, so that the commands have results that can be told apart: Copy must
    // give "apple of WISDOM" and Next must lead to quote 2.
    f.QuoteNo = 1;
    f.NewQuoteProc();
    // Emptied first, so that text left by an earlier test cannot satisfy the copy check.
    QApplication::clipboard()->clear();
    s.SQSearch->setText("wisdom");
    // With the whole text selected, the box's own Ctrl+X would cut it and its Ctrl+C would copy
    // "wisdom", so a key that went to the box shows up in the checks.
    s.SQSearch->selectAll();
    press(s.SQSearch, GetParam().key);
    EXPECT_EQ(s.SQSearch->text(), "wisdom") << "the box did not take the key";
    GetParam().check(f);
}

// Closing the main window asks the application to quit. With no loop running in a test, that request
// would end the next modal loop at once; a loop run here takes it.
void takeQuitRequest() {
    // The timer fires once the loop runs, so exec() returns even when no quit request is waiting.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

const PopupKeyCase popupKeyCases[] = {
    {"ExitClosesTheMainWindow", QKeySequence("Ctrl+X"),
     [](TQuoteForm& f) {
         EXPECT_FALSE(f.isVisible());
         takeQuitRequest();
     }},
    {"CopyTakesTheQuote", QKeySequence("Ctrl+C"),
     [](TQuoteForm&) { EXPECT_EQ(QApplication::clipboard()->text(), "apple of WISDOM\n"); }},
    {"NextShowsTheNextQuote", QKeySequence("Ctrl+N"), [](TQuoteForm& f) { EXPECT_EQ(f.QuoteNo, 2); }},
};

INSTANTIATE_TEST_SUITE_P(Keys, SearchDialogKeys, testing::ValuesIn(popupKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchDialogTest, RightClickOpensThePopupMenuExceptInTheSearchBox) {
    TSearchQuotes& s = searchFor("wisdom");
    QMenu* popup = form().PopupMenu;
    // Hands the event straight to the widget, with one point given both in its own coordinates and
    // in those of the screen.
    const auto rightClick = [](QWidget* target) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
    };

    // A scrolling view such as the list receives its mouse and menu events through its viewport,
    // so that is the target.
    rightClick(s.MatchingQuotes->viewport());
    EXPECT_TRUE(popup->isVisible());
    // Hidden again so that the next check cannot pass on a menu left open by this one.
    popup->hide();
    rightClick(s.Panel1);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    rightClick(s.SQSearch);
    EXPECT_FALSE(popup->isVisible());
    QMenu* editMenu = nullptr;
    // Qt makes the box's editing menu itself and the test has no pointer to it, so it is looked
    // for as a visible menu among the top-level windows, leaving out the program's own pop-up
    // menu.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu != popup && menu->isVisible())
            editMenu = menu;
    // Fatal, because the call after it uses the pointer; that call closes the menu so it does not
    // stay open into the next test.
    ASSERT_NE(editMenu, nullptr) << "the search box keeps its own editing menu";
    editMenu->close();
}

// The list keeps its rows when another file is loaded, so they carry quote numbers of the former
// file. A number beyond the new file is ignored and adds no history; one within it shows the new
// quote of that number, whatever the row's text says.
TEST_F(SearchDialogTest, AResultTheReloadedFileNoLongerHasIsIgnored) {
    TSearchQuotes& s = searchFor("wisdom");
    TQuoteForm& f = form();
    f.QuoteFileName = writeFile("Short.txt", "Only one\r\n");
    f.LoadFile();
    // Taken after LoadFile(), so that whatever the load adds stays out of the count.
    const std::size_t before = f.History.size();

    s.MatchingQuotes->setCurrentRow(1); // "Mango [2]": there is no quote 2 now
    EXPECT_EQ(f.QuoteNo, 0);
    EXPECT_EQ(shown(), "Only one\n");
    EXPECT_EQ(f.History.size(), before);
    s.MatchingQuotes->setCurrentRow(2); // "Zebra wisdom [0]" is still a quote number of this file
    EXPECT_EQ(shown(), "Only one\n");
    // One more entry in all: row 1 added none and row 2 added one.
    EXPECT_EQ(f.History.size(), before + 1);
    EXPECT_TRUE(failures->shown().empty());
}

// An accented word is looked for as the file holds it, whichever encoding the file has.
struct EncodingCase {
    const char* name;
    // Raw bytes as they lie on disk, whereas typed and found are Unicode text; a case therefore
    // states both sides of the conversion.
    std::string file;
    QString typed;
    QStringList found;
};
void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchDialogEncodings : public SearchDialogTest, public testing::WithParamInterface<EncodingCase> {};

TEST_P(SearchDialogEncodings, FindTheTypedText) {
    TSearchQuotes& s = searchFor(GetParam().typed, GetParam().file);
    EXPECT_EQ(items(*s.MatchingQuotes), GetParam().found);
}

// The same three quotes in two encodings: the accented letter takes two bytes here and one byte in
// the constant below.
const std::string kUtf8Cafe = "Caf\xC3\xA9 society\r\n\r\n\r\nCAF\xC3\x89 NOIR\r\n\r\n\r\nWhy?\r\n";
const std::string kLatinCafe = "Caf\xE9 society\r\n\r\n\r\nCAF\xC9 NOIR\r\n\r\n\r\nWhy?\r\n";

// Plain letters match in either case but accented ones only as typed: "caf" with a small accented
// e finds quote 0 and not quote 1, and with the capital it is the other way round. The arrow of
// the last case does not exist in Windows-1252. It must find nothing; turned into a question mark,
// it would wrongly match "Why?".
INSTANTIATE_TEST_SUITE_P(Files, SearchDialogEncodings,
                         testing::Values(EncodingCase{"Utf8SmallLetter",
                                                      kUtf8Cafe,
                                                      QString::fromUtf8("caf\xC3\xA9"),
                                                      {QString::fromUtf8("Caf\xC3\xA9 society [0]")}},
                                         EncodingCase{"Utf8Capital",
                                                      kUtf8Cafe,
                                                      QString::fromUtf8("caf\xC3\x89"),
                                                      {QString::fromUtf8("CAF\xC3\x89 NOIR [1]")}},
                                         EncodingCase{"Windows1252SmallLetter",
                                                      kLatinCafe,
                                                      QString::fromUtf8("CAF\xC3\xA9"),
                                                      {QString::fromUtf8("Caf\xC3\xA9 society [0]")}},
                                         EncodingCase{"Windows1252Capital",
                                                      kLatinCafe,
                                                      QString::fromUtf8("caf\xC3\x89"),
                                                      {QString::fromUtf8("CAF\xC3\x89 NOIR [1]")}},
                                         EncodingCase{"Windows1252CannotHoldTheText",
                                                      kLatinCafe,
                                                      QString::fromUtf8("\xE2\x86\x92"),
                                                      {}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
