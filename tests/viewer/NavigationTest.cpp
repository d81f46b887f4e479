// SPDX-License-Identifier: GPL-3.0-or-later
// Moving between quotes from the main window: its buttons and list drive the book, and the window
// shows what the book has on show; the text size, the clipboard, the hints and the countdown.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "viewer/ExitCountdown.h"
#include "widgets/SpinButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

using vq::ExitCountdown;

// What the pane shows for quote q of tenQuotes(): quotes are numbered from zero, so quoteText(3)
// is "Quote 3" with its line break. Each shown line ends in one.
QString quoteText(int q) {
    return QString("Quote %1\n").arg(q);
}

class Navigation : public ViewerTest {
  protected:
    // The file has to exist before start(). The quote is then set in the book itself, not by a
    // command, so the countdown still shows and the hints are still there when a test begins.
    void startAt(int q) {
        writeFile("Quote.txt", tenQuotes());
        start();
        book().setCurrent(q);
    }
    void click(const char* button) { QTest::mouseClick(mainControl(button), Qt::LeftButton); }
    QString numberShown() const { return mainControl<QLabel>("CurrentQuote")->text(); }
};

TEST_F(Navigation, TheButtonsMoveThroughTheQuotesAndTheWindowFollows) {
    startAt(3);
    // Counted after startAt(), so that only the step made by the button is measured.
    const std::size_t entries = book().history().size();
    // A fixed seed makes the draw repeatable. Which quote it gives is read back from the book, so
    // the test holds no number that depends on the generator.
    book().seedRandom(7);
    click("NewQuote");
    const int random = book().current();
    EXPECT_EQ(shown(), quoteText(random));
    EXPECT_EQ(book().history().size(), entries + 1);

    // The history leads back to quote 3, not to the one before the random quote in the file. Next
    // then gives 4, and two steps of Previous give 2.
    click("Back");
    EXPECT_EQ(book().current(), 3);
    EXPECT_EQ(shown(), quoteText(3));
    click("NextQuote");
    EXPECT_EQ(book().current(), 4);
    // The label counts from one while the book counts from zero: current 4 shows as "5".
    EXPECT_EQ(numberShown(), "5");
    EXPECT_EQ(shown(), quoteText(4));
    click("PrevQuote");
    click("PrevQuote");
    EXPECT_EQ(book().current(), 2);
    EXPECT_EQ(shown(), quoteText(2));
}

// The toolbar keeps room for four digits; a longer number is drawn narrower, never cut, and a
// number that fits keeps the window's font.
TEST_F(Navigation, EveryDigitOfTheNumberOnShowFitsItsPlace) {
    startAt(0);
    const auto* label = mainControl<QLabel>("CurrentQuote");
    const QFont designFont = window().font();
    // Back can bring a number of an earlier, bigger book: any number shows.
    for (const int q : {0, 9998, 10905, 792730, 2147483646, 3}) {
        // 0 and 9998 show as "1" and "9999", within four digits; the larger ones need more. The
        // closing 3 comes after a number of ten digits, so it proves that the narrowing is taken
        // back.
        book().setCurrent(q);
        // Widened before one is added, so the sum cannot overflow whatever int is listed. The
        // largest here, 2147483646, gives 2147483647.
        const QString number = QString::number(static_cast<qint64>(q) + 1);
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(label->text(), number);
        EXPECT_EQ(label->geometry(), QRect(102, 8, 25, 13)) << "the toolbar keeps its layout";
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(number), label->contentsRect().width());
        // Which numbers fit depends on the font of the machine, so the width is measured here
        // rather than taken from the count of digits. A stretch below 100 is a font drawn narrower
        // than normal.
        if (QFontMetrics(designFont).horizontalAdvance(number) <= label->contentsRect().width())
            EXPECT_EQ(label->font(), designFont);
        else
            EXPECT_LT(label->font().stretch(), 100);
    }
}

TEST_F(Navigation, PreviousAndNextAreDisabledAtTheEndsTheirMenuItemsAreNot) {
    startAt(1);
    QWidget* previous = mainControl("PrevQuote");
    QWidget* next = mainControl("NextQuote");
    EXPECT_TRUE(previous->isEnabled());
    click("PrevQuote");
    EXPECT_EQ(book().current(), 0);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // The menu item is looked up apart from the button, as the two differ at the ends: the button
    // is off, the item stays on and has to do nothing when there is no earlier quote.
    auto* previousItem = window().findChild<QAction*>("Previous1");
    ASSERT_NE(previousItem, nullptr);
    EXPECT_TRUE(previousItem->isEnabled());
    previousItem->trigger(); // it does nothing here
    EXPECT_EQ(book().current(), 0);

    // One step before the last of the ten quotes, so a single Next reaches index 9 and the button
    // goes off.
    book().setCurrent(8);
    click("NextQuote");
    EXPECT_EQ(book().current(), 9);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
}

TEST_F(Navigation, AQuoteTheFileLacksShowsNothingUnderItsNumber) {
    startAt(7);
    // Two blank lines part the quotes, so this file holds two, with indexes 0 and 1. Quote 7 of
    // the history is then out of its range.
    const std::string other = writeFile("Two.txt", "First\r\n\r\n\r\nSecond\r\n");
    // Stands in for the file dialog, so that NewFile gets a path without waiting for a user. It
    // holds the path by reference, which is sound as the click comes while the string still lives.
    window().setOpenFileDialog(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(other); });
    click("NewFile");
    ASSERT_EQ(book().count(), 2);
    click("Back");
    EXPECT_EQ(book().current(), 7);
    EXPECT_EQ(numberShown(), "8");
    EXPECT_EQ(shown(), "");
}

TEST_F(Navigation, AnEmptyFileShowsNothingAsQuoteOne) {
    writeFile("Quote.txt", "");
    start();
    EXPECT_EQ(numberShown(), "1");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(mainControl<QLabel>("TotalQuotes")->text(), "   Total Quotes 0  ");
    EXPECT_FALSE(mainControl("PrevQuote")->isEnabled());
    EXPECT_TRUE(mainControl("NextQuote")->isEnabled());
    // Next stays enabled with no quotes at all, so a click has to be harmless: the index stays 0,
    // and a random draw from nothing shows nothing.
    click("NextQuote");
    EXPECT_EQ(book().current(), 0);
    click("NewQuote");
    EXPECT_EQ(shown(), "");
}

TEST_F(Navigation, ChoosingANameShowsItsQuoteAndClearsTheList) {
    startAt(0);
    auto* list = mainControl<QComboBox>("QuoteList");
    const int row = list->findText("Quote 6 [6]");
    // findText() gives -1 when no row has the text, and the row is used below.
    ASSERT_GE(row, 0);
    list->setCurrentIndex(row);
    // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit list->activated(row);
    EXPECT_EQ(book().current(), 6);
    EXPECT_EQ(shown(), quoteText(6));
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(mainControl("Countdown")->isVisible());

    // Keyboard choice in the closed list goes the same way.
    list->setFocus();
    // With the list back at -1, one press of Down lands on row 0. Had the row of Quote 6 stayed
    // chosen, the key would have moved on from there.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(book().current(), 0) << "the first name in the list is Quote 0";
    EXPECT_EQ(list->currentIndex(), -1);
}

// One click on the size control: the size in the settings, the half that is clicked, and the size
// that has to result.
struct SizeCase {
    int start;
    bool larger;
    int expected;
};
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.start << (c.larger ? " larger" : " smaller");
}

class TextSize : public ViewerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TextSize, ChangesByTwoPointsAndNeverBelowOne) {
    writeFile("Quote.txt", tenQuotes());
    // Written before start(), so the viewer begins with this size.
    writeSettings("[quotefile]\r\nFontSize=" + std::to_string(GetParam().start) + "\r\n");
    start();
    auto* spin = mainControl("SpinFontSize");
    // Larger and smaller are two parts of one widget, told apart by where the click lands: near
    // the top left corner for larger, further down and right for smaller.
    const QPoint part = GetParam().larger ? QPoint(3, 3) : QPoint(16, 16);
    QTest::mouseClick(spin, Qt::LeftButton, {}, part);
    auto* pane = mainControl<QPlainTextEdit>("Display");
    EXPECT_EQ(pane->font().pointSize(), GetParam().expected);
    EXPECT_EQ(viewer().settings().textSize(), GetParam().expected);
    EXPECT_EQ(spin->toolTip(), "") << "the hint goes after the first use";
    // A new quote fills the pane again, and the size must outlast that.
    QTest::mouseClick(mainControl("NewQuote"), Qt::LeftButton);
    EXPECT_EQ(pane->font().pointSize(), GetParam().expected) << "kept for the next quote";
}

// The two ends differ. A step that would fall below one is not taken at all, so 3 goes to 1 but 2
// stays 2; a step past the top is cut short, so 999 goes to 1000.
INSTANTIATE_TEST_SUITE_P(Bounds, TextSize,
                         ::testing::Values(SizeCase{8, true, 10}, SizeCase{8, false, 6},
                                           SizeCase{4, false, 2}, SizeCase{3, false, 1},
                                           SizeCase{2, false, 2}, SizeCase{1, false, 1}, SizeCase{1, true, 3},
                                           SizeCase{400, true, 402}, SizeCase{999, true, 1000},
                                           SizeCase{1000, true, 1000}, SizeCase{1000, false, 998}));

TEST_F(Navigation, CopyPutsTheShownLinesOnTheClipboard) {
    writeFile("Quote.txt", "Line one\r\n\r\n  indented\r\n");
    start();
    auto* pane = mainControl<QPlainTextEdit>("Display");
    // A known text beforehand, so that a copy which did nothing would be noticed.
    QApplication::clipboard()->setText("before");
    pane->selectAll();
    click("CopyToClipboard");
    // The blank line of the file is not among the lines shown, so it is not copied either; the
    // indent is kept, and lines end in a plain line feed.
    EXPECT_EQ(QApplication::clipboard()->text(), "Line one\n  indented\n");
    EXPECT_EQ(pane->textCursor().position(), 0);
    EXPECT_FALSE(pane->textCursor().hasSelection());
    EXPECT_TRUE(mainControl("Countdown")->isVisible()) << "Copy leaves the countdown alone";
}

TEST_F(Navigation, HintsSwitchThemselvesOffForTheRun) {
    startAt(4);
    click("NextQuote");
    // Only the hint of the command just used goes; the other buttons keep theirs until their own
    // first use.
    EXPECT_EQ(mainControl("NextQuote")->toolTip(), "");
    EXPECT_EQ(mainControl("PrevQuote")->toolTip(), "Show Previous Quote (Ctrl + P)");
    EXPECT_EQ(mainControl("NewQuote")->toolTip(), "Random Quote (Ctrl+R)");
    // From a menu item as well as from the button.
    window().findChild<QAction*>("Previous1")->trigger();
    window().findChild<QAction*>("RandomQuote1")->trigger();
    EXPECT_EQ(mainControl("PrevQuote")->toolTip(), "");
    EXPECT_EQ(mainControl("NewQuote")->toolTip(), "");
    EXPECT_EQ(mainControl("CopyToClipboard")->toolTip(), "Copy to Clipboard (Ctrl + C)");
}

TEST_F(Navigation, TheCountdownGoesAtTheFirstCommandThatCancelsIt) {
    startAt(4);
    // Back and Copy are both commands that leave the countdown running, so it has to be visible
    // still before the click on it.
    click("Back");
    click("CopyToClipboard");
    QWidget* countdown = mainControl("Countdown");
    EXPECT_TRUE(countdown->isVisible());
    QTest::mouseClick(countdown, Qt::LeftButton);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_FALSE(window().findChild<QTimer*>("Timer")->isActive());
}

TEST_F(Navigation, ClickingTheListCancelsTheCountdown) {
    startAt(4);
    auto* list = mainControl<QComboBox>("QuoteList");
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_FALSE(mainControl("Countdown")->isVisible());
    // The click opened the drop-down list, which is closed here so that no popup outlives the
    // test.
    list->hidePopup();
}

TEST_F(Navigation, TheContextMenuCancelsTheCountdownWhenItOpens) {
    startAt(4);
    // popup() returns at once, where exec() would wait for a choice and hold up the test.
    window().contextMenu()->popup(mainControl("Display")->mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(mainControl("Countdown")->isVisible());
    window().contextMenu()->hide();
}

TEST_F(Navigation, ACountdownShowsTheSecondsLeftAndClosesTheWindowAtZero) {
    // Nothing in the viewer starts the countdown; its own start is driven here.
    startAt(4);
    auto* countdown = window().findChild<ExitCountdown*>();
    ASSERT_NE(countdown, nullptr);
    auto* label = mainControl<QLabel>("Countdown");
    auto* timer = window().findChild<QTimer*>("Timer");
    // The number has room in the toolbar, in the countdown's own large font.
    countdown->start(12345);
    // The new layout takes effect only when events are handled, so the width is waited for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return label->width() >= QFontMetrics(label->font()).horizontalAdvance("12345"); }));
    timer->setInterval(10);
    countdown->start(2);
    EXPECT_EQ(label->text(), "2");
    // The count passes 2, 1 and 0 in turn: the window is still there at 1 and goes when 0 is
    // reached, with the timer stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == QString("1"); })) << label->text().toStdString();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }));
    EXPECT_EQ(label->text(), "0");
    EXPECT_FALSE(timer->isActive());
    // Closing the window asks the program to end; take that request here.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // The exit is queued before the loop starts, so exec() is sure to return.
    QCoreApplication::exec();
}

} // namespace
