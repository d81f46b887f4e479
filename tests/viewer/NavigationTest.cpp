// Moving between quotes: random, next, previous, back through the history, the list, the text size
// and the clipboard, driven through the window's own buttons and list.

#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "SpeedButton.h"
#include "SpinButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

QString quoteText(int q) {
    return QString("Quote %1\n").arg(q);
}

class Navigation : public ViewerTest {
  protected:
    TQuoteForm& startAt(int q) {
        writeFile("Quote.txt", tenQuotes());
        TQuoteForm& f = start();
        // Start from a known quote with a one-entry history, as after start-up.
        f.History = vq::QuoteHistory();
        f.QuoteNo = q;
        f.NewQuoteProc();
        return f;
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(Navigation, RandomRandomBackBackReturnsToTheStart) {
    TQuoteForm& f = startAt(3);
    f.Random.seed(7);
    click(f.NewQuote);
    const int first = f.QuoteNo;
    click(f.NewQuote);
    const int second = f.QuoteNo;
    EXPECT_EQ(shown(), quoteText(second));
    EXPECT_EQ(f.History.size(), 3u);

    click(f.Back);
    EXPECT_EQ(f.QuoteNo, first);
    EXPECT_EQ(shown(), quoteText(first));
    click(f.Back);
    EXPECT_EQ(f.QuoteNo, 3);
    EXPECT_EQ(shown(), quoteText(3));
    EXPECT_EQ(f.History.size(), 1u);
    click(f.Back);
    EXPECT_EQ(f.QuoteNo, 3) << "a third Back does nothing";
    EXPECT_EQ(f.History.size(), 1u);
}

TEST_F(Navigation, NextThenBackShowsTheQuoteBeforeNext) {
    TQuoteForm& f = startAt(5);
    click(f.NextQuote);
    EXPECT_EQ(f.QuoteNo, 6);
    EXPECT_EQ(f.CurrentQuote->text(), "7");
    EXPECT_EQ(shown(), quoteText(6));
    click(f.Back);
    EXPECT_EQ(f.QuoteNo, 5);
    EXPECT_EQ(shown(), quoteText(5));
    EXPECT_EQ(f.History.size(), 1u);
}

TEST_F(Navigation, PreviousStopsAtTheFirstAndNextAtTheLast) {
    TQuoteForm& f = startAt(1);
    EXPECT_TRUE(f.PrevQuote->isEnabled());
    click(f.PrevQuote);
    EXPECT_EQ(f.QuoteNo, 0);
    EXPECT_FALSE(f.PrevQuote->isEnabled());
    EXPECT_TRUE(f.NextQuote->isEnabled());
    f.PrevQuoteClick(); // the menu item stays enabled; it does nothing here
    EXPECT_EQ(f.QuoteNo, 0);
    EXPECT_EQ(f.History.size(), 2u);

    f.QuoteNo = 8;
    f.NewQuoteProc();
    click(f.NextQuote);
    EXPECT_EQ(f.QuoteNo, 9);
    EXPECT_FALSE(f.NextQuote->isEnabled());
    EXPECT_TRUE(f.PrevQuote->isEnabled());
    const auto entries = f.History.size();
    f.NextQuoteClick();
    EXPECT_EQ(f.QuoteNo, 9);
    EXPECT_EQ(f.History.size(), entries);
}

TEST_F(Navigation, BackAfterOpeningAnotherFileCanNameAQuoteItLacks) {
    TQuoteForm& f = startAt(7);
    const std::string other = writeFile("Two.txt", "First\r\n\r\n\r\nSecond\r\n");
    f.setOpenFileDialog(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(other); });
    click(f.NewFile);
    ASSERT_EQ(f.QuoteCount, 2);
    click(f.Back);
    EXPECT_EQ(f.QuoteNo, 7);
    EXPECT_EQ(f.CurrentQuote->text(), "8");
    EXPECT_EQ(shown(), "") << "quote 7 of the earlier file has no lines here";

    f.QuoteNo = 2; // the closing entry of the table: still nothing to show
    f.NewQuoteProc();
    EXPECT_EQ(shown(), "");
}

TEST_F(Navigation, AnEmptyFileShowsNothingAsQuoteOne) {
    writeFile("Quote.txt", "");
    TQuoteForm& f = start();
    EXPECT_EQ(f.QuoteCount, 0);
    EXPECT_EQ(f.QuoteNo, 0);
    EXPECT_EQ(f.CurrentQuote->text(), "1");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(f.TotalQuotes->text(), "   Total Quotes 0  ");
    EXPECT_FALSE(f.PrevQuote->isEnabled());
    EXPECT_TRUE(f.NextQuote->isEnabled());
    click(f.NextQuote);
    EXPECT_EQ(f.QuoteNo, 0);
    click(f.NewQuote);
    EXPECT_EQ(f.QuoteNo, 0);
    EXPECT_EQ(shown(), "");
}

TEST_F(Navigation, ChoosingANameShowsItsQuoteAndClearsTheList) {
    TQuoteForm& f = startAt(0);
    const int row = f.QuoteList->findText("Quote 6 [6]");
    ASSERT_GE(row, 0);
    f.QuoteList->setCurrentIndex(row);
    emit f.QuoteList->activated(row);
    EXPECT_EQ(f.QuoteNo, 6);
    EXPECT_EQ(shown(), quoteText(6));
    EXPECT_EQ(f.QuoteList->currentIndex(), -1);
    EXPECT_FALSE(f.Countdown->isVisible());

    // Keyboard choice in the closed list goes the same way.
    f.QuoteList->setFocus();
    QTest::keyClick(f.QuoteList, Qt::Key_Down);
    EXPECT_EQ(f.QuoteNo, 0) << "the first name in the list is Quote 0";
    EXPECT_EQ(f.QuoteList->currentIndex(), -1);
}

TEST_F(Navigation, ANameWithoutANumberChangesNothing) {
    TQuoteForm& f = startAt(4);
    auto* model = f.QuoteList->model();
    model->insertRow(0);
    model->setData(model->index(0, 0), "No number here");
    f.QuoteList->setCurrentIndex(0);
    emit f.QuoteList->activated(0);
    EXPECT_EQ(f.QuoteNo, 4);
    EXPECT_EQ(shown(), quoteText(4));
    EXPECT_EQ(f.History.size(), 1u);
    EXPECT_TRUE(failures->shown().empty());
}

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
    writeSettings("[quotefile]\r\nFontSize=" + std::to_string(GetParam().start) + "\r\n");
    TQuoteForm& f = start();
    const QPoint part = GetParam().larger ? QPoint(3, 3) : QPoint(16, 16);
    QTest::mouseClick(f.SpinFontSize, Qt::LeftButton, {}, part);
    EXPECT_EQ(f.Display->font().pointSize(), GetParam().expected);
    EXPECT_EQ(f.TextSize, GetParam().expected);
    EXPECT_EQ(f.SpinFontSize->toolTip(), "") << "the hint goes after the first use";
    f.NewQuoteClick();
    EXPECT_EQ(f.Display->font().pointSize(), GetParam().expected) << "kept for the next quote";
}

INSTANTIATE_TEST_SUITE_P(Bounds, TextSize,
                         ::testing::Values(SizeCase{8, true, 10}, SizeCase{8, false, 6},
                                           SizeCase{4, false, 2}, SizeCase{3, false, 1},
                                           SizeCase{2, false, 2}, SizeCase{1, false, 1}, SizeCase{1, true, 3},
                                           SizeCase{400, true, 402}));

TEST_F(Navigation, CopyPutsTheShownLinesOnTheClipboard) {
    writeFile("Quote.txt", "Line one\r\n\r\n  indented\r\n");
    TQuoteForm& f = start();
    QApplication::clipboard()->setText("before");
    f.Display->selectAll();
    QTest::mouseClick(f.CopyToClipboard, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Line one\n  indented\n");
    EXPECT_EQ(f.Display->textCursor().position(), 0);
    EXPECT_FALSE(f.Display->textCursor().hasSelection());
    EXPECT_TRUE(f.Countdown->isVisible()) << "Copy leaves the countdown alone";
}

TEST_F(Navigation, HintsSwitchThemselvesOffForTheRun) {
    TQuoteForm& f = startAt(4);
    f.NextQuoteClick();
    EXPECT_EQ(f.NextQuote->toolTip(), "");
    EXPECT_EQ(f.PrevQuote->toolTip(), "Show Previous Quote (Ctrl + P)");
    EXPECT_EQ(f.NewQuote->toolTip(), "Random Quote (Ctrl+R)");
    f.PrevQuoteClick();
    f.NewQuoteClick();
    EXPECT_EQ(f.PrevQuote->toolTip(), "");
    EXPECT_EQ(f.NewQuote->toolTip(), "");
    EXPECT_EQ(f.CopyToClipboard->toolTip(), "Copy to Clipboard (Ctrl + C)");
}

TEST_F(Navigation, TheCountdownGoesAtTheFirstCommandThatCancelsIt) {
    TQuoteForm& f = startAt(4);
    f.BackClick();
    f.CopyToClipboardClick();
    EXPECT_TRUE(f.Countdown->isVisible());
    QTest::mouseClick(f.Countdown, Qt::LeftButton);
    EXPECT_FALSE(f.Countdown->isVisible());
    EXPECT_FALSE(f.Timer->isActive());
}

TEST_F(Navigation, ClickingTheListOrOpeningThePopUpMenuCancelsTheCountdown) {
    TQuoteForm& f = startAt(4);
    QTest::mouseClick(f.QuoteList, Qt::LeftButton);
    EXPECT_FALSE(f.Countdown->isVisible());
    f.QuoteList->hidePopup();
}

TEST_F(Navigation, ThePopUpMenuCancelsTheCountdownWhenItOpens) {
    TQuoteForm& f = startAt(4);
    f.PopupMenu->popup(f.Display->mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(f.Countdown->isVisible());
    f.PopupMenu->hide();
}

TEST_F(Navigation, ACountdownTickShowsTheSecondsAndClosesAtZero) {
    TQuoteForm& f = startAt(4);
    f.CountdownValue = 2;
    f.TimerTimer();
    EXPECT_EQ(f.Countdown->text(), "1");
    EXPECT_TRUE(f.isVisible());
    f.TimerTimer();
    EXPECT_EQ(f.Countdown->text(), "0");
    EXPECT_FALSE(f.isVisible());
}

} // namespace
