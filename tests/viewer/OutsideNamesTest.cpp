// SPDX-License-Identifier: GPL-3.0-or-later
// Names from outside in every place the viewer shows one: the failure box for a name on the command
// line, the caption, the notice of files passed over and its hint. Markup stays text, and nothing
// in a name acts. And text sizes from the settings that the pane could not show.

#include <gtest/gtest.h>

#include "tests/support/HostileNames.h"
#include "tests/viewer/ViewerFixture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

#include <filesystem>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using vqtest::ActingName;
using vqtest::ActingNameShown;
using vqtest::MarkupName;
using vqtest::MarkupPath;

TEST_F(ViewerTest, ANameOnTheCommandLineIsShownInItsBoxAsPlainTextThatDoesNotAct) {
    const std::string missing = home->file(MarkupPath + ActingName);
    start(missing);
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->lastText(), QString::fromStdString("Cannot open file " + home->file(MarkupPath)) +
                                        ActingNameShown + ".\nNo such file or directory");
}

TEST_F(ViewerTest, TheCaptionShowsAFilesNameWithNothingInItActing) {
    start(writeFile(ActingName, "Acting\r\n"));
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_EQ(window().windowTitle(), "VEKQuote : " + ActingNameShown);

    // A right-to-left name keeps to itself: the caption's own words stay where they are.
    start(writeFile("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt", "Shalom\r\n"));
    EXPECT_EQ(window().windowTitle(),
              QString::fromUtf16(u"VEKQuote : \u2068\u05e9\u05dc\u05d5\u05dd.txt\u2069"));
}

TEST_F(ViewerTest, AFoldersFilesAreNamedInTheCaptionAndTheHintAsPlainTextThatDoesNotAct) {
    const std::string folder = home->file("shared");
    std::filesystem::create_directory(folder);
    vqtest::writeBytes(folder + "/" + ActingName, "Acting\r\n");
    vqtest::writeBytes(folder + "/" + MarkupName, "");
    vqtest::writeBytes(folder + "/tab\tand\x1b[31mred.txt", "");
    start(folder);
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_EQ(window().windowTitle(), "VEKQuote : shared/" + ActingNameShown);

    auto* notice = mainControl<QLabel>("PassedOver");
    EXPECT_EQ(notice->text(), "2 files passed over");
    // A hint is read as markup once it looks like markup, as these names do: no bold, no picture,
    // no link, only the names as they are.
    EXPECT_EQ(vqtest::textAsShown(notice->toolTip()),
              QString::fromStdString(MarkupName) + ": holds no quote\n" +
                  QString::fromUtf16(u"tab\u2409and\u241b[31mred.txt: holds no quote"));
}

TEST_F(ViewerTest, ATextSizeAboveTheLargestIsTheLargestAndThePaneShowsTheQuote) {
    writeFile("Quote.txt", "W\r\n");
    writeSettings("[quotefile]\r\nfilename=Quote.txt\r\nFontSize=2147483647\r\n");
    start();
    auto* pane = mainControl<QPlainTextEdit>("Display");
    EXPECT_EQ(pane->font().pointSize(), vq::MaxTextSize);
    // A window as large as the letter: the letter is drawn.
    window().resize(1800, 1900);
    const QImage drawn = pane->viewport()->grab().toImage();
    qsizetype dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 100;
    EXPECT_GT(dark, 10000) << "the pane is blank";
}

} // namespace

namespace {

// A remembered file of such a name that has gone: its status line and the line's hint show the
// name as text, with nothing in it acting.
TEST_F(ViewerTest, AGoneRememberedFileIsNamedOnTheStatusLineAsPlainTextThatDoesNotAct) {
    const std::string gone = home->file(vqtest::MarkupPath + vqtest::ActingSetting);
    writeSettings("[quotefile]\r\nfilename=" + gone + "\r\n");
    start();
    auto* status = mainControl<QLabel>("StatusLine");
    const QString said = QString::fromStdString("Cannot open file " + home->file(vqtest::MarkupPath)) +
                         vqtest::ActingSettingShown + ". No such file or directory";
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
    EXPECT_EQ(status->text(), said);
    EXPECT_EQ(vqtest::textAsShown(status->toolTip()), said);
}

} // namespace

namespace {

// A first line of someone else's quote file that holds control characters and a direction
// override: its row in the drop-down list shows them as marks, and a tab stays a tab (the name
// rule makes "[" a "(", as ever).
TEST_F(ViewerTest, AQuotesNameInTheListShowsNothingThatActs) {
    start(writeFile("acting.txt", "Quote\x1b[31m red\t\xe2\x80\xae"
                                  "evil\r\n"));
    auto* list = mainControl<QComboBox>("QuoteList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), QString::fromUtf16(u"Quote\u241b(31m red\t\ufffdevil [0]"));
}

} // namespace
