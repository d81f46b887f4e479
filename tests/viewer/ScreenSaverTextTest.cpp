// SPDX-License-Identifier: GPL-3.0-or-later
// The screen saver text and the "lastquote" record written by the Set screen saver text command.

#include "viewer/ScreenSaverText.h"
#include "files/FileFailure.h"
#include "settings/SettingsFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// One run of the command: the lines on show and the settings file before it, then the three files
// after it, compared byte for byte.
struct ScreenSaverCase {
    const char* name;
    // One string per line without its line end, in the bytes of the encoding below.
    std::vector<std::string> paneLines;
    vq::TextEncoding encoding;
    // Empty means that no settings file exists before the command, which then has to create it.
    std::string settingsBefore;
    std::string expectedText; // value of "Text" in control.ini
    // In UTF-8 whatever the encoding of the lines, and with one \n at the end even when there is
    // no text.
    std::string expectedTextFile;
    std::string expectedSettings;
};
// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ScreenSaverCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenSaverTextTest : public testing::TestWithParam<ScreenSaverCase> {
  protected:
    // As a member it is built before the test body and outlives it, so the paths asked for in the
    // body lead into this temporary home.
    vqtest::TempHome home;
};

// The whole file is expected to be this one section, so an extra key or another line end fails the
// comparison too.
std::string controlIni(const std::string& text) {
    return "[Screen Saver.Marquee]\r\nText=" + text + "\r\n";
}

TEST_P(ScreenSaverTextTest, WritesScreenSaverTextAndRecordsLines) {
    const ScreenSaverCase& c = GetParam();
    const std::string settingsPath = vq::settingsFilePath("vekquote.ini");
    if (!c.settingsBefore.empty()) {
        // Nothing has made the settings folder yet in a fresh home, and writing the bytes needs
        // it. The cases without earlier settings skip this, so there the command meets a missing
        // folder.
        QDir().mkpath(QString::fromStdString(vq::settingsFolder()));
        vqtest::writeBytes(settingsPath, c.settingsBefore);
    }
    // Built after the earlier settings are on disk, so that it can find them there.
    vq::IniFile settings(settingsPath);
    const vq::ScreenSaverFiles files = vq::screenSaverFiles();

    vq::setScreenSaverText(c.paneLines, c.encoding, settings, files);

    EXPECT_EQ(vqtest::readBytes(files.controlFile), controlIni(c.expectedText));
    EXPECT_EQ(vqtest::readBytes(home.settingsFile("marquee.txt")), c.expectedTextFile);
    // The record is looked for on disk and not in the IniFile object, which shows that the command
    // itself saves it.
    EXPECT_EQ(vqtest::readBytes(settingsPath), c.expectedSettings);
}

// The joined text is a space and the line, for each line: "Before", three spaces and "After" give
// 1 + 3 + 1 = 5 spaces between the words. In the record leading spaces go but a tab stays, and a
// line left empty gets no key while still using up its number, so "After" is key 2. An empty pane
// leaves just the section header.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSaverTextTest,
    testing::Values(
        ScreenSaverCase{"ThreeLines",
                        {"First", "Second", "Third"},
                        vq::TextEncoding::Utf8,
                        "[quotefile]\r\nfilename=q.txt\r\n",
                        " First Second Third",
                        " First Second Third\n",
                        "[quotefile]\r\nfilename=q.txt\r\n[lastquote]\r\n0=First\r\n1=Second\r\n2=Third\r\n"},
        ScreenSaverCase{"EmptyPane",
                        {},
                        vq::TextEncoding::Utf8,
                        "[lastquote]\r\n0=a\r\n1=b\r\n",
                        "",
                        "\n",
                        "[lastquote]\r\n"},
        ScreenSaverCase{"LeadingSpacesRecordedWithoutThem",
                        {"  Indented", "\tTabbed"},
                        vq::TextEncoding::Utf8,
                        "",
                        "   Indented \tTabbed",
                        "   Indented \tTabbed\n",
                        "[lastquote]\r\n0=Indented\r\n1=\tTabbed\r\n"},
        ScreenSaverCase{"OldKeysBeyondNewQuoteGo",
                        {"One", "Two"},
                        vq::TextEncoding::Utf8,
                        "[lastquote]\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n[Position]\r\nFormVersion=0\r\n",
                        " One Two",
                        " One Two\n",
                        "[lastquote]\r\n0=One\r\n1=Two\r\n[Position]\r\nFormVersion=0\r\n"},
        // Three keys listed, so "0" to "2" go; "note" and "7" are not among them and stay.
        ScreenSaverCase{"KeysWithOtherNamesStay",
                        {"New"},
                        vq::TextEncoding::Utf8,
                        "[lastquote]\r\nnote=keep\r\n0=old\r\n7=seven\r\n",
                        " New",
                        " New\n",
                        "[lastquote]\r\nnote=keep\r\n7=seven\r\n0=New\r\n"},
        ScreenSaverCase{"LineOfSpacesRecordsNoKey",
                        {"Before", "   ", "After"},
                        vq::TextEncoding::Utf8,
                        "",
                        " Before     After",
                        " Before     After\n",
                        "[lastquote]\r\n0=Before\r\n2=After\r\n"},
        ScreenSaverCase{"Windows1252KeptInIniFilesTextFileInUtf8",
                        {"Caf\xE9"},
                        vq::TextEncoding::Windows1252,
                        "",
                        " Caf\xE9",
                        " Caf\xC3\xA9\n",
                        "[lastquote]\r\n0=Caf\xE9\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused write stops the command there: the files after it in the order control.ini,
// marquee.txt, vekquote.ini are left as they were.
struct RefusalCase {
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* folderInTheWay; // this settings file's name is taken by a folder
    // The start of the message up to the path; marquee.txt is refused with other words than the
    // two ini files.
    const char* messagePrefix;
    // Together the two flags tell how far the command came: none, control.ini alone, or both
    // before the settings file was refused.
    bool controlWritten;
    bool textFileWritten;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenSaverRefusalTest : public testing::TestWithParam<RefusalCase> {
  protected:
    vqtest::TempHome home;
};

TEST_P(ScreenSaverRefusalTest, StopsAtTheRefusedFile) {
    const RefusalCase& c = GetParam();
    // Making this folder also makes the settings folder above it, which the write of the settings
    // file below relies on.
    QDir().mkpath(QString::fromStdString(home.settingsFile(c.folderInTheWay)));
    const std::string settingsPath = vq::settingsFilePath("vekquote.ini");
    const std::string settingsBefore = "[lastquote]\r\n0=old\r\n1=older\r\n";
    // In the vekquote.ini case the name is already a folder, so there can be no earlier content to
    // write or to compare.
    if (std::string(c.folderInTheWay) != "vekquote.ini")
        vqtest::writeBytes(settingsPath, settingsBefore);
    // Outside the try block, so that a failure to read the settings ends the test as an error and
    // is not taken for the refused write.
    vq::IniFile settings(settingsPath);
    const vq::ScreenSaverFiles files = vq::screenSaverFiles();

    try {
        vq::setScreenSaverText({"New"}, vq::TextEncoding::Utf8, settings, files);
        // FAIL() returns from the test, so the checks of the files below run only after a refusal
        // was caught.
        FAIL() << "the refused write was not reported";
    } catch (const vq::FileFailure& failure) {
        EXPECT_EQ(failure.message(), c.messagePrefix + home.settingsFile(c.folderInTheWay));
        // The reason comes from the system and may differ between platforms, so it only has to be
        // there.
        EXPECT_FALSE(failure.reason().empty());
    }

    // isFile() is false for a missing name and also for the folder in the way, so one check serves
    // both the refused file and those after it.
    EXPECT_EQ(QFileInfo(QString::fromStdString(files.controlFile)).isFile(), c.controlWritten);
    EXPECT_EQ(QFileInfo(QString::fromStdString(files.textFile)).isFile(), c.textFileWritten);
    if (std::string(c.folderInTheWay) != "vekquote.ini") {
        // Both old keys must still be there: the record may not be cleared ahead of the writes
        // that come before it.
        EXPECT_EQ(vqtest::readBytes(settingsPath), settingsBefore);
    }
}

// The cases follow the order of writing, and each one lets one more file through than the case
// before.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSaverRefusalTest,
    testing::Values(RefusalCase{"ControlIni", "control.ini", "Unable to write to ", false, false},
                    RefusalCase{"TextFile", "marquee.txt", "Cannot create file ", true, false},
                    RefusalCase{"SettingsFile", "vekquote.ini", "Unable to write to ", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
