// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the main menu and the context menu: each press runs its command once, wherever the focus
// is in the main window, and the context menu's keys work in another window that takes them on.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "widgets/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <optional>

namespace {

using vq::MainWindow;
using vq::ViewerWindows;

// What one press of a key must have done, compared with the state before it.
struct KeyCase {
    const char* name;
    QKeySequence key;
    bool cancelsCountdown;            // through the context item, or through the command itself
    std::optional<int> historyGrowth; // entries the press adds to the history (Back takes one)
    std::function<void(ViewerWindows&)> check;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Shortcuts : public ViewerTest, public ::testing::WithParamInterface<std::tuple<KeyCase, const char*>> {
  protected:
    // Quote 5 on show, with quote 4 before it on the history for Back to go to.
    void startAtFive() {
        writeFile("Quote.txt", tenQuotes());
        start();
        book().setCurrent(4);
        book().setCurrent(5);
    }
};

void press(QWidget* target, const QKeySequence& key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

TEST_P(Shortcuts, EveryPressRunsItsCommandOnce) {
    const auto& [c, focusName] = GetParam();
    startAtFive();
    QWidget* focus = mainControl(focusName);
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    const std::size_t entries = book().history().size();
    press(focus, c.key);
    c.check(viewer());
    if (c.historyGrowth) {
        EXPECT_EQ(static_cast<int>(book().history().size()), static_cast<int>(entries) + *c.historyGrowth);
    }
    EXPECT_EQ(mainControl("Countdown")->isVisible(), !c.cancelsCountdown);
    EXPECT_TRUE(failures->shown().empty());
}

QPlainTextEdit& pane(ViewerWindows& v) {
    return *v.mainWindow().findChild<QPlainTextEdit*>("Display");
}

const KeyCase keyCases[] = {
    {"Next", QKeySequence("Ctrl+N"), true, 1, [](ViewerWindows& v) { EXPECT_EQ(v.book().current(), 6); }},
    {"Previous", QKeySequence("Ctrl+P"), true, 1, [](ViewerWindows& v) { EXPECT_EQ(v.book().current(), 4); }},
    {"Back", QKeySequence("Ctrl+L"), true, -1, [](ViewerWindows& v) { EXPECT_EQ(v.book().current(), 4); }},
    {"Random", QKeySequence("Ctrl+R"), true, 1, [](ViewerWindows&) {}},
    {"Larger", QKeySequence("Ctrl+I"), true, 0,
     [](ViewerWindows& v) { EXPECT_EQ(v.settings().textSize(), 10); }},
    {"Smaller", QKeySequence("Ctrl+D"), true, 0,
     [](ViewerWindows& v) { EXPECT_EQ(v.settings().textSize(), 6); }},
    {"Copy", QKeySequence("Ctrl+C"), true, 0,
     [](ViewerWindows& v) {
         EXPECT_EQ(QApplication::clipboard()->text(), "Quote 5\n");
         EXPECT_FALSE(pane(v).textCursor().hasSelection());
     }},
    {"Exit", QKeySequence("Ctrl+X"), true, std::nullopt,
     [](ViewerWindows& v) { EXPECT_FALSE(v.mainWindow().isVisible()); }},
    {"Help", QKeySequence(Qt::Key_F1), false, 0,
     [](ViewerWindows& v) {
         ASSERT_NE(v.helpWindow(), nullptr);
         EXPECT_TRUE(v.helpWindow()->isVisible());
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
    start();
    int asked = 0;
    window().setOpenFileDialog([&](QWidget*, const QString&, const QString&) {
        ++asked;
        return QString();
    });
    QWidget* pane = mainControl("Display");
    pane->setFocus();
    press(pane, QKeySequence("Ctrl+O"));
    EXPECT_EQ(asked, 1);
}

TEST_F(ViewerTest, TheMenuItemOfASharedKeyLeavesTheCountdownAlone) {
    // The key press counts as the context item's, which cancels the countdown first; the main menu's
    // item of the same command does not.
    writeFile("Quote.txt", tenQuotes());
    start();
    book().pickRandom();
    QWidget* countdown = mainControl("Countdown");
    countdown->show();
    QAction* back = window().findChild<QAction*>("Back1");
    ASSERT_NE(back, nullptr);
    back->trigger();
    EXPECT_EQ(book().history().size(), 1u);
    EXPECT_TRUE(countdown->isVisible());
}

TEST_F(ViewerTest, KeysWorkWhileTheKeyboardWorksTheMenuBar) {
    // There the main menu's items hold the keys they share with the context menu: Copy leaves the
    // countdown alone, as its item does; Exit's key, which only the context menu holds, still works.
    writeFile("Quote.txt", tenQuotes());
    start();
    book().setCurrent(5);
    QWidget* countdown = mainControl("Countdown");
    countdown->show();
    QMenuBar* bar = window().menuBar();
    bar->setFocus();
    ASSERT_TRUE(bar->hasFocus());

    press(bar, QKeySequence("Ctrl+C"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Quote 5\n");
    EXPECT_TRUE(countdown->isVisible());
    press(bar, QKeySequence("Ctrl+N"));
    EXPECT_EQ(book().current(), 6);
    EXPECT_FALSE(countdown->isVisible());
    press(bar, QKeySequence("Ctrl+X"));
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(ViewerTest, ContextMenuKeysWorkInAnotherWindowThatTakesThemOn) {
    writeFile("Quote.txt", tenQuotes());
    start();
    book().setCurrent(2);

    QWidget other;
    auto* edit = new QLineEdit(&other);
    (new QVBoxLayout(&other))->addWidget(edit);
    other.addActions(window().contextMenu()->actions());
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    edit->setFocus();

    press(edit, QKeySequence("Ctrl+N"));
    EXPECT_EQ(book().current(), 3);
    press(edit, QKeySequence("Ctrl+L"));
    EXPECT_EQ(book().current(), 2);
    EXPECT_FALSE(mainControl("Countdown")->isVisible());
    press(edit, QKeySequence("Ctrl+I"));
    EXPECT_EQ(viewer().settings().textSize(), 8) << "a main-menu key belongs to the main window only";
}

TEST_F(ViewerTest, HelpShowsTheDocumentAndExitClosesIt) {
    writeFile("Quote.txt", tenQuotes());
    start();
    MainWindow& f = window();
    viewer().setHelpDocument(
        QString::fromStdString(writeFile("VEKQuote.html", "<h1>How to use the viewer</h1>")));
    f.findChild<QAction*>("Help2")->trigger();
    vq::HelpWindow* help = viewer().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->browser()->toPlainText().contains("How to use the viewer"));

    f.findChild<QAction*>("Exit1")->trigger();
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ViewerTest, AMissingHelpDocumentIsSaidInTheHelpWindow) {
    writeFile("Quote.txt", tenQuotes());
    start();
    viewer().setHelpDocument("NoSuchHelp.html");
    window().findChild<QAction*>("Help2")->trigger();
    ASSERT_NE(viewer().helpWindow(), nullptr);
    EXPECT_TRUE(viewer().helpWindow()->browser()->toPlainText().contains("not found"));
    EXPECT_TRUE(failures->shown().empty());
}

} // namespace
