// SPDX-License-Identifier: GPL-3.0-or-later
// Help in the session's language. These tests run in a session of their own, with LANGUAGE=de set
// before the program starts (CMakeLists.txt), as Qt reads the session's languages only once.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextBrowser>

namespace {

// The help document as an installation holds it, in the user's data folder (XDG_DATA_HOME), in
// English and in the languages given.
void installHelp(const vqtest::TempHome& home, const std::vector<std::string>& languages) {
    const std::string data = home.path() + "/data/vekquote";
    QDir().mkpath(QString::fromStdString(data));
    vqtest::writeBytes(data + "/VEKQuote.html", "<h1>Help in English</h1>");
    for (const std::string& language : languages) {
        QDir().mkpath(QString::fromStdString(data + "/" + language));
        vqtest::writeBytes(data + "/" + language + "/VEKQuote.html", "<h1>Help in " + language + "</h1>");
    }
}

QString helpShown(vq::ViewerWindows& viewer) {
    viewer.mainWindow().findChild<QAction*>("Help2")->trigger();
    vq::HelpWindow* help = viewer.helpWindow();
    return help ? help->browser()->toPlainText() : QString();
}

TEST_F(ViewerTest, HelpShowsTheDocumentOfTheSessionsLanguageAndEnglishWhereItHasNone) {
    ASSERT_EQ(QLocale::system().uiLanguages().value(0).left(2).toStdString(), "de")
        << "the test's session is German";
    writeFile("Quote.txt", tenQuotes());

    installHelp(*home, {"fr", "de"});
    start();
    EXPECT_EQ(helpShown(viewer()).toStdString(), "Help in de");
    stop();

    // The German document gone: the English one stands in, not the French one.
    QFile::remove(QString::fromStdString(home->path() + "/data/vekquote/de/VEKQuote.html"));
    start();
    EXPECT_EQ(helpShown(viewer()).toStdString(), "Help in English");
}

} // namespace
