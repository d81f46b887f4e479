// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer reads from its settings file at start and writes back at close.

#include "viewer/ViewerSettings.h"
#include "files/FileFailure.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using vq::ViewerSettings;

// Each test gets a temporary home of its own, and the settings path inside it names no file until
// a test writes one.
class ViewerSettingsTest : public testing::Test {
  protected:
    // Writes the bytes first and hands back the path, so a call can stand as the constructor
    // argument of ViewerSettings and the file is there before the settings are read.
    std::string iniFile(const std::string& bytes) const {
        vqtest::writeBytes(path, bytes);
        return path;
    }
    // Must stay above the path: members are initialised in declaration order, and the path's
    // initialiser calls home.file().
    vqtest::TempHome home;
    std::string path = home.file("vekquote.ini");
};

TEST_F(ViewerSettingsTest, WithoutASettingsFileTheDefaultsHold) {
    const ViewerSettings settings(path);
    EXPECT_EQ(settings.quoteFile(), "Quote.txt");
    EXPECT_EQ(settings.installDir(), "");
    EXPECT_EQ(settings.textSize(), 8);
}

TEST_F(ViewerSettingsTest, ReadsTheFileTheFolderAndTheTextSize) {
    const ViewerSettings settings(
        iniFile("[quotefile]\r\nfilename=Other.txt\r\nInstallDir=/some/where\r\nFontSize=14\r\n"));
    EXPECT_EQ(settings.quoteFile(), "Other.txt");
    EXPECT_EQ(settings.installDir(), "/some/where");
    EXPECT_EQ(settings.textSize(), 14);
}

struct FontSizeCase {
    const char* settings;
    int expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the settings text instead of the
// struct's raw bytes.
void PrintTo(const FontSizeCase& c, std::ostream* os) {
    *os << c.settings;
}

class FontSizeSetting : public ViewerSettingsTest, public testing::WithParamInterface<FontSizeCase> {};

TEST_P(FontSizeSetting, ReadsAsAnIntegerOrTheDefault) {
    EXPECT_EQ(ViewerSettings(iniFile(GetParam().settings)).textSize(), GetParam().expected);
}

// Hexadecimal counts as an integer, so 0x0C gives 12, while 12pt is not taken as 12 but falls back
// to 8, as do an empty value, zero and negatives. Sections and keys match in either letter case
// and the first match wins: of 10, 20 and 30 the result is 10. Lines that are no setting are
// passed over, so the last case still reaches 16.
INSTANTIATE_TEST_SUITE_P(
    Values, FontSizeSetting,
    testing::Values(
        FontSizeCase{"[quotefile]\nFontSize=12\n", 12}, FontSizeCase{"[quotefile]\nFontSize=0x0C\n", 12},
        FontSizeCase{"[quotefile]\nFontSize=twelve\n", 8}, FontSizeCase{"[quotefile]\nFontSize=12pt\n", 8},
        FontSizeCase{"[quotefile]\nFontSize=\n", 8}, FontSizeCase{"[quotefile]\nFontSize=0\n", 8},
        FontSizeCase{"[quotefile]\nFontSize=-6\n", 8},
        // Above the largest size the viewer offers, the largest: the font engine draws nothing
        // at the largest integers.
        FontSizeCase{"[quotefile]\nFontSize=1000\n", 1000},
        FontSizeCase{"[quotefile]\nFontSize=1001\n", 1000},
        FontSizeCase{"[quotefile]\nFontSize=2147483647\n", 1000},
        FontSizeCase{"[quotefile]\nFontSize=0x7FFFFFFF\n", 1000},
        FontSizeCase{"[quotefile]\nFontSize=1\n", 1}, FontSizeCase{"[quotefile]\nFontSize=-2147483648\n", 8},
        FontSizeCase{"[QUOTEFILE]\nfontsize=10\nFontSize=20\n[quotefile]\nFontSize=30\n", 10},
        FontSizeCase{"garbage line\n=\n[quotefile\n\x01\x02\n[quotefile]\nnoequals\nFontSize=16\n", 16}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ViewerSettingsTest, SaveWritesTheFileAndTheTextSizeAndNothingElse) {
    // InstallDir comes before filename here to show that a save keeps the order of the lines:
    // filename changes in place, FontSize is appended, and InstallDir stays as it was.
    ViewerSettings settings(iniFile("[quotefile]\r\nInstallDir=/opt/q\r\nfilename=Old.txt\r\n"));
    settings.setTextSize(14);
    settings.save("New.txt");
    EXPECT_EQ(vqtest::readBytes(path),
              "[quotefile]\r\nInstallDir=/opt/q\r\nfilename=New.txt\r\nFontSize=14\r\n");
}

TEST_F(ViewerSettingsTest, ANameThatNoSettingsLineCanHoldLeavesTheOldOne) {
    ViewerSettings settings(iniFile("[quotefile]\r\nfilename=Quote.txt\r\n"));
    settings.setTextSize(8);
    // A line break would split the value over two lines of the file. The old filename therefore
    // stays, yet the same save still writes FontSize.
    settings.save("two\nlines.txt");
    EXPECT_EQ(vqtest::readBytes(path), "[quotefile]\r\nfilename=Quote.txt\r\nFontSize=8\r\n");
}

TEST_F(ViewerSettingsTest, ARefusedWriteThrowsTheDesignedMessage) {
    QDir().mkpath(QString::fromStdString(path)); // a folder where the file should be
    // Constructed outside the try block, so reading a path that is a folder must not throw; only
    // the save may.
    ViewerSettings settings(path);
    try {
        settings.setTextSize(8);
        settings.save("Quote.txt");
        FAIL() << "the write went through";
    } catch (const vq::FileFailure& failure) {
        EXPECT_EQ(failure.message(), "Unable to write to " + path);
        EXPECT_EQ(failure.reason(), "Is a folder, not a file");
    }
}

} // namespace
