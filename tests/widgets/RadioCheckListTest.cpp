// SPDX-License-Identifier: GPL-3.0-or-later
// The radio check list keeps every item whole, whatever the font.

#include "widgets/RadioCheckList.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(RadioCheckList, RowsAreNeverLowerThanTheirTextAndItsExtentHoldsEveryItem) {
    vq::RadioCheckList list;
    const QString longest = QStringLiteral("%% (A Line Containing %% Other Double Blanks to be removed)");
    list.setItems({QStringLiteral("New Line"), longest});
    // A lower bound, not a fixed height: if the font is 17 pixels high, the row becomes 17, not
    // 13.
    list.setItemHeight(13);
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), std::max(13, list.fontMetrics().height()));

    // The font changes after the item height was set, so the rows must follow the new font. The
    // extent covers both rows, and its width must exceed that of the bare text.
    QFont large = list.font();
    large.setPixelSize(30);
    list.setFont(large);
    const QFontMetrics metrics(large);
    EXPECT_GE(list.visualItemRect(list.item(1)).height(), metrics.height()) << "a letter would be cut";
    const QSize extent = list.itemsExtent();
    EXPECT_GE(extent.height(), 2 * metrics.height());
    EXPECT_GT(extent.width(), metrics.horizontalAdvance(longest));
}

} // namespace
