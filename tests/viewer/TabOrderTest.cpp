// SPDX-License-Identifier: GPL-3.0-or-later
// Tab in every window of the viewer: it visits each control that takes the focus, in the order
// laid down, and round again; and the quote pane shows when it has the focus.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "viewer/AboutBox.h"
#include "viewer/FavouritesDialog.h"
#include "viewer/SearchDialog.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// The names of the controls that have the focus after each Tab, starting in `first`.
std::vector<std::string> tabRound(QWidget& window, const char* first, std::size_t presses) {
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    control(window, first)->setFocus(Qt::TabFocusReason);
    // The starting control is the first entry, so the result holds one name more than there are
    // presses: 2 presses give 3 names.
    std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 0; i < presses; ++i) {
        // Each key goes to the control that has the focus now, not to `first`, so every press
        // carries on from where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return visited;
}

using Order = std::vector<std::string>;

TEST_F(ViewerTest, TabInTheMainWindowGoesBetweenTheListAndAVisiblyFocusedPane) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    EXPECT_EQ(tabRound(window(), "QuoteList", 2), (Order{"QuoteList", "Display", "QuoteList"}));

    auto* pane = mainControl<QPlainTextEdit>("Display");
    // Every call renders the viewport afresh and reads a pixel just inside its top left corner, so
    // the same lambda serves before and after the focus moves.
    const auto edgeOfPane = [pane] { return pane->viewport()->grab().toImage().pixelColor(1, 1); };
    // The round above ended in QuoteList, so the pane is without the focus here and the next Tab
    // enters it.
    const QColor unfocused = edgeOfPane();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(pane->hasFocus());
    EXPECT_EQ(edgeOfPane(), pane->palette().color(QPalette::Highlight));
    // Without this comparison the test would also pass if the edge had the highlight colour all
    // the time.
    EXPECT_NE(edgeOfPane(), unfocused);
}

TEST_F(ViewerTest, TabInTheSearchDialogGoesFromTheResultsToTheTextAndFind) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    vq::SearchDialog& search = viewer().searchDialog();
    search.findQuote();
    EXPECT_EQ(tabRound(search, "MatchingQuotes", 3),
              (Order{"MatchingQuotes", "SQSearch", "SQFind", "MatchingQuotes"}));
}

TEST_F(ViewerTest, TabInTheFavouritesDialogLeavesTheTextForOKAndCancel) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    vq::FavouritesDialog& dialog = viewer().favouritesDialog();
    Order visited;
    // exec() blocks until the dialog closes, so the round is queued beforehand and runs inside the
    // dialog's own event loop; reject() then lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
        visited = tabRound(dialog, "AddMemo", 3);
        dialog.reject();
    });
    // A fallback that closes the dialog after five seconds should it still be open, so that exec()
    // does not wait for ever.
    QTimer::singleShot(5000, &dialog, [&] { dialog.reject(); });
    dialog.exec();
    EXPECT_EQ(visited, (Order{"AddMemo", "AddOK", "AddCancel", "AddMemo"}));
}

TEST_F(ViewerTest, TabInTheAboutBoxReachesBothLinksAndTheInformation) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    vq::AboutBox& about = viewer().aboutBox();
    about.show();
    EXPECT_EQ(tabRound(about, "WebSiteLink", 3),
              (Order{"WebSiteLink", "EmailLink", "ProgramInfo", "WebSiteLink"}));
    // Three presses lead back to WebSiteLink, so it is the one highlighted, while EmailLink, which
    // had the focus on the way, must have gone back to the plain window colour.
    EXPECT_EQ(control(about, "WebSiteLink")->backgroundRole(), QPalette::Highlight) << "no focus is seen";
    EXPECT_EQ(control(about, "EmailLink")->backgroundRole(), QPalette::Window);
}

} // namespace
