// The screen saver text and About commands of the running viewer.

#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "Quote21.h"
#include "SpeedButton.h"
#include "WindowInstances.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

namespace {

using ViewerCommandTest = ViewerTest;

// One quote in Windows-1252, its second line indented, so the quote on show is known.
const std::string kOneQuote = "Caf\xE9 society\r\n  is indented\r\n";

// Holds the shortcut and the toolbar button to the same result by running each test once for
// either trigger.
class ScreenSaverCommandTest : public ViewerTest, public testing::WithParamInterface<const char*> {
  protected:
    // Runs the command the way the parameter names: the shortcut or the toolbar button.
    void run(TQuoteForm& f) {
        // Compared as a std::string, since two const char* would be compared by address.
        if (std::string(GetParam()) == "CtrlM")
            QTest::keyClick(f.QuoteList, Qt::Key_M, Qt::ControlModifier);
        else
            QTest::mouseClick(f.SetMarquee, Qt::LeftButton);
    }
};

TEST_P(ScreenSaverCommandTest, WritesTheShownQuoteToAllThreeFiles) {
    writeFile("Quote.txt", kOneQuote);
    // Five old entries against a quote of two lines: entries 2 to 4 must be gone afterwards, not
    // just 0 and 1 overwritten.
    writeSettings("[lastquote]\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n");
    TQuoteForm& f = start();
    // The byte expected in control.ini below depends on this: the lone E9 is not valid UTF-8, so
    // the file has to be taken as Windows-1252.
    ASSERT_EQ(f.FileEncoding, vq::TextEncoding::Windows1252);

    run(f);

    EXPECT_TRUE(failures->shown().empty());
    // The line break becomes one blank and the second line keeps its indent of two, which makes
    // three blanks between the words. The accent stays the single byte E9.
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("control.ini")),
              "[Screen Saver.Marquee]\r\nText= Caf\xE9 society   is indented\r\n");
    // The same text as in control.ini, but in UTF-8, so the accent takes the two bytes C3 A9.
    EXPECT_EQ(vqtest::readBytes(home->settingsFile("marquee.txt")), " Caf\xC3\xA9 society   is indented\n");
    // Cuts off the window position, which varies with the screen. Without a [Position] section
    // find() gives npos and the whole text is compared. Here the indent of the second line is
    // dropped.
    EXPECT_EQ(settingsText().substr(0, settingsText().find("[Position]")),
              "[lastquote]\r\n0=Caf\xE9 society\r\n1=is indented\r\n");
    EXPECT_TRUE(f.Countdown->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Triggers, ScreenSaverCommandTest, testing::Values("CtrlM", "ToolbarButton"));

TEST_F(ViewerCommandTest, RefusedScreenSaverFileIsShownAndTheSettingsStayAsTheyWere) {
    writeFile("Quote.txt", kOneQuote);
    const std::string before = "[lastquote]\r\n0=old\r\n";
    writeSettings(before);
    // A folder in the place of the file makes the write fail.
    QDir().mkpath(QString::fromStdString(home->settingsFile("control.ini")));
    TQuoteForm& f = start();

    f.SetMarqueeClick();

    EXPECT_EQ(failures->lastText(),
              QString::fromStdString("Unable to write to " + home->settingsFile("control.ini") + "."));
    // The failure has to stop the command before it touches [lastquote].
    EXPECT_EQ(settingsText(), before);
}

TEST_F(ViewerCommandTest, AboutCommandShowsTheBoxWithoutBlocking) {
    writeFile("Quote.txt", kOneQuote);
    TQuoteForm& f = start();
    // The box already exists, hidden, once the viewer has started; the command only shows it.
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_FALSE(AboutBox->isVisible());

    QTest::mouseClick(f.About, Qt::LeftButton);
    EXPECT_TRUE(AboutBox->isVisible());
    EXPECT_FALSE(AboutBox->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(f.Countdown->isHidden());

    // Closed, then opened again from the Help menu: the same box comes back.
    AboutBox->close();
    EXPECT_FALSE(AboutBox->isVisible());
    f.findChild<QAction*>("About1")->trigger();
    EXPECT_TRUE(AboutBox->isVisible());
    EXPECT_EQ(AboutBox->ProgramTitle->text(), "VEK Quote");
}

} // namespace
