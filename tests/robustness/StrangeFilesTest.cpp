// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer on files that change under it or were never quote files: a quote file deleted, emptied,
// cut short or grown while it is on show, and a file of nothing but NUL bytes. Every command must
// go on working on the quotes the viewer read, with no failure box and no crash.

#include "tests/viewer/ViewerFixture.h"

#include "settings/SettingsKeys.h"
#include "tests/support/StrangePaths.h"
#include "viewer/FavouritesDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace {

using vq::FavouritesDialog;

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
    book().setCurrent(3);
    GetParam().change(path);

    click("NextQuote");
    EXPECT_EQ(shown(), "Quote 4\n");
    click("Back");
    EXPECT_EQ(shown(), "Quote 3\n");
    click("PrevQuote");
    EXPECT_EQ(shown(), "Quote 2\n");
    click("CopyToClipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), "Quote 2\n");
    EXPECT_EQ(book().find(QStringLiteral("quote 7")), std::vector<std::uint32_t>{7});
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
    book().setCurrent(5);
    fs::remove(favourites());
    addToFavourites();
    EXPECT_EQ(vqtest::readBytes(favourites()), "Quote 5\r\n\r\n\r\n");
    EXPECT_EQ(book().count(), 1);
    EXPECT_EQ(shown(), "Quote 5\n");
    EXPECT_TRUE(failures->shown().empty());
}

// A path that names no quote file, in each way a path reaches the viewer.
enum class Way { CommandLine, OpenDialog };

class NoQuoteFile : public StrangeFilesTest,
                    public testing::WithParamInterface<std::tuple<const char*, Way>> {
  protected:
    vqtest::StrangePath strange() const { return vqtest::strangePath(home->path(), std::get<0>(GetParam())); }
};

std::string caseName(const testing::TestParamInfo<std::tuple<const char*, Way>>& info) {
    return std::string(std::get<1>(info.param) == Way::CommandLine ? "command_line_" : "open_dialog_") +
           std::get<0>(info.param);
}

// Named on the command line (as a file manager's Open With names it) or chosen with Open, the path
// is refused: one box names it and says why, and the file on show stays the file remembered.
TEST_P(NoQuoteFile, IsRefusedWithItsReasonAndTheFileBeforeStays) {
    const vqtest::Watchdog watchdog(30);
    const auto bad = strange();
    const std::string good = writeFile("Good.txt", tenQuotes());
    writeSettings("[quotefile]\r\nfilename=" + good + "\r\n");
    if (std::get<1>(GetParam()) == Way::CommandLine) {
        start(bad.path);
    } else {
        start();
        window().setOpenFileDialog(
            [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(bad.path); });
        window().findChild<QAction*>("Open1")->trigger();
    }
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->lastText(),
              QString::fromStdString("Cannot open file " + bad.path + ".\n" + bad.reason));
    EXPECT_EQ(book().path(), good);
    EXPECT_EQ(book().count(), 10);
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Good.txt");
    window().close();
    EXPECT_NE(settingsText().find("filename=" + good + "\r\n"), std::string::npos) << settingsText();
}

// The command line takes a folder of quote files as well, the Open command a file only.
INSTANTIATE_TEST_SUITE_P(Ways, NoQuoteFile,
                         testing::Combine(testing::ValuesIn(vqtest::NoQuoteSourceKinds),
                                          testing::Values(Way::CommandLine, Way::OpenDialog)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Folder, NoQuoteFile,
                         testing::Combine(testing::Values("folder"), testing::Values(Way::OpenDialog)),
                         caseName);

// Named in the settings at start: the placeholder quote shows, as designed for a missing file, the
// status line says why, with no box before the window, and the settings keep naming the file,
// which may be back at the next start (a drive not mounted yet).
class NoQuoteFileInTheSettings : public StrangeFilesTest, public testing::WithParamInterface<const char*> {};

TEST_P(NoQuoteFileInTheSettings, ShowsThePlaceholderWithItsReasonAndIsStillRemembered) {
    const vqtest::Watchdog watchdog(30);
    const auto bad = vqtest::strangePath(home->path(), GetParam());
    writeSettings("[quotefile]\r\nfilename=" + bad.path + "\r\n");
    start();
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_EQ(window().findChild<QLabel*>("StatusLine")->text(),
              QString::fromStdString("Cannot open file " + bad.path + ". " + bad.reason));
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_EQ(book().count(), 1);
    window().close();
    EXPECT_NE(settingsText().find("filename=" + bad.path + "\r\n"), std::string::npos) << settingsText();
}

// A folder named there is a book of quote files (QuoteFolderWindowTest).
INSTANTIATE_TEST_SUITE_P(Kinds, NoQuoteFileInTheSettings, testing::ValuesIn(vqtest::NoQuoteSourceKinds),
                         [](const auto& info) { return std::string(info.param); });

// A name that is no valid UTF-8 (a file from an old system, a Windows-1252 name) opens from the
// command line as the very file it names, and the settings remember its bytes.
TEST_F(StrangeFilesTest, ANameThatIsNoValidUtf8OpensAndIsRememberedByItsBytes) {
    const std::string name = home->file("caf\xe9 quotes.txt");
    vqtest::writeBytes(name, tenQuotes());
    start(name);
    EXPECT_TRUE(failures->shown().empty());
    EXPECT_EQ(book().path(), name);
    EXPECT_EQ(book().count(), 10);
    window().close();
    EXPECT_NE(settingsText().find("filename=" + name + "\r\n"), std::string::npos) << settingsText();
    restart();
    EXPECT_EQ(book().count(), 10);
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
