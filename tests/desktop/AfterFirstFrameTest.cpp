// SPDX-License-Identifier: GPL-3.0-or-later
// Work done after the first frame: right after the first window painted, of whatever kind; once.

#include "desktop/AfterFirstFrame.h"

#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(AfterFirstFrame, RunsAfterTheFirstFrameOfTheFirstWindowAndOnce) {
    struct Case {
        const char* name;
        Qt::WindowFlags flags;
    };
    for (const Case& c : {Case{"a window without a title bar", Qt::Window | Qt::FramelessWindowHint},
                          Case{"a main window", Qt::Window}}) {
        SCOPED_TRACE(c.name);
        int given = 0;
        // The callback only counts, so one number shows both a run that never came and a second
        // run that should not have.
        vq::AfterFirstFrame icon([&] { ++given; });
        QWidget first(nullptr, c.flags);
        first.resize(200, 100);
        first.show();
        // No event has been handled since show(), so a count above 0 here would mean the work ran
        // inside show() itself.
        EXPECT_EQ(given, 0) << "showing is no frame yet";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        EXPECT_TRUE(QTest::qWaitFor([&] { return given == 1; }));

        // A second window and a repaint of the first both bring new frames; the 50 ms of event
        // handling give a wrong second run time to reach the counter.
        QDialog box;
        box.show();
        first.update();
        QTest::qWait(50);
        EXPECT_EQ(given, 1);
    }
}

TEST(AfterFirstFrame, RunsAfterAFailureBoxShownBeforeTheProgramsWindow) {
    int given = 0;
    vq::AfterFirstFrame icon([&] { ++given; });
    QWidget popup(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QDialog box; // a failure box, shown while the popup is being made
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(QTest::qWaitFor([&] { return given == 1; }));
    // The work has already run for the box, so the popup's own first frame must leave the count at
    // 1.
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QTest::qWait(50);
    EXPECT_EQ(given, 1);
}

} // namespace
