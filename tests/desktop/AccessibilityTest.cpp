// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Accessibility.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks how widgets present themselves to assistive tools: roles are set on live widgets and read
// back through Qt's accessible interface, while names are derived from hint strings alone, with no
// widget needed.
TEST(Accessibility, AGivenRoleOverridesWhatThePlainWidgetWouldSay) {
    QWidget window;
    window.setWindowTitle("VEK Quote Display");
    QWidget text(&window);
    text.setAccessibleName("A stitch in time saves nine.");
    QWidget plain(&window);
    vq::setAccessibleRole(&window, QAccessible::Window);
    vq::setAccessibleRole(&text, QAccessible::StaticText);

    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    // Setting a role must not cost the widget its name, which still comes from the window title
    // here.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), "VEK Quote Display");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&text)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&text)->text(QAccessible::Name),
              "A stitch in time saves nine.");
    // No role was set on this one, so Qt's default stays: the parent window's role does not spread
    // to its children.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Client);
}

TEST(Accessibility, APictureButtonIsNamedByItsHintWithoutTheShortcut) {
    // The space before the bracket goes too, and the spacing around the plus does not matter.
    EXPECT_EQ(vq::accessibleNameOfHint("Show Next Quote (Ctrl + N)"), "Show Next Quote");
    EXPECT_EQ(vq::accessibleNameOfHint("Random Quote (Ctrl+R)"), "Random Quote");
    EXPECT_EQ(vq::accessibleNameOfHint("Set Screen\nSaver Text"), "Set Screen Saver Text");
    EXPECT_EQ(vq::accessibleNameOfHint("About Vek Quote"), "About Vek Quote");
    EXPECT_EQ(vq::accessibleNameOfHint("(Ctrl + X)"), "(Ctrl + X)") << "a hint that is only a shortcut stays";
    EXPECT_EQ(vq::accessibleNameOfHint(""), "");
}

} // namespace
