// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer keeps between runs: the quote file and the text size written on close, the rest
// of the settings file left as it was, and a close that cannot save keeping the window open.

#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "SearchDialog.h"
#include "SettingsFolder.h"
#include "SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

TEST_F(ViewerTest, ClosingWritesTheFileAndTextSizeAndKeepsEveryOtherLine) {
    writeFile("Quote.txt", kFourQuotes);
    const std::string before = "; kept comment\r\n"
                               "[quotefile]\r\n"
                               "InstallDir = /opt/quotes\r\n"
                               "FontSize=0x0C\r\n"
                               "odd line without equals\r\n"
                               "\r\n"
                               "[lastquote]\n"
                               "0=Some line\n";
    writeSettings(before);
    start();
    MainWindow& f = window();
    f.findChild<QAction*>("IncreaseFontSize1")->trigger();
    f.close();
    EXPECT_FALSE(f.isVisible());

    EXPECT_EQ(settingsText(),
              "; kept comment\r\n"
              "[quotefile]\r\n"
              "InstallDir = /opt/quotes\r\n"
              "FontSize=14\r\n"
              "filename=Quote.txt\r\n" // after the section's last key
              "odd line without equals\r\n"
              "\r\n"
              "[lastquote]\n"
              "0=Some line\n"
                  // The placement record follows its own rules; only its presence matters here.
                  + settingsText().substr(settingsText().find("[Position]")));
    EXPECT_NE(settingsText().find("[Position]"), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home->settingsFile("VekQuote"))));
}

TEST_F(ViewerTest, TheNextRunStartsWithWhatTheLastOneWrote) {
    writeFile("Quote.txt", kFourQuotes);
    const std::string other = writeFile("Other.txt", "Elsewhere\r\n");
    start();
    MainWindow& first = window();
    first.setOpenFileDialog(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(other); });
    first.findChild<QAction*>("Open1")->trigger();
    first.findChild<QAction*>("DecreaseFontSize1")->trigger();
    first.close();

    restart();
    MainWindow& second = window();
    EXPECT_EQ(book().path(), other);
    EXPECT_EQ(second.windowTitle(), "VEKQuote : Other.txt");
    EXPECT_EQ(shown(), "Elsewhere\n");
    EXPECT_EQ(control<QPlainTextEdit>(second, "Display")->font().pointSize(), 6);
}

TEST_F(ViewerTest, AnUnreadableChoiceIsStillTheFileRemembered) {
    writeFile("Quote.txt", kFourQuotes);
    const std::string folder = home->file("not-a-file.txt");
    QDir().mkpath(QString::fromStdString(folder));
    start();
    MainWindow& f = window();
    f.setOpenFileDialog(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(folder); });
    f.findChild<QAction*>("Open1")->trigger();
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_EQ(f.windowTitle(), "VEKQuote : not-a-file.txt");
    f.close();
    EXPECT_NE(settingsText().find("filename=" + folder + "\r\n"), std::string::npos);
}

TEST_F(ViewerTest, ARefusedSettingsWriteKeepsTheWindowOpen) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    // A folder where the settings file should be: no write can replace it.
    const std::string blocked = vq::settingsFilePath("vekquote.ini");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked)));

    f.close();
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(failures->shown().empty());
    EXPECT_EQ(failures->shown().back().first, "VEK Quote");
    EXPECT_EQ(failures->lastText(), QString::fromStdString("Unable to write to " + blocked + "."));

    QDir(QString::fromStdString(blocked)).removeRecursively();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_NE(settingsText().find("FontSize=8"), std::string::npos);
}

TEST_F(ViewerTest, OpenHidesTheSearchWindowAndStartsInTheInstallFolder) {
    writeFile("Quote.txt", kFourQuotes);
    writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
    start();
    MainWindow& f = window();
    SearchDialog& search = viewer().searchDialog();
    search.show();

    QString startFolder, filter;
    f.setOpenFileDialog([&](QWidget*, const QString& folder, const QString& pattern) {
        startFolder = folder;
        filter = pattern;
        return QString();
    });
    const auto linesBefore = book().lines();
    f.findChild<QAction*>("Open1")->trigger();
    EXPECT_FALSE(search.isVisible()) << "hidden even though no file was picked";
    EXPECT_EQ(startFolder, QString::fromStdString(home->path()));
    EXPECT_EQ(filter, "Text Files (*.txt);;All Files (*)") << "the designed filter first";
    EXPECT_EQ(book().path(), "Quote.txt") << "a cancelled dialog changes nothing";
    EXPECT_EQ(book().lines(), linesBefore);
    EXPECT_FALSE(control<QLabel>(f, "Countdown")->isVisible());
}

TEST_F(ViewerTest, ANameThatNoSettingsLineCanHoldStillCloses) {
    writeFile("Quote.txt", kFourQuotes);
    writeSettings("[quotefile]\r\nfilename=Quote.txt\r\n");
    start();
    book().open("two\nlines.txt");
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_NE(settingsText().find("filename=Quote.txt\r\n"), std::string::npos);
}

TEST_F(ViewerTest, ClosingTheMainWindowEndsTheRunWhateverElseIsOpen) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    QTimer::singleShot(0, &f, [&] {
        f.findChild<QAction*>("Help2")->trigger();
        viewer().searchDialog().show();
        f.close();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); }); // the run did not end
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(viewer().searchDialog().isVisible());
    EXPECT_FALSE(f.isVisible());
}

} // namespace
