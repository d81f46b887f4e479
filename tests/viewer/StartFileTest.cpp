// SPDX-License-Identifier: GPL-3.0-or-later
// The file the viewer starts with when it is not the one its settings name: a file named on the
// command line, and the installed sample quotes on a first run started outside the sample's folder.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include <QDir>

namespace {

// The sample quotes as an installation holds them, in the user's data folder (XDG_DATA_HOME).
std::string installSample(const vqtest::TempHome& home) {
    // mkpath creates missing parent folders as well, so the helper works in a home that has no
    // data folder yet.
    QDir().mkpath(QString::fromStdString(home.path() + "/data/vekquote"));
    const std::string sample = home.path() + "/data/vekquote/Quote.txt";
    // The line ends in CR LF here, while shown() gives the pane's text with a bare newline, hence
    // "The installed sample\n" in the tests.
    vqtest::writeBytes(sample, "The installed sample\r\n");
    return sample;
}

TEST_F(ViewerTest, AFileNamedOnTheCommandLineIsOpenedAndRememberedAsIfChosenWithOpen) {
    // The settings name a readable file with a different text, so the text on show tells which of
    // the two names won.
    writeSettings("[quotefile]\r\nfilename=" + writeFile("Settings.txt", "From the settings\r\n") + "\r\n");
    const std::string named = writeFile("Named.txt", "From the command line\r\n");
    start(named);
    EXPECT_EQ(shown(), "From the command line\n");
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Named.txt");
    window().close();
    EXPECT_NE(settingsText().find("filename=" + named + "\r\n"), std::string::npos) << settingsText();

    // restart() names no file, so Named.txt has to come back through the settings checked above.
    restart();
    EXPECT_EQ(shown(), "From the command line\n") << "the next start without a file opens it again";
}

TEST_F(ViewerTest, AMissingFileNamedOnTheCommandLineIsRefusedAndTheFirstRunsFileOpens) {
    const std::string sample = installSample(*home);
    // No file is written under this path, so opening it fails.
    const std::string missing = home->file("missing.txt");
    start(missing);
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->lastText().toStdString(),
              "Cannot open file " + missing + ".\nNo such file or directory");
    EXPECT_EQ(shown(), "The installed sample\n");
    window().close();
    // The name remembered is that of the sample which was opened, not of the missing file asked
    // for.
    EXPECT_NE(settingsText().find("filename=" + sample + "\r\n"), std::string::npos) << settingsText();
}

TEST_F(ViewerTest, AFirstRunOutsideTheSamplesFolderOpensTheInstalledSample) {
    const std::string sample = installSample(*home);
    start();
    EXPECT_EQ(shown(), "The installed sample\n");
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Quote.txt");
    EXPECT_TRUE(failures->shown().empty());
    window().close();
    EXPECT_NE(settingsText().find("filename=" + sample + "\r\n"), std::string::npos) << settingsText();
}

TEST_F(ViewerTest, AFirstRunBesideAQuoteFileOpensThatFileAsDesigned) {
    installSample(*home);
    // SetUp() makes the home the working folder, so this Quote.txt lies where the viewer starts.
    // Its text differs from the sample's to show which one was opened.
    writeFile("Quote.txt", "In the working folder\r\n");
    start();
    EXPECT_EQ(shown(), "In the working folder\n");
}

TEST_F(ViewerTest, ANamedFileThatCannotBeReadKeepsThePlaceholderThoughASampleIsInstalled) {
    installSample(*home);
    // gone.txt is not written. Because the settings name a file, the sample does not step in as it
    // does on a first run.
    writeSettings("[quotefile]\r\nfilename=" + home->file("gone.txt") + "\r\n");
    start();
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_TRUE(mainControl("StatusLine")->isVisible()) << "the user is told why";
}

TEST_F(ViewerTest, AFirstRunWithNoQuoteFileAtHandShowsThePlaceholderWithoutABox) {
    start();
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_TRUE(failures->shown().empty()) << "no file was named, so none failed";
}

} // namespace
