// SPDX-License-Identifier: GPL-3.0-or-later
// The diagonal spin button: which half a press hits, the repeat while it is held, and what a screen
// reader makes of it.

#include "widgets/SpinButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Part = vq::SpinButton::Part;

TEST(SpinButton, TheDiagonalFromLowerLeftToUpperRightSplitsTheHalves) {
    const QSizeF size(20, 20);
    // In a 20 by 20 button the diagonal is where x + y = 20. {18, 1} adds up to 19 and is Top,
    // {19, 2} to 21 and is Bottom. The right edge is outside: x = 20 gives None.
    const std::vector<std::pair<QPointF, Part>> cases{
        {{1, 1}, Part::Top},      {{18, 1}, Part::Top},     {{1, 18}, Part::Top},    {{9, 9}, Part::Top},
        {{11, 11}, Part::Bottom}, {{19, 19}, Part::Bottom}, {{19, 2}, Part::Bottom}, {{3, 19}, Part::Bottom},
        {{-1, 5}, Part::None},    {{20, 5}, Part::None}};
    for (const auto& [point, part] : cases)
        EXPECT_EQ(vq::SpinButton::partAt(point, size), part) << point.x() << "," << point.y();
}

TEST(SpinButton, APressFiresAtOnceThenRepeatsWhileHeld) {
    vq::SpinButton button;
    button.resize(20, 20);
    int top = 0, bottom = 0;
    std::vector<qint64> fired; // ms since the press
    QElapsedTimer clock;
    QObject::connect(&button, &vq::SpinButton::increaseRequested, [&] {
        ++top;
        fired.push_back(clock.elapsed());
    });
    QObject::connect(&button, &vq::SpinButton::decreaseRequested, [&] { ++bottom; });

    // Started ahead of the press, because the first signal arrives during the press and its
    // handler reads the clock.
    clock.start();
    // 4 + 4 is below 20, so this lands in the top half.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(top, 1) << "fires at once";
    // Has to be an ASSERT: the checks below read fired[3], which exists only after four signals.
    // The 5000 ms are a limit, not a delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return top >= 4; }, 5000));
    // A busy machine may fire a timer late, never early.
    EXPECT_GE(fired[1] - fired[0], 399) << "the first repeat waits 400 ms";
    // The bounds lie one below the interval because the clock gives whole milliseconds.
    EXPECT_GE(fired[2] - fired[1], 99) << "then one every 100 ms";
    EXPECT_GE(fired[3] - fired[2], 99);
    // Taking the smaller gap lets one late timer pass: 350 and 100 give 100, while 400 and 400
    // would fail.
    EXPECT_LT(std::min(fired[2] - fired[1], fired[3] - fired[2]), 300) << "not the first delay again";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(4, 4));
    const int released = top;
    // Three repeat intervals long, so a timer still running after the release would show up in the
    // count.
    QTest::qWait(300);
    EXPECT_EQ(top, released) << "the repeat ends with the press";
    EXPECT_EQ(bottom, 0);

    // 16 + 16 is above 20, the bottom half; the top count must not move.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(top, released);
}

TEST(Accessibility, SpinButtonIsASpinButtonWhoseActionsRunItsTwoCommands) {
    vq::SpinButton spin;
    spin.setAccessibleName("Font Size Changer");
    QSignalSpy larger(&spin, &vq::SpinButton::increaseRequested);
    QSignalSpy smaller(&spin, &vq::SpinButton::decreaseRequested);

    // The interface belongs to Qt's accessibility cache, so the test does not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&spin);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Name), "Font Size Changer");
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The lists are compared in order, so increase has to come before decrease.
    EXPECT_EQ(actions->actionNames(), QStringList({QAccessibleActionInterface::increaseAction(),
                                                   QAccessibleActionInterface::decreaseAction()}));

    // Runs the commands without a mouse event; two increases and one decrease give different
    // counts, so swapped actions would be noticed.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(larger.count(), 2);
    EXPECT_EQ(smaller.count(), 1);
}

} // namespace
