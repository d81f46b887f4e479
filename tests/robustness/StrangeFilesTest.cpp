// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer on files that change under it or were never quote files: a quote file deleted, emptied,
// cut short or grown while it is on show, and a file of nothing but NUL bytes. Every command must
// go on working on the quotes the viewer read, with no failure box and no crash.

#include "ViewerFixture.h"

#include "FavouritesDialog.h"
#include "SettingsKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class StrangeFilesTest : public ViewerTest {
  protected:
    void click(const char* name) { QTest::mouseClick(mainControl(name), Qt::LeftButton); }

    // The Add command with OK pressed at once; a dialog still open after a few seconds is closed.
    void addToFavourites() {
        FavouritesDialog* dialog = &viewer().favouritesDialog();
        QTimer::singleShot(0, dialog,
                           [dialog] { QTest::mouseClick(control(*dialog, "AddOK"), Qt::LeftButton); });
        QTimer::singleShot(5000, dialog, [dialog] { dialog->reject(); });
        click("AddQuote");
        EXPECT_FALSE(dialog->isVisible());
    }

    std::string favourites() const { return home->file("FavQuote.txt"); }
    std::string controlIni() const { return home->settingsFile(vq::keys::ControlFile); }
};

struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> change;
};

class QuoteFileChangedWhileShown : public StrangeFilesTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(QuoteFileChangedWhileShown, EveryCommandWorksOnTheQuotesRead) {
    const std::string path = writeFile("Quote.txt", tenQuotes());
    writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
    start();
    book().show(3);
    GetParam().change(path);

    click("NextQuote");
    EXPECT_EQ(shown(), "Quote 4\n");
    click("Back");
    EXPECT_EQ(shown(), "Quote 3\n");
    click("PrevQuote");
    EXPECT_EQ(shown(), "Quote 2\n");
    click("CopyToClipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), "Quote 2\n");
    EXPECT_EQ(book().find(QStringLiteral("quote 7")), std::vector<std::int32_t>{7});
    addToFavourites();
    EXPECT_EQ(vqtest::readBytes(favourites()), "Quote 2\r\n\r\n\r\n");
    click("SetMarquee");
    EXPECT_EQ(vqtest::readBytes(controlIni()), "[Screen Saver.Marquee]\r\nText= Quote 2\r\n");
    click("NewQuote");
    EXPECT_EQ(book().count(), 10) << "nothing is read again";
    EXPECT_TRUE(failures->shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, QuoteFileChangedWhileShown,
    testing::Values(ChangeCase{"deleted", [](const std::string& p) { fs::remove(p); }},
                    ChangeCase{"emptied", [](const std::string& p) { fs::resize_file(p, 0); }},
                    ChangeCase{"cut_inside_a_quote", [](const std::string& p) { fs::resize_file(p, 12); }},
                    ChangeCase{"grown",
                               [](const std::string& p) {
                                   std::ofstream(p, std::ios::app | std::ios::binary)
                                       << "Quote 10\r\n\r\n\r\n";
                               }},
                    ChangeCase{"replaced_by_a_folder",
                               [](const std::string& p) {
                                   fs::remove(p);
                                   fs::create_directory(p);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// When the quote file on show is the favourites file, an append reads it again: a deleted file comes
// back holding the one new quote.
TEST_F(StrangeFilesTest, TheFavouritesFileOnShowDeletedThenAppendedTo) {
    writeFile("FavQuote.txt", tenQuotes());
    writeSettings("[quotefile]\r\nfilename=" + favourites() + "\r\nInstallDir=" + home->path() + "\r\n");
    start();
    book().show(5);
    fs::remove(favourites());
    addToFavourites();
    EXPECT_EQ(vqtest::readBytes(favourites()), "Quote 5\r\n\r\n\r\n");
    EXPECT_EQ(book().count(), 1);
    EXPECT_EQ(shown(), "Quote 5\n");
    EXPECT_TRUE(failures->shown().empty());
}

// Nothing after a NUL byte is text, so a file of NUL bytes holds no quote at all.
TEST_F(StrangeFilesTest, AFileOfNulBytesHoldsNoQuoteAndNoCommandFails) {
    writeFile("Quote.txt", std::string(1 << 20, '\0'));
    writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
    start();
    EXPECT_EQ(book().count(), 0);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(mainControl<QComboBox>("QuoteList")->count(), 0);
    for (const char* command :
         {"NextQuote", "PrevQuote", "Back", "NewQuote", "CopyToClipboard", "SetMarquee"})
        click(command);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(book().find(QStringLiteral("a")).empty());
    addToFavourites();
    EXPECT_EQ(vqtest::readBytes(favourites()), "\r\n\r\n") << "an empty quote, as an emptied memo gives";
    EXPECT_TRUE(failures->shown().empty());
}

} // namespace
