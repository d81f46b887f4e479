// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer keeps between runs: the quote file and the text size written on close, the rest
// of the settings file left as it was, and a close that cannot save keeping the window open.

#include <gtest/gtest.h>

#include "tests/support/FullFileSystem.h"
#include "tests/viewer/ViewerFixture.h"

#include "settings/SettingsFolder.h"
#include "viewer/SearchDialog.h"
#include "widgets/SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using vq::MainWindow;
using vq::SearchDialog;

TEST_F(ViewerTest, ClosingWritesTheFileAndTextSizeAndKeepsEveryOtherLine) {
    writeFile("Quote.txt", kFourQuotes);
    // Lines that a plain rewrite would lose or alter: a comment, spaces around an equals sign, a
    // line without one, and a last section ending in \n where the others end in \r\n.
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

    // The size 0x0C is 12 and one step up adds 2, so 14 is written, in decimal and on the same
    // line. The new filename key goes below FontSize, ahead of the odd line. The last section
    // keeps its bare \n.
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
    // Closing writes a second record into a file of its own beside vekquote.ini.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home->settingsFile("VekQuote"))));
}

TEST_F(ViewerTest, TheNextRunStartsWithWhatTheLastOneWrote) {
    writeFile("Quote.txt", kFourQuotes);
    const std::string other = writeFile("Other.txt", "Elsewhere\r\n");
    start();
    MainWindow& first = window();
    // Stands in for the file dialog, which would wait for a user. It refers to the path above, so
    // that string must live as long as the function may be called.
    first.setOpenFileDialog(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(other); });
    first.findChild<QAction*>("Open1")->trigger();
    first.findChild<QAction*>("DecreaseFontSize1")->trigger();
    first.close();

    restart();
    MainWindow& second = window();
    // The full path comes back, although the title shows just the file name.
    EXPECT_EQ(book().path(), other);
    EXPECT_EQ(second.windowTitle(), "VEKQuote : Other.txt");
    EXPECT_EQ(shown(), "Elsewhere\n");
    // Without a FontSize in the settings the viewer starts at 8; one step down gives 6, which has
    // to survive the writing and the reading.
    EXPECT_EQ(control<QPlainTextEdit>(second, "Display")->font().pointSize(), 6);
}

TEST_F(ViewerTest, AnUnreadableChoiceIsRefusedAndTheFileBeforeStays) {
    writeFile("Quote.txt", kFourQuotes);
    // A folder with the name of a text file: it exists and can be chosen, but it cannot be read as
    // a file.
    const std::string folder = home->file("not-a-file.txt");
    QDir().mkpath(QString::fromStdString(folder));
    start();
    MainWindow& f = window();
    f.setOpenFileDialog(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(folder); });
    f.findChild<QAction*>("Open1")->trigger();
    EXPECT_EQ(failures->lastText(),
              QString::fromStdString("Cannot open file " + folder + ".\nIs a folder, not a file"));
    EXPECT_EQ(book().count(), 4);
    EXPECT_EQ(f.windowTitle(), "VEKQuote : Quote.txt");
    f.close();
    // The refused choice must not reach the settings either, or the next run would start with a
    // file that cannot be opened.
    EXPECT_NE(settingsText().find("filename=Quote.txt\r\n"), std::string::npos);
}

// The buttons in the order the box shows them. The answers given in the tests below are these
// texts.
const QStringList CloseChoices{"Try Again", "Close Without Saving"};

// A folder where the settings file should be, so no write can replace it: every close offers to
// try again or to leave without saving, and Esc goes back to the viewer.
TEST_F(ViewerTest, ARefusedSettingsWriteAsksOnceWhetherToTryAgainOrCloseWithoutSaving) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    const std::string blocked = vq::settingsFilePath("vekquote.ini");
    // Blocked after start(), so the viewer has started as usual and only the writing on close
    // fails. Without the folder the close would succeed and test nothing.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked)));

    // The answer is set before close(), since the box is asked and answered inside that call.
    failures->answer({""}); // Esc
    f.close();
    EXPECT_TRUE(f.isVisible()) << "Esc goes back to the viewer";
    // The quote file with the text size and the window placement are two records of the same file;
    // their failures have to be joined into one.
    ASSERT_EQ(failures->shown().size(), 1u) << "one box for both records of vekquote.ini";
    EXPECT_EQ(failures->shown().back().first, "VEK Quote");
    EXPECT_EQ(failures->buttons().back(), CloseChoices);
    EXPECT_TRUE(
        failures->lastText().startsWith(QString::fromStdString("Unable to write to " + blocked + ".\n")))
        << failures->lastText().toStdString();
    EXPECT_EQ(failures->lastText().count(QStringLiteral("Unable to write to")), 1);

    // Try Again once the user has made room: the writes are done and the window closes.
    failures->answer({"Try Again"}, [&] { QDir(QString::fromStdString(blocked)).removeRecursively(); });
    // The folder is removed while the box is being answered, so the first try of this close fails
    // and the second one works.
    f.close();
    EXPECT_FALSE(f.isVisible());
    // One box from the Esc round and one from this close: the successful second try asks nothing
    // more.
    EXPECT_EQ(failures->shown().size(), 2u);
    EXPECT_NE(settingsText().find("FontSize=8"), std::string::npos);
    EXPECT_NE(settingsText().find("[Position]"), std::string::npos);
}

TEST_F(ViewerTest, CloseWithoutSavingEndsTheViewerAndWritesNothingMore) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    const std::string blocked = vq::settingsFilePath("vekquote.ini");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked)));

    // Try Again while nothing has changed asks again.
    failures->answer({"Try Again", "Close Without Saving"});
    f.close();
    EXPECT_FALSE(f.isVisible());
    // The first answer leads to a second try, which fails as well and uses up the second answer.
    EXPECT_EQ(failures->shown().size(), 2u);
    // Takes the windows down, which is a second chance to write the settings; after the user's
    // choice it must not ask again.
    stop();
    EXPECT_EQ(failures->shown().size(), 2u) << "no further box when the windows go";
    // Had the viewer put a file in its place, this would no longer be a folder.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(blocked)).isDir());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(vq::settingsFilePath("VekQuote"))))
        << "the record that could be written is";
}

// The settings folder on a full disk: one box names every file that could not be written and why.
class FullSettingsFolderTest : public ViewerTest {
  protected:
    // The order matters: the base class sets up the home, the disk is mounted over the settings
    // folder before the settings go there, and it is filled last. Filled earlier, the test's own
    // settings could not be written.
    void SetUp() override {
        ViewerTest::SetUp();
        const std::string folder = home->path() + "/config/vekquote";
        QDir().mkpath(QString::fromStdString(folder));
        disk = std::make_unique<vqtest::FullFileSystem>(folder);
        // The skip returns from SetUp() and the test body is not run, but TearDown() still is, so
        // it has to manage without a started viewer.
        if (!disk->mounted())
            GTEST_SKIP() << "a small file system for the settings folder can only be mounted as root";
        writeFile("Quote.txt", kFourQuotes);
        writeSettings("[quotefile]\r\nfilename=Quote.txt\r\nFontSize=10\r\n");
        start();
        // Changes the size from 10 to 12, so the close has something new to write and the tests
        // can tell the old file from the new one.
        window().findChild<QAction*>("IncreaseFontSize1")->trigger();
        disk->fill();
    }
    void TearDown() override {
        stop(); // while the file system is there for anything the windows write as they go
        // The disk lies inside the temporary home, so it goes before the base class cleans up.
        disk.reset();
        ViewerTest::TearDown();
    }

    QString expectedBox() const {
        // The system's own words for a full disk, in the encoding of the locale, so the test holds
        // in other languages too.
        const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        // Both failures in the order of writing, each with its reason, and an empty line between
        // them.
        return QString::fromStdString("Unable to write to " + home->settingsFile("vekquote.ini") + ".\n") +
               full + "\n\n" +
               QString::fromStdString("Unable to write to " + home->settingsFile("VekQuote") + ".\n") + full;
    }

    // Held by pointer because the folder is known only in SetUp(), and because it must go at a set
    // moment in TearDown().
    std::unique_ptr<vqtest::FullFileSystem> disk;
};

TEST_F(FullSettingsFolderTest, OneBoxThenCloseWithoutSavingEndsTheViewerAndLeavesTheFiles) {
    const std::string before = settingsText();
    failures->answer({"Close Without Saving"});
    window().close();
    EXPECT_FALSE(window().isVisible());
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->buttons().back(), CloseChoices);
    EXPECT_EQ(failures->lastText(), expectedBox());
    stop();
    EXPECT_EQ(failures->shown().size(), 1u) << "no further box when the windows go";
    // The failed write must leave the old content whole, with size 10, and not a shortened or
    // empty file.
    EXPECT_EQ(settingsText(), before);
    // This file did not exist before, so not even an empty one may be left from the try.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(home->settingsFile("VekQuote"))));
}

TEST_F(FullSettingsFolderTest, TryAgainOnceThereIsRoomWritesEverythingAndCloses) {
    // Room is made while the box is open, so the next try finds it; both files are then written
    // without another box.
    failures->answer({"Try Again"}, [&] { disk->makeRoom(); });
    window().close();
    EXPECT_FALSE(window().isVisible());
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->lastText(), expectedBox());
    EXPECT_NE(settingsText().find("FontSize=12\r\n"), std::string::npos) << settingsText();
    EXPECT_NE(settingsText().find("[Position]"), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home->settingsFile("VekQuote"))));
}

TEST_F(ViewerTest, OpenHidesTheSearchWindowAndStartsInTheInstallFolder) {
    writeFile("Quote.txt", kFourQuotes);
    writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
    start();
    MainWindow& f = window();
    SearchDialog& search = viewer().searchDialog();
    // Opened first, so that the check below sees the command hide it.
    search.show();

    QString startFolder, filter;
    // Notes what the command asks for and returns an empty name, as a cancelled dialog does.
    f.setOpenFileDialog([&](QWidget*, const QString& folder, const QString& pattern) {
        startFolder = folder;
        filter = pattern;
        return QString();
    });
    // A copy of the text, so the later comparison does not look at the book's own data twice.
    const std::string textBefore(book().file().text());
    f.findChild<QAction*>("Open1")->trigger();
    EXPECT_FALSE(search.isVisible()) << "hidden even though no file was picked";
    EXPECT_EQ(startFolder, QString::fromStdString(home->path()));
    EXPECT_EQ(filter, "Text Files (*.txt);;All Files (*)") << "the designed filter first";
    EXPECT_EQ(book().path(), "Quote.txt") << "a cancelled dialog changes nothing";
    EXPECT_EQ(book().file().text(), textBefore);
    EXPECT_FALSE(control<QLabel>(f, "Countdown")->isVisible());
}

TEST_F(ViewerTest, ANameThatNoSettingsLineCanHoldStillCloses) {
    writeFile("Quote.txt", kFourQuotes);
    writeSettings("[quotefile]\r\nfilename=Quote.txt\r\n");
    // A line break is allowed in a file name on Unix systems, but in the settings file it would
    // split the line in two.
    writeFile("two\nlines.txt", kFourQuotes);
    start();
    // Opened through the book directly, which makes it the current file without any dialog.
    book().open("two\nlines.txt");
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(failures->shown().empty());
    // The earlier name stays, since the new one cannot be written, and the user is not asked about
    // it.
    EXPECT_NE(settingsText().find("filename=Quote.txt\r\n"), std::string::npos);
}

TEST_F(ViewerTest, ClosingTheMainWindowEndsTheRunWhateverElseIsOpen) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    // Runs once exec() below has its loop going. Closing before that would send the quit request
    // with no loop there to end.
    QTimer::singleShot(0, &f, [&] {
        f.findChild<QAction*>("Help2")->trigger();
        viewer().searchDialog().show();
        f.close();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); }); // the run did not end
    // 0 is the code of a normal quit; the timer above would give 1.
    EXPECT_EQ(QApplication::exec(), 0);
    // The search dialog is still open, so the run ended because the main window closed and not
    // because the last window did.
    EXPECT_TRUE(viewer().searchDialog().isVisible());
    EXPECT_FALSE(f.isVisible());
}

} // namespace
