// SPDX-License-Identifier: GPL-3.0-or-later
// The favourites dialog as the user drives it: what OK writes, when the quote file is reloaded, and
// that nothing is lost when the favourites file cannot be read or written.

#include <gtest/gtest.h>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/StrangePaths.h"
#include "tests/viewer/ViewerFixture.h"

#include "files/FileLock.h"
#include "tests/support/Utf16Bytes.h"
#include "viewer/FavouritesDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

// Readable failure messages for texts on screen.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using vq::FavouritesDialog;

namespace fs = std::filesystem;

class FavouritesDialogTest : public ViewerTest {
  protected:
    // Starts the viewer on the four quotes, showing quote `q`, with the install folder in the home.
    void startOn(int q, const std::string& quotes = kFourQuotes) {
        writeFile("Quote.txt", quotes);
        writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
        start();
        book().setCurrent(q);
    }
    std::string favourites() const { return home->file("FavQuote.txt"); }

    // Runs the Add command; `act` gets the open dialog. A dialog still open after a few seconds is
    // closed, so a fault fails the test instead of hanging it.
    void addQuote(const std::function<void(FavouritesDialog&)>& act) {
        FavouritesDialog* dialog = &viewer().favouritesDialog();
        bool acted = false;
        QTimer::singleShot(0, dialog, [&] {
            acted = true;
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(dialog->isModal());
            act(*dialog);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&watchdog, &QTimer::timeout, dialog, [&] {
            timedOut = true;
            dialog->reject();
        });
        watchdog.start(5000);
        QTest::mouseClick(mainControl("AddQuote"), Qt::LeftButton);
        EXPECT_TRUE(acted);
        EXPECT_FALSE(timedOut) << "the dialog did not close";
        EXPECT_FALSE(dialog->isVisible());
    }
    static QPlainTextEdit* memo(const FavouritesDialog& d) { return control<QPlainTextEdit>(d, "AddMemo"); }
    static QWidget* ok(const FavouritesDialog& d) { return control(d, "AddOK"); }
    void pressOK() {
        addQuote([](FavouritesDialog& d) { QTest::mouseClick(ok(d), Qt::LeftButton); });
    }
    // OK when the append cannot be done: the dialog stays open with the text as the user left it,
    // to try again or to copy it elsewhere; Cancel then closes it.
    void pressOKThatFails() {
        addQuote([](FavouritesDialog& d) {
            const QString typed = QStringLiteral("Typed with care,\nand not to be lost.");
            memo(d)->setPlainText(typed);
            QTest::mouseClick(ok(d), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "the dialog closed";
            EXPECT_EQ(memo(d)->toPlainText(), typed);
            QTest::mouseClick(control(d, "AddCancel"), Qt::LeftButton);
        });
    }
};

TEST_F(FavouritesDialogTest, EveryDesignedControlIsFoundByItsName) {
    startOn(0);
    const FavouritesDialog& dialog = viewer().favouritesDialog();
    EXPECT_EQ(dialog.objectName(), "AddQuoteFm");
    for (const char* name : {"AddMemo", "Panel1", "AddOK", "AddCancel"})
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(FavouritesDialogTest, OKCreatesTheFileThenAppendsToIt) {
    startOn(0);
    addQuote([](FavouritesDialog& d) {
        EXPECT_EQ(memo(d)->toPlainText(), "Alpha one\nAlpha two\n");
        QTest::keyClick(memo(d), Qt::Key_Return); // Enter is a new line here, not OK
        EXPECT_TRUE(d.isVisible());
        memo(d)->setPlainText("Alpha one\nAlpha two\n");
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });
    EXPECT_EQ(vqtest::readBytes(favourites()), "Alpha one\r\nAlpha two\r\n\r\n\r\n");

    book().setCurrent(2);
    pressOK();
    EXPECT_EQ(vqtest::readBytes(favourites()),
              "Alpha one\r\nAlpha two\r\n\r\n\r\nCharlie\r\nstill Charlie\r\n\r\n\r\n");
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(FavouritesDialogTest, EditsAreAppendedAndForgottenAtTheNextOpening) {
    startOn(1);
    addQuote([](FavouritesDialog& d) {
        memo(d)->selectAll();
        QTest::keyClicks(memo(d), "My own words");
        QTest::keyClick(ok(d), Qt::Key_Return);
    });
    EXPECT_EQ(vqtest::readBytes(favourites()), "My own words\r\n\r\n");
    addQuote([](FavouritesDialog& d) {
        EXPECT_EQ(memo(d)->toPlainText(), "Bravo\n");
        d.reject();
    });
}

TEST_F(FavouritesDialogTest, TheFavouritesFileOnShowIsReloaded) {
    startOn(0);
    vqtest::writeBytes(favourites(), "One\r\n\r\n\r\nTwo\r\n\r\n\r\n");
    book().open(favourites());
    ASSERT_EQ(book().count(), 2);
    const std::size_t shows = book().history().size();

    pressOK();
    EXPECT_EQ(book().count(), 3);
    EXPECT_EQ(mainControl<QLabel>("TotalQuotes")->text(), "   Total Quotes 3  ");
    EXPECT_EQ(book().history().size(), shows + 1) << "a random quote of the reloaded file is shown";
}

// The viewer reads a UTF-16 favourites file like any other, and the quote goes back into it in
// UTF-16, where the reload finds it.
TEST_F(FavouritesDialogTest, AUtf16FavouritesFileOnShowGetsTheQuoteInUtf16) {
    startOn(0);
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        vqtest::writeBytes(favourites(), vqtest::utf16File(u"One \u00E9\r\n\r\n\r\nTwo\r\n\r\n\r\n", order));
        book().open(favourites());
        ASSERT_EQ(book().count(), 2);
        book().setCurrent(0);

        pressOK();
        EXPECT_EQ(vqtest::readBytes(favourites()),
                  vqtest::utf16File(u"One \u00E9\r\n\r\n\r\nTwo\r\n\r\n\r\nOne \u00E9\r\n\r\n\r\n", order));
        EXPECT_EQ(book().count(), 3);
        EXPECT_EQ(book().quoteText(2), QString::fromUtf8("One \xC3\xA9\n"));
    }
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(FavouritesDialogTest, AnotherFileOnShowStaysAsItWas) {
    startOn(3);
    vqtest::writeBytes(favourites(), "One\r\n\r\n\r\n");
    const std::size_t shows = book().history().size();
    pressOK();
    EXPECT_EQ(vqtest::readBytes(favourites()), "One\r\n\r\n\r\nDelta\r\n\r\n\r\n");
    EXPECT_EQ(book().count(), 4);
    EXPECT_EQ(book().current(), 3);
    EXPECT_EQ(book().history().size(), shows);
}

TEST_F(FavouritesDialogTest, AQuoteOfAFortuneFileIsAppendedInTheSuitesLayout) {
    startOn(0, "A line\n\nand another\n%\nNext\n%\n");
    ASSERT_EQ(book().count(), 2);
    book().setCurrent(0);
    pressOK();
    EXPECT_EQ(vqtest::readBytes(favourites()), "A line\r\n\r\nand another\r\n\r\n\r\n");
    EXPECT_TRUE(failures->shown().empty());
}

// The new text is written in the favourites file's own encoding; a new file is UTF-8.
struct EncodingCase {
    const char* name;
    std::optional<std::string> before;
    std::string after;
};
void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class FavouritesEncoding : public FavouritesDialogTest, public testing::WithParamInterface<EncodingCase> {};

using namespace std::string_literals;
// A UTF-16 favourites file's lines are split on its 16-bit units: the lone CR, the lone LF and the
// NUL unit here all stay in step. (One of an odd length is refused: FavouritesEncodings below.)
std::string utf16Before(vq::Utf16Order order) {
    return vqtest::utf16File(u"na\u00EFve\r\n\r\n\r\nA\rB\0\nC"s, order);
}
std::string utf16After(vq::Utf16Order order) {
    return vqtest::utf16File(u"na\u00EFve\r\n\r\n\r\nA\r\nB\0\r\nC\r\nCaf\u00E9\r\n\r\n\r\n"s, order);
}
const std::string kUtf16LeBefore = utf16Before(vq::Utf16Order::LittleEndian);
const std::string kUtf16LeAfter = utf16After(vq::Utf16Order::LittleEndian);
const std::string kUtf16BeBefore = utf16Before(vq::Utf16Order::BigEndian);
const std::string kUtf16BeAfter = utf16After(vq::Utf16Order::BigEndian);
// Every byte stays, what follows a NUL included, and the file is still UTF-8.
const std::string kNulBefore = "na\xC3\xAF\0ve\r\n\0\r\n\r\nlast\0"s;
const std::string kNulAfter = kNulBefore + "\r\nCaf\xC3\xA9\r\n\r\n\r\n";

TEST_P(FavouritesEncoding, FollowsTheFile) {
    startOn(0, "Caf\xC3\xA9\r\n");
    if (GetParam().before)
        vqtest::writeBytes(favourites(), *GetParam().before);
    pressOK();
    EXPECT_EQ(vqtest::readBytes(favourites()), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Files, FavouritesEncoding,
                         testing::Values(EncodingCase{"NewFile", std::nullopt, "Caf\xC3\xA9\r\n\r\n\r\n"},
                                         EncodingCase{"Utf8File", "na\xC3\xAFve\r\n\r\n\r\n",
                                                      "na\xC3\xAFve\r\n\r\n\r\nCaf\xC3\xA9\r\n\r\n\r\n"},
                                         EncodingCase{"Windows1252File", "na\xEFve\r\n\r\n\r\n",
                                                      "na\xEFve\r\n\r\n\r\nCaf\xE9\r\n\r\n\r\n"},
                                         EncodingCase{"Utf16LittleEndianFile", kUtf16LeBefore, kUtf16LeAfter},
                                         EncodingCase{"Utf16BigEndianFile", kUtf16BeBefore, kUtf16BeAfter},
                                         EncodingCase{"FileWithNulBytes", kNulBefore, kNulAfter}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel, Esc and the close box write nothing.
class FavouritesDismissed : public FavouritesDialogTest, public testing::WithParamInterface<const char*> {};

TEST_P(FavouritesDismissed, WritesNothing) {
    startOn(0);
    vqtest::writeBytes(favourites(), "One\n");
    const std::string how = GetParam();
    addQuote([&](FavouritesDialog& d) {
        if (how == "Cancel")
            QTest::mouseClick(control(d, "AddCancel"), Qt::LeftButton);
        else if (how == "Esc")
            QTest::keyClick(memo(d), Qt::Key_Escape);
        else
            d.close();
    });
    EXPECT_EQ(vqtest::readBytes(favourites()), "One\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, FavouritesDismissed, testing::Values("Cancel", "Esc", "CloseBox"));

using vqtest::ReadsAsOrdinaryUser;

// What stands at the favourites path cannot be read: it must stay as it was, and the failure is
// shown.
class FavouritesUnreadable : public FavouritesDialogTest, public testing::WithParamInterface<const char*> {};

TEST_P(FavouritesUnreadable, KeepsItsContent) {
    startOn(0);
    const std::string kind = GetParam();
    // An ordinary user may write the folder, so only the read stands in the way.
    fs::permissions(home->path(), fs::perms::all);
    const std::string inside = favourites() + "/keep.txt";
    if (kind == "NoReadPermission") {
        vqtest::writeBytes(favourites(), "Precious\r\n\r\n\r\n");
        fs::permissions(favourites(), fs::perms::none);
    } else {
        fs::create_directory(favourites());
        vqtest::writeBytes(inside, "Precious");
    }
    {
        ReadsAsOrdinaryUser ordinary;
        if (kind == "NoReadPermission") {
            ASSERT_LT(::open(favourites().c_str(), O_RDONLY), 0) << "the file must be unreadable here";
        }
        pressOKThatFails();
    }
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->lastText(),
              QString::fromStdString(
                  "Cannot open file " + favourites() + ".\n" +
                  (kind == "NoReadPermission" ? std::strerror(EACCES) : "Is a folder, not a file")));
    if (kind == "NoReadPermission") {
        fs::permissions(favourites(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(vqtest::readBytes(favourites()), "Precious\r\n\r\n\r\n");
    } else {
        EXPECT_EQ(vqtest::readBytes(inside), "Precious");
    }
    EXPECT_EQ(book().count(), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FavouritesUnreadable,
                         testing::Values("NoReadPermission", "FolderInItsPlace"));

TEST_F(FavouritesDialogTest, ARefusedWriteKeepsTheFileAndSkipsTheReload) {
    startOn(0);
    const std::string before = "One\r\n\r\n\r\nTwo\r\n\r\n\r\n";
    vqtest::writeBytes(favourites(), before);
    book().open(favourites());
    const std::size_t shows = book().history().size();
    {
        // Room for a few bytes more than the file holds: a cut-off copy would differ from it.
        vqtest::FileSizeLimit full(before.size() + 5);
        pressOKThatFails();
    }
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(failures->lastText(),
              QString::fromStdString("Cannot create file " + favourites() + ".\n" + std::strerror(EFBIG)));
    EXPECT_EQ(vqtest::readBytes(favourites()), before);
    EXPECT_EQ(book().count(), 2);
    EXPECT_EQ(book().history().size(), shows);
    for (const auto& entry : fs::directory_iterator(home->path())) {
        if (entry.path().string() == vq::lockFilePath(favourites()))
            continue; // the lock that guards the file stays for the next append
        EXPECT_EQ(entry.path().filename().string().find("FavQuote.txt."), std::string::npos)
            << "no temporary file is left behind: " << entry.path();
    }
}

// The disk is full at the first OK; once there is room, OK again appends the text as typed.
TEST_F(FavouritesDialogTest, AFailedAppendCanBeDoneAgainWithTheTextAsTyped) {
    startOn(0);
    addQuote([&](FavouritesDialog& d) {
        memo(d)->setPlainText(QStringLiteral("Mine"));
        {
            vqtest::FileSizeLimit full(2);
            QTest::mouseClick(ok(d), Qt::LeftButton);
        }
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });
    EXPECT_EQ(failures->shown().size(), 1u);
    EXPECT_EQ(vqtest::readBytes(favourites()), "Mine\r\n\r\n");
}

// A Windows-1252 file that cannot hold the quote becomes UTF-8, its old quotes kept character by
// character, and the user is told so once: the next append finds a UTF-8 file and says nothing.
TEST_F(FavouritesDialogTest, AWindows1252FileThatCannotHoldTheQuoteBecomesUtf8AndTheUserIsTold) {
    const std::string greek = "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1";
    startOn(0, greek + "\r\n");
    vqtest::writeBytes(favourites(), "na\xEFve \x80\r\n\r\n\r\n");
    QStringList told;
    const auto pressOKAndListen = [&] {
        addQuote([&](FavouritesDialog& d) {
            QTimer::singleShot(0, &d, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    box && box->objectName() == "FavouritesNowUtf8") {
                    told << box->text();
                    box->accept();
                }
            });
            QTest::mouseClick(ok(d), Qt::LeftButton);
        });
    };
    pressOKAndListen();
    const std::string once = "na\xC3\xAFve \xE2\x82\xAC\r\n\r\n\r\n" + greek + "\r\n\r\n\r\n";
    EXPECT_EQ(vqtest::readBytes(favourites()), once);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains("UTF-8")) << told.front().toStdString();
    pressOKAndListen();
    EXPECT_EQ(vqtest::readBytes(favourites()), once + greek + "\r\n\r\n\r\n");
    EXPECT_EQ(told.size(), 1) << "told once";
    EXPECT_TRUE(failures->shown().empty());
}

// FF FE 0D: a UTF-16 file that ends in half a character. Padding it would make that half a line end;
// it is left byte for byte, and the user is told why.
TEST_F(FavouritesDialogTest, AUtf16FileOfAnOddLengthIsLeftAsItIsAndTheUserToldWhy) {
    startOn(0);
    const std::string odd = vqtest::utf16File(u"One\r\n\r\n\r\n", vq::Utf16Order::LittleEndian) + "\x0D";
    vqtest::writeBytes(favourites(), odd);
    pressOKThatFails();
    EXPECT_EQ(vqtest::readBytes(favourites()), odd);
    ASSERT_EQ(failures->shown().size(), 1u);
    EXPECT_TRUE(failures->lastText().startsWith(
        QString::fromStdString("Cannot create file " + favourites() + ".\n")));
    EXPECT_TRUE(failures->lastText().contains("half a character")) << failures->lastText().toStdString();
}

} // namespace
