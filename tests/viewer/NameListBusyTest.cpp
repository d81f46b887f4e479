// SPDX-License-Identifier: GPL-3.0-or-later
// The name list of a big book whose names are still being sorted: busy to the eye and to a screen
// reader, and whatever needs the names waits for them.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "viewer/SearchDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {

using vq::QuoteBook;

// Quotes named in the reverse of their order: "Name 2999" first.
std::string reversedNames(int count) {
    std::string bytes;
    for (int q = count - 1; q >= 0; --q)
        bytes += "Name " + std::to_string(q) + "\r\n\r\n\r\n";
    return bytes;
}

class NameListBusyTest : public ViewerTest {
  protected:
    // The viewer on a small file, then `quotes` opened as a big book would be.
    void openAsBigBook(int quotes) {
        writeFile("Quote.txt", "Small\r\n");
        start();
        ASSERT_TRUE(list()->hasFocus());
        book().setNamesSortedAsideFrom(0);
        book().open(writeFile("Big.txt", reversedNames(quotes)));
    }
    QComboBox* list() const { return mainControl<QComboBox>("QuoteList"); }
};

TEST_F(NameListBusyTest, TheListIsBusyUntilTheNamesAreSortedThenWhole) {
    openAsBigBook(3000);
    QSignalSpy ready(&book(), &QuoteBook::namesReady);
    EXPECT_TRUE(shown().startsWith("Name ")) << "the first quote does not wait for the names";
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(list()->placeholderText(), "Sorting the names…");
    EXPECT_EQ(list()->accessibleDescription(), "Sorting the names…");
    EXPECT_EQ(list()->cursor().shape(), Qt::BusyCursor);
    // As a screen reader finds it.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(spoken, nullptr);
    EXPECT_TRUE(spoken->state().disabled);
    EXPECT_EQ(spoken->text(QAccessible::Description), "Sorting the names…");

    ASSERT_TRUE(ready.wait(10000));
    EXPECT_FALSE(spoken->state().disabled);
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(list()->count(), 3000);
    EXPECT_EQ(list()->itemText(0), "Name 0 [2999]");
    EXPECT_EQ(list()->currentIndex(), -1) << "no name picked by the list itself";
    EXPECT_TRUE(list()->placeholderText().isEmpty());
    EXPECT_TRUE(list()->accessibleDescription().isEmpty());
    EXPECT_NE(list()->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(list()->hasFocus()) << "the list has the focus back that it gave up";
}

TEST_F(NameListBusyTest, ASearchBeforeTheNamesAreSortedListsItsFindsInListOrder) {
    openAsBigBook(3000);
    vq::SearchDialog& search = viewer().searchDialog();
    search.findQuote();
    auto* box = control<QLineEdit>(search, "SQSearch");
    box->setText("Name 29");
    QTest::keyClick(box, Qt::Key_Return);
    const QAbstractItemModel* found = control<QListView>(search, "MatchingQuotes")->model();
    ASSERT_EQ(found->rowCount(), 111); // Name 29, Name 290 to 299, Name 2900 to 2999
    EXPECT_EQ(found->index(0, 0).data().toString(), "Name 29 [2970]");
    EXPECT_EQ(found->index(1, 0).data().toString(), "Name 290 [2709]");
    EXPECT_TRUE(list()->isEnabled()) << "the names the search waited for are the list's too";
    EXPECT_EQ(list()->count(), 3000);
}

TEST_F(NameListBusyTest, ClosingWhileTheNamesAreSortedEndsTheRunAndKeepsTheBook) {
    openAsBigBook(300000);
    EXPECT_FALSE(list()->isEnabled());
    window().close();
    stop();
    EXPECT_NE(settingsText().find("filename=" + home->file("Big.txt") + "\r\n"), std::string::npos);
}

} // namespace
