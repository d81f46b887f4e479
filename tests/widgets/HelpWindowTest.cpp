// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HelpWindow.h"
#include "tests/support/FakeCatalogue.h"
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

    // The same window is used again, so the notice has to take the place of the document loaded
    // before.
    window.showContents(QString::fromStdString(home.file("Missing.html")));
    EXPECT_TRUE(window.browser()->toPlainText().contains("not found"));
}

// The title puts the program's name where the translation has it.
TEST(HelpWindow, SpeaksTheUsersLanguage) {
    // Made before the window, so the translations are in force when its texts are looked up. Each
    // key pairs the translation context with the English source text, and %1 marks where the name
    // goes.
    const vqtest::FakeCatalogue german({
        {{"vq::HelpWindow", "%1 Help"}, QString::fromUtf8("Hilfe zu %1")},
        {{"vq::HelpWindow", "The help document was not found."},
         QString::fromUtf8("Das Hilfedokument wurde nicht gefunden.")},
    });
    vqtest::TempHome home;
    vq::HelpWindow window;
    window.showContents(QString::fromStdString(home.file("Missing.html")));
    EXPECT_TRUE(window.windowTitle().startsWith("Hilfe zu ")) << window.windowTitle().toStdString();
    // Guards against a title built by adding the English word after the name, which the check of
    // the beginning alone could miss.
    EXPECT_FALSE(window.windowTitle().endsWith(" Help"));
    EXPECT_EQ(window.browser()->toPlainText(), QString::fromUtf8("Das Hilfedokument wurde nicht gefunden."));
}

} // namespace
