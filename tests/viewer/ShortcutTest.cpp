// Keys of the main menu and the pop-up menu: each press runs its command once, wherever the focus
// is in the main window, and the pop-up keys work in another window that takes them on.

#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// What one press of a key must have done, compared with the state before it.
struct KeyCase {
    const char* name;
    QKeySequence key;
    bool cancelsCountdown; // through the pop-up item, or through the command itself
    std::function<void(TQuoteForm&)> check;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Shortcuts : public ViewerTest, public ::testing::WithParamInterface<std::tuple<KeyCase, const char*>> {
  protected:
    TQuoteForm& startAtFive() {
        writeFile("Quote.txt", tenQuotes());
        TQuoteForm& f = start();
        f.History = vq::QuoteHistory();
        f.QuoteNo = 5;
        f.NewQuoteProc();
        f.History.push(4); // so Back has somewhere to go: 5, 4
        return f;
    }
};

void press(QWidget* target, const QKeySequence& key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

TEST_P(Shortcuts, EveryPressRunsItsCommandOnce) {
    const auto& [c, focusName] = GetParam();
    TQuoteForm& f = startAtFive();
    QWidget* focus = std::string(focusName) == "Display" ? static_cast<QWidget*>(f.Display) : f.QuoteList;
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    press(focus, c.key);
    c.check(f);
    EXPECT_EQ(f.Countdown->isVisible(), !c.cancelsCountdown);
    EXPECT_TRUE(failures->shown().empty());
}

const KeyCase keyCases[] = {
    {"Next", QKeySequence("Ctrl+N"), true, [](TQuoteForm& f) { EXPECT_EQ(f.QuoteNo, 6); }},
    {"Previous", QKeySequence("Ctrl+P"), true, [](TQuoteForm& f) { EXPECT_EQ(f.QuoteNo, 4); }},
    {"Back", QKeySequence("Ctrl+L"), true,
     [](TQuoteForm& f) {
         EXPECT_EQ(f.QuoteNo, 5);
         EXPECT_EQ(f.History.size(), 1u);
     }},
    {"Random", QKeySequence("Ctrl+R"), true, [](TQuoteForm& f) { EXPECT_EQ(f.History.size(), 3u); }},
    {"Larger", QKeySequence("Ctrl+I"), true, [](TQuoteForm& f) { EXPECT_EQ(f.TextSize, 10); }},
    {"Smaller", QKeySequence("Ctrl+D"), true, [](TQuoteForm& f) { EXPECT_EQ(f.TextSize, 6); }},
    {"Copy", QKeySequence("Ctrl+C"), true,
     [](TQuoteForm& f) {
         EXPECT_EQ(QApplication::clipboard()->text(), "Quote 5\n");
         EXPECT_FALSE(f.Display->textCursor().hasSelection());
     }},
    {"Exit", QKeySequence("Ctrl+X"), true, [](TQuoteForm& f) { EXPECT_FALSE(f.isVisible()); }},
    {"Help", QKeySequence(Qt::Key_F1), false,
     [](TQuoteForm& f) {
         ASSERT_NE(f.helpWindow(), nullptr);
         EXPECT_TRUE(f.helpWindow()->isVisible());
     }},
};

INSTANTIATE_TEST_SUITE_P(Keys, Shortcuts,
                         ::testing::Combine(::testing::ValuesIn(keyCases),
                                            ::testing::Values("Display", "QuoteList")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::get<1>(info.param);
                         });

TEST_F(ViewerTest, OpenByKeyAsksOnceForAFile) {
    writeFile("Quote.txt", tenQuotes());
    TQuoteForm& f = start();
    int asked = 0;
    f.setOpenFileDialog([&](QWidget*, const QString&, const QString&) {
        ++asked;
        return QString();
    });
    f.Display->setFocus();
    press(f.Display, QKeySequence("Ctrl+O"));
    EXPECT_EQ(asked, 1);
}

TEST_F(ViewerTest, TheMenuItemOfASharedKeyLeavesTheCountdownAlone) {
    // The key press counts as the pop-up item's, which cancels the countdown first; the main menu's
    // item of the same command does not.
    writeFile("Quote.txt", tenQuotes());
    TQuoteForm& f = start();
    f.NewQuoteClick();
    f.Countdown->show();
    QAction* back = f.findChild<QAction*>("Back1");
    ASSERT_NE(back, nullptr);
    back->trigger();
    EXPECT_EQ(f.History.size(), 1u);
    EXPECT_TRUE(f.Countdown->isVisible());
}

TEST_F(ViewerTest, PopUpKeysWorkInAnotherWindowThatTakesThemOn) {
    writeFile("Quote.txt", tenQuotes());
    TQuoteForm& f = start();
    f.QuoteNo = 2;
    f.NewQuoteProc();

    QWidget other;
    auto* edit = new QLineEdit(&other);
    (new QVBoxLayout(&other))->addWidget(edit);
    other.addActions(f.popupActions());
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    edit->setFocus();

    press(edit, QKeySequence("Ctrl+N"));
    EXPECT_EQ(f.QuoteNo, 3);
    press(edit, QKeySequence("Ctrl+L"));
    EXPECT_EQ(f.QuoteNo, 2);
    EXPECT_FALSE(f.Countdown->isVisible());
    press(edit, QKeySequence("Ctrl+I"));
    EXPECT_EQ(f.TextSize, 8) << "a main-menu key belongs to the main window only";
}

TEST_F(ViewerTest, HelpShowsTheDocumentAndExitClosesIt) {
    writeFile("Quote.txt", tenQuotes());
    TQuoteForm& f = start();
    f.HelpFile = QString::fromStdString(writeFile("VEKQuote.html", "<h1>How to use the viewer</h1>"));
    f.Help2Click();
    ASSERT_NE(f.helpWindow(), nullptr);
    EXPECT_TRUE(f.helpWindow()->isVisible());
    EXPECT_TRUE(f.helpWindow()->browser()->toPlainText().contains("How to use the viewer"));

    f.QuitClick();
    EXPECT_FALSE(f.helpWindow()->isVisible());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ViewerTest, AMissingHelpDocumentIsSaidInTheHelpWindow) {
    writeFile("Quote.txt", tenQuotes());
    TQuoteForm& f = start();
    f.HelpFile = "NoSuchHelp.html";
    f.Help2Click();
    ASSERT_NE(f.helpWindow(), nullptr);
    EXPECT_TRUE(f.helpWindow()->browser()->toPlainText().contains("not found"));
    EXPECT_TRUE(failures->shown().empty());
}

} // namespace
