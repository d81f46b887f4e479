// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HelpWindow.h"
#include "tests/support/TestSupport.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

TEST(HelpWindow, ShowsTheDocumentOrSaysItIsMissing) {
    vqtest::TempHome home;
    vqtest::writeBytes(home.file("Help.html"), "<html><body><h1>Quotes help</h1></body></html>");
    vq::HelpWindow window;
    window.showContents(QString::fromStdString(home.file("Help.html")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.browser()->toPlainText().contains("Quotes help"));

    window.showContents(QString::fromStdString(home.file("Missing.html")));
    EXPECT_TRUE(window.browser()->toPlainText().contains("not found"));
}

} // namespace
