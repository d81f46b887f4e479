// SPDX-License-Identifier: GPL-3.0-or-later
// The screen saver text command of the running viewer.

#include <gtest/gtest.h>

#include "tests/support/Utf16Bytes.h"
#include "tests/viewer/ViewerFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

namespace {

using ViewerCommandTest = ViewerTest;

// One quote in Windows-1252, its second line indented, so the quote on show is known.
const std::string kOneQuote = "Caf\xE9 society\r\n  is indented\r\n";

// Each test of this class runs once per trigger named at the end of the suite, so the shortcut and
// the button are held to the same bytes in the same files.
class ScreenSaverCommandTest : public ViewerTest, public testing::WithParamInterface<const char*> {
  protected:
    // Runs the command the way the parameter names: the shortcut or the toolbar button.
    void run() {
        // The parameter is a char pointer; making it a std::string compares the characters and not
        // the addresses. A name other than "CtrlM" means the button.
        if (std::string(GetParam()) == "CtrlM")
            QTest::keyClick(mainControl("QuoteList"), Qt::Key_M, Qt::ControlModifier);
        else
            QTest::mouseClick(mainControl("SetMarquee"), Qt::LeftButton);
    }
};

TEST_P(ScreenSaverCommandTest, WritesTheShownQuoteToAllThreeFiles) {
    writeFile("Quote.txt", kOneQuote);
    // Five old keys against a quote of two lines: keys 2 to 4 must be gone afterwards, not just 0
    // and 1 replaced.
    writeSettings("[lastquote]\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n");
    start();
    // The expected bytes below hold only for this encoding, so the test stops here if the file was
    // read as another one. A lone E9 before a space is not valid UTF-8.
    ASSERT_EQ(book().encoding(), vq::TextEncoding::Windows1252);

    run();

    EXPECT_TRUE(failures->shown().empty());
    // Each line gets one space in front and the line ends go. The second line has two spaces of
    // its own, so three stand before "is". The ini file keeps the byte E9 of the quote file, while
    // marquee.txt gets C3 A9, the same letter in UTF-8.
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("control.ini")),
              "[Screen Saver.Marquee]\r\nText= Caf\xE9 society   is indented\r\n");
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("marquee.txt")), " Caf\xC3\xA9 society   is indented\n");
    // The recorded lines lose their leading spaces, unlike the marquee text. The cut leaves out
    // the window placement that may follow; without such a section, find gives npos and substr
    // takes the whole text.
    EXPECT_EQ(settingsText().substr(0, settingsText().find("[Position]")),
              "[lastquote]\r\n0=Caf\xE9 society\r\n1=is indented\r\n");
    EXPECT_TRUE(mainControl("Countdown")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Triggers, ScreenSaverCommandTest, testing::Values("CtrlM", "ToolbarButton"));

// A UTF-16 quote file is shown, copied and given to the screen saver as its text, in UTF-8.
TEST_F(ViewerCommandTest, AUtf16QuoteIsCopiedAndBecomesTheScreenSaverText) {
    writeFile("Quote.txt", vqtest::utf16File(u"Caf\u00E9 \u201Csociety\u201D\r\n  is indented\r\n",
                                             vq::Utf16Order::BigEndian));
    start();
    // On show and on the clipboard a line ends in a bare \n, though the file has \r\n.
    const QString quote = QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x9Csociety\xE2\x80\x9D\n  is indented\n");
    EXPECT_EQ(shown(), quote);

    QTest::keyClick(mainControl("QuoteList"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), quote);
    QTest::keyClick(mainControl("QuoteList"), Qt::Key_M, Qt::ControlModifier);

    EXPECT_TRUE(failures->shown().empty());
    // Here control.ini also gets UTF-8: the bytes of a UTF-16 file are not carried over as those
    // of a Windows-1252 file are.
    const std::string marquee = " Caf\xC3\xA9 \xE2\x80\x9Csociety\xE2\x80\x9D   is indented";
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("control.ini")),
              "[Screen Saver.Marquee]\r\nText=" + marquee + "\r\n");
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("marquee.txt")), marquee + "\n");
}

TEST_F(ViewerCommandTest, RefusedScreenSaverFileIsShownAndTheSettingsStayAsTheyWere) {
    writeFile("Quote.txt", kOneQuote);
    const std::string before = "[lastquote]\r\n0=old\r\n";
    writeSettings(before);
    // A folder under the file's name makes the write fail whatever rights the test runs with. It
    // is there before start(), which must cope with it.
    QDir().mkpath(QString::fromStdString(home->settingsFile("control.ini")));
    start();

    window().findChild<QAction*>("SetMarqueText1")->trigger();

    EXPECT_EQ(failures->lastText(),
              QString::fromStdString("Unable to write to " + home->settingsFile("control.ini") + ".\n" +
                                     "Is a folder, not a file"));
    // control.ini is the first file written, so its refusal comes before the "lastquote" record is
    // touched.
    EXPECT_EQ(settingsText(), before);
}

} // namespace
