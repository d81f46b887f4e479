// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PopupSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks how popup settings get from an ini file into PopupSettings and back, and what becomes of
// values that cannot be used. Where a test needs given lines, readFrom writes them at the end of a
// [popup] section in a fresh TempHome and returns the settings by value, as the folder is gone
// once it returns. The writing test uses one IniFile for two writes, so its later steps build on
// the earlier ones.
vq::PopupSettings readFrom(const std::string& section) {
    vqtest::TempHome home;
    const std::string path = home.file("vekquote.ini");
    vqtest::writeBytes(path, "[quotefile]\r\nfilename=q.txt\r\n[popup]\r\n" + section);
    return vq::readPopupSettings(vq::IniFile(path));
}

TEST(PopupSettings, AFileWithoutTheSectionGivesTheDefaults) {
    vqtest::TempHome home;
    EXPECT_EQ(vq::readPopupSettings(vq::IniFile(home.file("missing.ini"))), vq::PopupSettings{});
    EXPECT_EQ(readFrom(""), vq::PopupSettings{});
}

TEST(PopupSettings, ReadsEveryKeyAsWritten) {
    const vq::PopupSettings s = readFrom("ShowAtLogin=1\r\nRepeatMinutes=45\r\nQuietFrom=22:30\r\n"
                                         "QuietTo=07:05\r\nShowAs=Notification\r\nQuoteOfTheDay=1\r\n"
                                         "MaxLength=200\r\nFolderDraw=file\r\nLeaveOut=a.txt//b c\r\n");
    EXPECT_TRUE(s.showAtLogin);
    EXPECT_EQ(s.repeatMinutes, 45);
    EXPECT_EQ(s.quietFrom, vq::MinuteOfDay{22 * 60 + 30});
    EXPECT_EQ(s.quietTo, vq::MinuteOfDay{7 * 60 + 5});
    EXPECT_EQ(s.showAs, vq::PopupShowAs::Notification);
    EXPECT_TRUE(s.quoteOfTheDay);
    EXPECT_EQ(s.maxLength, 200);
    EXPECT_EQ(s.folderDraw, vq::PopupFolderDraw::File);
    // The names are split at "//" alone, so the space in "b c" stays part of the name.
    EXPECT_EQ(s.leaveOut, (std::vector<std::string>{"a.txt", "b c"}));
}

// Each bad value leaves its own option at the default and the others as written.
TEST(PopupSettings, ABadValueIsIgnored) {
    struct Case {
        const char* line;
        vq::PopupSettings expected;
    };
    // The two quiet times stand or fall together: 25:00 beside a good 07:00 leaves both at the
    // default, and so does 22:00 with no end. 7:00 fails for want of its leading zero.
    const Case cases[] = {
        {"RepeatMinutes=-5", {}},
        {"RepeatMinutes=ten", {}},
        {"RepeatMinutes=99999999", {}},
        {"MaxLength=-1", {}},
        {"MaxLength=2000000", {}},
        {"ShowAs=popup", {}},
        {"FolderDraw=line", {}},
        {"QuoteOfTheDay=yes", {}},
        {"QuietFrom=25:00\r\nQuietTo=07:00", {}},
        {"QuietFrom=7:00\r\nQuietTo=08:00", {}},
        {"QuietFrom=22:00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        vq::PopupSettings s = readFrom(std::string(c.line) + "\r\nMaxLength=80\r\n");
        if (std::string(c.line).rfind("MaxLength", 0) != 0) {
            EXPECT_EQ(s.maxLength, 80); // the later, good key is still read
        }
        // The added 80 goes back to the 0 that `expected` holds, so one comparison covers the
        // whole struct.
        s.maxLength = 0;
        EXPECT_EQ(s, c.expected);
    }
}

TEST(PopupSettings, WrittenSettingsReadBackAndKeepTheRestOfTheFile) {
    vqtest::TempHome home;
    const std::string path = home.file("vekquote.ini");
    vqtest::writeBytes(path, "[quotefile]\r\nfilename=q.txt\r\n");
    vq::IniFile file(path);
    vq::PopupSettings s;
    s.showAtLogin = true;
    s.repeatMinutes = 30;
    s.quietFrom = vq::MinuteOfDay{23 * 60};
    s.quietTo = vq::MinuteOfDay{6 * 60 + 59};
    s.showAs = vq::PopupShowAs::Automatic;
    s.quoteOfTheDay = true;
    s.maxLength = 140;
    s.folderDraw = vq::PopupFolderDraw::File;
    s.leaveOut = {"fortunes", "art"};
    vq::writePopupSettings(file, s);
    EXPECT_EQ(vq::readPopupSettings(file), s);
    EXPECT_EQ(file.readString("quotefile", "filename", ""), "q.txt");
    // The raw text is checked too, as a round trip alone would not show the format: 23 * 60 = 1380
    // minutes is stored as "23:00".
    EXPECT_EQ(file.readString("popup", "QuietFrom", ""), "23:00");
    EXPECT_EQ(file.readString("popup", "ShowAs", ""), "automatic");

    // Quiet hours switched off leave no half of them behind.
    s.quietFrom.reset();
    s.quietTo.reset();
    vq::writePopupSettings(file, s);
    EXPECT_EQ(vq::readPopupSettings(file), s);
    EXPECT_EQ(file.readString("popup", "QuietTo", "<none>"), "");
}

TEST(PopupSettings, TimesOfDay) {
    EXPECT_EQ(vq::parseMinuteOfDay("00:00"), vq::MinuteOfDay{0});
    EXPECT_EQ(vq::parseMinuteOfDay("23:59"), vq::MinuteOfDay{23 * 60 + 59});
    // Both parts need two digits, in range, with a colon between and no space around them.
    for (const char* bad : {"", "24:00", "12:60", "1200", "12:0", " 12:00", "12:00 ", "ab:cd"})
        EXPECT_FALSE(vq::parseMinuteOfDay(bad)) << bad;
    EXPECT_EQ(vq::formatMinuteOfDay({7 * 60 + 5}), "07:05");
}

} // namespace
