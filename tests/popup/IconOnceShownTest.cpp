// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's icon: after the first frame of its window without a title bar, or as a window with
// a title bar shows first; once either way.

#include "popup/IconOnceShown.h"

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(IconOnceShown, ComesAfterTheFirstFrameOfAWindowWithoutATitleBarAndOnce) {
    int given = 0;
    vq::IconOnceShown icon([&] { ++given; });
    QWidget popup(nullptr, Qt::Window | Qt::FramelessWindowHint);
    popup.resize(200, 100);
    popup.show();
    EXPECT_EQ(given, 0) << "showing is no frame yet";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    EXPECT_TRUE(QTest::qWaitFor([&] { return given == 1; }));

    QDialog box;
    box.show();
    popup.update();
    QTest::qWait(50);
    EXPECT_EQ(given, 1);
}

TEST(IconOnceShown, ComesAsAWindowWithATitleBarShowsFirst) {
    int given = 0;
    vq::IconOnceShown icon([&] { ++given; });
    QWidget popup(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QDialog box; // a failure box, shown while the popup is being made
    box.show();
    EXPECT_EQ(given, 1) << "the title bar has the icon from the start";
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QTest::qWait(50);
    EXPECT_EQ(given, 1);
}

} // namespace
