// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupWindow.h"
#include "popup/MnemonicLabel.h"
#include "tests/support/FakeCatalogue.h"
#include "tests/support/HostileNames.h"
#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"
#include "widgets/BevelPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A settings file naming a quote file in a fresh folder, and windows built over it.
class PopupWindowTest : public testing::Test {
  protected:
    // The bytes go to the file exactly as given, so a test controls encoding and line ends itself.
    // Call this before makeWindow, because the window reads settings and quotes while it is being
    // constructed.
    void writeQuotes(const std::string& bytes) {
        vqtest::writeBytes(quotes, bytes);
        nameQuoteFile(quotes);
    }
    // Writes the settings file that points at a path, without creating anything at that path;
    // tests of failures rely on this. The folder is made first, and mkpath also succeeds when it
    // already exists, so one test can call this repeatedly with different paths.
    void nameQuoteFile(const std::string& path) {
        QDir().mkpath(QString::fromStdString(home.path() + "/config/vekquote"));
        vqtest::writeBytes(home.settingsFile("vekquote.ini"), "[quotefile]\r\nfilename=" + path + "\r\n");
    }
    // Replaces the random draw by a fixed one: the callback notes in linesOffered how many choices
    // the window offered and returns r whatever that number is. Callers must therefore pick an r
    // below the count their quotes give. The callback writes through this, so a window must not
    // outlive its fixture.
    std::unique_ptr<PopupWindow> makeWindow(std::size_t r = 0) {
        return std::make_unique<PopupWindow>([this, r](std::size_t n) {
            linesOffered = n;
            return r;
        });
    }
    // Looks the label up by type as well as by object name, and gives null if either differs. Most
    // tests dereference the result at once, so renaming the label breaks them with a crash rather
    // than a failed expectation.
    static vq::MnemonicLabel* quoteOf(const PopupWindow& window) {
        return window.findChild<vq::MnemonicLabel*>("Display");
    }
    // Gives tests a handle on the window's own timer, so they can shorten its interval instead of
    // waiting for the full 20 seconds.
    static QTimer* timerOf(const PopupWindow& window) { return window.findChild<QTimer*>("Timer1"); }
    static QWidget* panel(const PopupWindow& window, const char* name) {
        return window.findChild<QWidget*>(name);
    }

    // Computes the size from the screen the tests really run on, through the same function whose
    // numbers PopupClientSize checks. An 800 by 800 screen gives 533 by 266.
    static QSize expectedClientSize() {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const auto size = vq::popupClientSize(screen.width(), screen.height());
        return {size.width, size.height};
    }

    // Must stay declared before quotes, whose initializer calls home.file; members are initialized
    // in the order of declaration.
    vqtest::TempHome home;
    std::string quotes = home.file("quotes.txt");
    // Stays 0 until the window calls the callback, so an expected count also proves that a draw
    // took place. It counts lines when the settings name a file, and quotes when they name a
    // folder.
    std::size_t linesOffered = 0;
};

// The size is checked straight after construction, but the position only once the window is
// exposed, since centring is promised for the shown window. On the 800 by 800 screen the client
// area is 533 by 266 and its corner lands at (133, 267).
TEST_F(PopupWindowTest, IsAFramelessTopWindowOfAThirdOfTheScreenCentredWhenShown) {
    writeQuotes("a\r\n");
    auto form = makeWindow();
    EXPECT_EQ(form->objectName(), "VEKQuoteDSFM");
    EXPECT_EQ(form->windowTitle(), "VEK Quote Display");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    // The offscreen platform's screen is 800 by 800 here; the sizes of other screens are in the
    // table of PopupClientSize.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize client = expectedClientSize();
    EXPECT_EQ(form->size(), client);
    // Repeats the rule in integer arithmetic, independently of popupClientSize, so that a mistake
    // in that function can't hide behind expectedClientSize.
    EXPECT_EQ(client, QSize(screen.width() * 2 / 3, screen.height() / 3));

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->geometry(),
              QRect(screen.x() + (screen.width() - client.width()) / 2,
                    screen.y() + (screen.height() - client.height()) / 2, client.width(), client.height()));
    EXPECT_EQ(panel(*form, "Panel2")->geometry(), form->rect());
    // The inner panel leaves a 2 pixel rim of Panel2 on every side: 529 by 262 at (2, 2) in a
    // window of 533 by 266. The double-click test needs that rim to hit Panel2 itself.
    EXPECT_EQ(panel(*form, "InnerPanel")->geometry(), QRect(2, 2, client.width() - 4, client.height() - 4));
}

// The names are a contract with the other tests here, which reach the controls only through
// findChild. The last two checks also pin the types of the label and the timer.
TEST_F(PopupWindowTest, EveryDesignedControlIsFoundByItsName) {
    writeQuotes("a\r\n");
    auto form = makeWindow();
    EXPECT_EQ(form->objectName(), "VEKQuoteDSFM");
    for (const char* name : {"Panel2", "InnerPanel", "Display"})
        EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_NE(quoteOf(*form), nullptr);
    EXPECT_NE(timerOf(*form), nullptr);
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::size_t r;
    // Each line of the quote is preceded by "\n\r". A quote followed by blank lines ends in one
    // more "\n\r", while the last quote of a file does not, as "\n\rB1" shows.
    QString caption;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class PopupWindowDecoding : public PopupWindowTest, public testing::WithParamInterface<DecodeCase> {};

TEST_P(PopupWindowDecoding, ShowsTheChosenQuoteDecodedAndCentredInTheInnerPanel) {
    const auto& c = GetParam();
    writeQuotes(c.bytes);
    auto form = makeWindow(c.r);
    // Holds for every row, as each file has two lines, two blank lines and one more line. A UTF-16
    // file split at the wrong bytes would give another count.
    EXPECT_EQ(linesOffered, 5u);
    EXPECT_EQ(quoteOf(*form)->text(), c.caption);
    // 18 points at 96 dots per inch are 18 * 96 / 72 = 24 pixels, so these short quotes are shown
    // at the starting size, not shrunk.
    EXPECT_EQ(quoteOf(*form)->font().pixelSize(), 24);
    const QSize client = expectedClientSize();
    // Centred, but held at least 20 pixels from the left edge. In a client area 533 wide, a label
    // of 400 stands at 66, while one of 503 would come to 15 and is moved to 20.
    EXPECT_EQ(quoteOf(*form)->x(), std::max(20, (client.width() - quoteOf(*form)->width()) / 2));
    EXPECT_EQ(quoteOf(*form)->y(), (client.height() - quoteOf(*form)->height()) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupWindowDecoding,
    testing::Values(DecodeCase{"second_quote", "A1\r\nA2\r\n\r\n\r\nB1\r\n", 4, "\n\rB1"},
                    DecodeCase{"utf8", "caf\xc3\xa9\r\n\xe2\x80\x9cq\xe2\x80\x9d\r\n\r\n\r\nB\r\n", 1,
                               QString::fromUtf8("\n\rcafé\n\r“q”\n\r")},
                    DecodeCase{"windows_1252", "caf\xe9\r\n\x93q\x94\r\n\r\n\r\nB\r\n", 0,
                               QString::fromUtf8("\n\rcafé\n\r“q”\n\r")},
                    DecodeCase{"utf16_little_endian",
                               vqtest::utf16File(u"caf\u00E9\r\n\u201Cq\u201D\r\n\r\n\r\nB\r\n",
                                                 vq::Utf16Order::LittleEndian),
                               1, QString::fromUtf8("\n\rcafé\n\r“q”\n\r")},
                    DecodeCase{"utf16_big_endian",
                               vqtest::utf16File(u"caf\u00E9\r\n\u201Cq\u201D\r\n\r\n\r\nB\r\n",
                                                 vq::Utf16Order::BigEndian),
                               4, "\n\rB"}),
    [](const auto& info) { return info.param.name; });

// Fortune quotes are drawn for a terminal: a drawing holds together only in a fixed-width font, and
// an "&" in one is the author's. The suite's quotes keep the window's font and the prefix rule.
struct LayoutFontCase {
    const char* name;
    bool folder; // the settings name a folder holding the file
    std::string bytes;
    // What the callback returns: a line index for a file, a quote index for a folder. The
    // fortune_file row draws 1, the second line of the drawing, and still expects the whole
    // drawing.
    std::size_t draw;
    std::size_t offered; // lines of a file, quotes of a folder
    // The label's text before the prefix rule is applied. A fortune's "AT&T" has to be stored as
    // "AT&&T" so that one "&" is drawn; a suite quote keeps its ampersands as they stand in the
    // file.
    QString caption;
    bool fixedPitch;
    // The accessible name: prefix marks resolved, "\n\r" turned into "\n" and the outer white
    // space removed. The drawing therefore loses the indent of its first line but keeps that of
    // its second.
    QString spoken;
    friend void PrintTo(const LayoutFontCase& c, std::ostream* os) { *os << c.name; }
};

class PopupWindowLayoutFont : public PopupWindowTest, public testing::WithParamInterface<LayoutFontCase> {};

TEST_P(PopupWindowLayoutFont, FortuneQuotesShowInTheFixedWidthFontAsWrittenAndSuiteQuotesAsBefore) {
    const auto& c = GetParam();
    // The same bytes are read either directly or as the one file of a folder, which shows that the
    // layout is recognized on both routes. Only the count changes: 5 lines against 2 quotes.
    if (c.folder) {
        QDir().mkpath(QString::fromStdString(home.file("collection")));
        vqtest::writeBytes(home.file("collection/quotes"), c.bytes);
        nameQuoteFile(home.file("collection"));
    } else {
        writeQuotes(c.bytes);
    }
    vqtest::FailureRecorder failures;
    auto form = makeWindow(c.draw);
    EXPECT_TRUE(failures.shown().empty());
    EXPECT_EQ(linesOffered, c.offered);
    vq::MnemonicLabel* quote = quoteOf(*form);
    EXPECT_EQ(quote->text(), c.caption);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(quote)->text(QAccessible::Name), c.spoken);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo describes the font really in use, whereas QFont holds only what was asked for, so
    // a substituted proportional font would be noticed here.
    EXPECT_EQ(QFontInfo(quote->font()).fixedPitch(), c.fixedPitch);
    EXPECT_EQ(quote->font().family(), c.fixedPitch ? fixed.family() : form->font().family());
    // Either size, the text starts at 18 points and shrinks only to fit.
    EXPECT_EQ(quote->font().pixelSize(), 24);
}

const std::string SuiteQuotes = "Fish && Chips\r\nfor &two\r\n\r\n\r\nSecond\r\n";
// Two quotes, each closed by a line holding only "%". The separators count as lines too, which
// makes 5: two of the drawing, "%", "Second" and "%".
const std::string FortuneQuotes = "  /\\_/\\\n ( o.o ) AT&T\n%\nSecond\n%\n";

INSTANTIATE_TEST_SUITE_P(
    Table, PopupWindowLayoutFont,
    testing::Values(LayoutFontCase{"suite_file", false, SuiteQuotes, 0, 5,
                                   "\n\rFish && Chips\n\rfor &two\n\r", false, "Fish & Chips\nfor two"},
                    LayoutFontCase{"suite_folder", true, SuiteQuotes, 0, 2,
                                   "\n\rFish && Chips\n\rfor &two\n\r", false, "Fish & Chips\nfor two"},
                    LayoutFontCase{"fortune_file", false, FortuneQuotes, 1, 5,
                                   "\n\r  /\\_/\\\n\r ( o.o ) AT&&T", true, "/\\_/\\\n ( o.o ) AT&T"},
                    LayoutFontCase{"fortune_folder", true, FortuneQuotes, 0, 2,
                                   "\n\r  /\\_/\\\n\r ( o.o ) AT&&T", true, "/\\_/\\\n ( o.o ) AT&T"}),
    [](const auto& info) { return info.param.name; });

// The settings may name a folder: the popup draws one quote over all the quotes of its files, each
// as likely as any other, and says it cannot open a folder that holds none.
TEST_F(PopupWindowTest, AFolderGivesAQuoteOfAnyOfItsFilesAndOneWithoutQuotesTheDesignedBox) {
    const std::string folder = home.file("collection");
    QDir().mkpath(QString::fromStdString(folder));
    vqtest::writeBytes(folder + "/a.txt", "Alpha\r\n\r\n\r\nBeta\r\n");
    vqtest::writeBytes(folder + "/b", "Gamma\n%\nDelta\n%\n");
    // The explicit length is needed because the literal begins with a zero byte, at which the
    // plain constructor would stop and yield an empty string.
    vqtest::writeBytes(folder + "/b.dat", std::string("\0\0\0\2", 4));
    vqtest::writeBytes(folder + "/c-empty.txt", "");
    nameQuoteFile(folder);
    const QString shown[] = {"\n\rAlpha\n\r", "\n\rBeta", "\n\rGamma", "\n\rDelta"};
    // Walks through every possible draw. The count of 4 shows that b.dat and the empty file add no
    // quotes, and the order of the captions shows that a.txt comes before b.
    for (std::size_t n = 0; n < 4; ++n) {
        auto form = makeWindow(n);
        EXPECT_EQ(linesOffered, 4u);
        EXPECT_EQ(quoteOf(*form)->text(), shown[n]) << n;
    }

    // Leaves just c-empty.txt, so the folder still exists and can be listed but offers no quote.
    // The window must then report the folder itself as the thing it cannot open.
    for (const char* name : {"a.txt", "b", "b.dat"})
        QFile::remove(QString::fromStdString(folder + "/" + name));
    vqtest::FailureRecorder failures;
    auto form = makeWindow();
    ASSERT_EQ(failures.shown().size(), 1u);
    EXPECT_EQ(failures.lastText(), QString::fromStdString("Cannot open file " + folder + "."));
    EXPECT_EQ(quoteOf(*form)->text(), "Display");
    // The place the label has before any quote is fitted; a failure leaves both its text and its
    // position untouched.
    EXPECT_EQ(quoteOf(*form)->pos(), QPoint(13, 13));
}

// One unbroken run of 300 letters offers no space to wrap at. The width must still come down to
// the client width less 30, which is 503 pixels in a window 533 wide.
TEST_F(PopupWindowTest, ShrinksTheFontOfATextTooWideForTheWindow) {
    writeQuotes(std::string(300, 'W') + "\r\n");
    auto form = makeWindow();
    const QSize client = expectedClientSize();
    EXPECT_LE(quoteOf(*form)->width(), client.width() - 30);
    EXPECT_GE(quoteOf(*form)->x(), 20);
}

// Quotes too long for the window as written, on whatever screen the tests run.
struct LongQuote {
    const char* name;
    std::string bytes;
    bool cut; // too long even wrapped at the least readable size
    friend void PrintTo(const LongQuote& c, std::ostream* os) { *os << c.name; }
};

// Numbers the words so that a lost, repeated or split one shows up in the comparison: words(3)
// gives "word1 word2 word3", with no space at either end.
std::string words(int count) {
    std::string line;
    for (int w = 1; w <= count; ++w)
        line += (w > 1 ? " word" : "word") + std::to_string(w);
    return line;
}

// Gives count numbered lines and then a signature line, all ended by CRLF, with no blank line
// between them, so that the whole text is a single quote.
std::string manyLines(int count) {
    std::string text;
    for (int l = 1; l <= count; ++l)
        text += "Line " + std::to_string(l) + "\r\n";
    return text + "\u2014 Someone\r\n";
}

class PopupWindowLongQuote : public PopupWindowTest, public testing::WithParamInterface<LongQuote> {};

TEST_P(PopupWindowLongQuote, StaysInsideTheFrameReadableAndEndsInAnEllipsisWhenCut) {
    const LongQuote& c = GetParam();
    writeQuotes(c.bytes);
    auto form = makeWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const vq::MnemonicLabel* quote = quoteOf(*form);
    const QWidget* inner = panel(*form, "InnerPanel");
    // Inside the inner panel's lowered bevel, which is 2 pixels wide.
    EXPECT_TRUE(inner->rect().adjusted(2, 2, -2, -2).contains(quote->geometry()))
        << quote->geometry().x() << "," << quote->geometry().y() << " " << quote->width() << "x"
        << quote->height() << " in " << inner->width() << "x" << inner->height();
    // The label's font is set in pixels, so the least readable size of 8 points is converted
    // before the two are compared.
    EXPECT_GE(quote->font().pixelSize(), vq::pointsToPixels(8));
    const QString shown = quote->shownText();
    // A quote of one line brings a single break, the one that opens the caption, so more than two
    // can only come from wrapping. The tall quote has its own breaks and passes by those.
    EXPECT_GT(shown.count(u'\n'), 2) << "not wrapped";
    EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut) << shown.right(40).toStdString();
    // The caption's first line break draws an empty line above the quote.
    EXPECT_TRUE(
        shown.trimmed().startsWith(c.bytes.substr(0, std::min<std::size_t>(c.bytes.find('\r'), 11)).c_str()))
        << shown.left(40).toStdString();
    // A cut text has lost its end and gained an ellipsis, so only an uncut one can be compared in
    // full. Turning breaks into spaces and collapsing white space removes the wrapping; a word
    // split in the middle would then show a space too many.
    if (!c.cut) {
        // Wrapped at word boundaries: every word whole, on one line or the next.
        EXPECT_EQ(QString(shown).replace(u'\n', u' ').simplified(),
                  QString::fromStdString(c.bytes).simplified());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PopupWindowLongQuote,
                         testing::Values(LongQuote{"wide", words(40) + "\r\n", false},
                                         LongQuote{"long_line", words(1500) + "\r\n", true},
                                         LongQuote{"tall", manyLines(120), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The callback runs while the constructor is still at work, before the caller has a finished
// window, so the test finds the window through the application's list of top-level widgets. The
// timer must already be active then, at 20000 milliseconds.
TEST_F(PopupWindowTest, TimerRunsBeforeTheQuoteIsChosen) {
    writeQuotes("a\r\n");
    bool timerRunning = false;
    PopupWindow form([&](std::size_t) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* timer = w->findChild<QTimer*>("Timer1"))
                timerRunning = timer->isActive() && timer->interval() == 20000;
        return std::size_t{0};
    });
    EXPECT_TRUE(timerRunning);
}

struct FailureCase {
    const char* name;
    bool nameAFile; // else no settings file: "Quotes.txt" in the current folder
    // Null for the named file, whose path lies in a temporary folder and is known only at run
    // time; the test builds that message itself.
    const char* message;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class PopupWindowFailure : public PopupWindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PopupWindowFailure, ShowsTheFailureThenTheUntouchedWindowWhichStillCloses) {
    const auto& c = GetParam();
    const QString oldCurrent = QDir::currentPath();
    // Without settings the window falls back on the relative name Quotes.txt, so the current
    // folder must be one that holds no such file. Otherwise the result would depend on where the
    // tests were started.
    QDir::setCurrent(QString::fromStdString(home.path()));
    const std::string missing = home.file("missing.txt");
    if (c.nameAFile)
        nameQuoteFile(missing);
    // Has to exist before makeWindow, since the failure box is shown during construction.
    vqtest::FailureRecorder failures;
    auto form = makeWindow();
    // Restored before the first ASSERT: a failing ASSERT leaves the function at once, and the
    // changed folder would carry over to later tests in the same process.
    QDir::setCurrent(oldCurrent);

    ASSERT_EQ(failures.shown().size(), 1u);
    EXPECT_EQ(failures.lastText(),
              c.nameAFile ? QString::fromStdString("Cannot open file " + missing + ".") : QString(c.message));
    EXPECT_EQ(quoteOf(*form)->text(), "Display");
    EXPECT_EQ(quoteOf(*form)->pos(), QPoint(13, 13));
    EXPECT_EQ(quoteOf(*form)->font().pixelSize(), 24);
    EXPECT_EQ(form->size(), expectedClientSize());

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // A new interval takes effect on a running timer. At the designed 20 seconds, qWaitFor would
    // give up first, as it waits five seconds by default.
    timerOf(*form)->setInterval(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Table, PopupWindowFailure,
                         testing::Values(FailureCase{"named_file_missing", true, nullptr},
                                         FailureCase{"no_settings_default_missing", false,
                                                     "Cannot open file Quotes.txt."}),
                         [](const auto& info) { return info.param.name; });

// Another user may have put the name in the settings: its box shows it as plain text in which
// nothing acts.
TEST_F(PopupWindowTest, ShowsANameWithMarkupAndActingCharactersAsPlainText) {
    // The file is never created, so the whole name, markup included, has to pass through the
    // settings and into the failure text. The markup must come back unchanged, while the acting
    // characters appear in their shown form.
    const std::string missing = home.file(vqtest::MarkupPath + vqtest::ActingSetting);
    nameQuoteFile(missing);
    vqtest::FailureRecorder failures;
    auto form = makeWindow();
    ASSERT_EQ(failures.shown().size(), 1u);
    EXPECT_EQ(failures.lastText(),
              QString::fromStdString("Cannot open file " + home.file(vqtest::MarkupPath)) +
                  vqtest::ActingSettingShown + ".");
}

// What the settings name may be anything at all: the popup opens at every log-in, so it must never
// wait on a named pipe nor read an endless device, only show its one failure box and go. A folder
// here holds no quote.
TEST_F(PopupWindowTest, AnythingButAReadableRegularFileGivesTheDesignedBoxAtOnce) {
    // Declared outside the loop so that it covers every path; a window that blocked while opening
    // one of them would never reach an expectation.
    const vqtest::Watchdog watchdog(30);
    for (const auto& strange : vqtest::strangePaths(home.path())) {
        SCOPED_TRACE(strange.kind);
        nameQuoteFile(strange.path);
        // A fresh recorder for each path, so that the count of one box applies to this window
        // alone.
        vqtest::FailureRecorder failures;
        auto form = makeWindow();
        ASSERT_EQ(failures.shown().size(), 1u);
        EXPECT_EQ(failures.lastText(), QString::fromStdString("Cannot open file " + strange.path + "."));
        EXPECT_EQ(quoteOf(*form)->text(), "Display");
    }
}

// In the user's language: the title a screen reader and the task bar say, the word that stands
// where no quote could be read, and the failure box that says why.
TEST_F(PopupWindowTest, SpeaksTheUsersLanguage) {
    // Must be in place before the window is built, because title, label and failure text are all
    // produced in the constructor. Each entry is found by its context and source text together.
    const vqtest::FakeCatalogue french({
        {{"PopupWindow", "VEK Quote Display"}, QString::fromUtf8("Citation VEK Quote")},
        {{"PopupWindow", "Display"}, QString::fromUtf8("Affichage")},
        {{"vq::FileFailure", "Cannot open file %1"}, QString::fromUtf8("Impossible d'ouvrir le fichier %1")},
    });
    nameQuoteFile(home.file("missing.txt"));
    vqtest::FailureRecorder failures;
    auto form = makeWindow();
    EXPECT_EQ(form->windowTitle(), "Citation VEK Quote");
    EXPECT_EQ(quoteOf(*form)->text(), "Affichage");
    ASSERT_EQ(failures.shown().size(), 1u);
    // Compares only the beginning, up to the full stop after the path, and leaves whatever may
    // follow it open.
    EXPECT_TRUE(failures.lastText().startsWith(
        QString::fromStdString("Impossible d'ouvrir le fichier " + home.file("missing.txt") + ".")))
        << failures.lastText().toStdString();
}

TEST_F(PopupWindowTest, AFirstRunWithoutQuotesTxtInTheWorkingFolderShowsTheInstalledSample) {
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home.path()));
    QDir().mkpath(QString::fromStdString(home.path() + "/data/vekquote"));
    // The installed file is called Quote.txt, unlike the Quotes.txt looked for in the current
    // folder. The home has no settings file and no Quotes.txt, so this sample is the only text
    // that can be shown.
    vqtest::writeBytes(home.path() + "/data/vekquote/Quote.txt", "The installed sample\r\n");
    vqtest::FailureRecorder failures;
    auto form = makeWindow();
    QDir::setCurrent(oldCurrent);

    EXPECT_TRUE(failures.shown().empty());
    EXPECT_EQ(quoteOf(*form)->text(), "\n\rThe installed sample");
}

// The name read out must match what is drawn, not the stored caption: "&&" becomes "&", the mark
// in "&two" disappears, and the break that opens the caption is left out.
TEST_F(PopupWindowTest, AScreenReaderFindsTheWindowAndTheQuoteAsDrawn) {
    writeQuotes("Fish && Chips\r\nfor &two\r\n");
    auto form = makeWindow();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QAccessibleInterface* quote = QAccessible::queryAccessibleInterface(quoteOf(*form));
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "VEK Quote Display");
    EXPECT_EQ(quote->role(), QAccessible::StaticText);
    EXPECT_EQ(quote->text(QAccessible::Name), "Fish & Chips\nfor two");
}

class PopupWindowDoubleClick : public PopupWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(PopupWindowDoubleClick, Closes) {
    writeQuotes("a quote\r\n");
    auto form = makeWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* target = form->findChild<QWidget*>(GetParam());
    ASSERT_TRUE(target);
    // A point that lies on this widget and on none of its children: the frame, the panel's
    // border, the middle of the text.
    const QPoint at = target == quoteOf(*form) ? target->rect().center() : QPoint(1, 1);
    // Checks the choice of point before the click. If a child covered it, the event would still be
    // sent to target, but the test would no longer match what a user's double click hits.
    ASSERT_EQ(form->childAt(target->mapTo(form.get(), at)), target);

    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
}

TEST_F(PopupWindowTest, EscClosesAsADoubleClickDoesAndOtherKeysDoNot) {
    writeQuotes("a quote\r\n");
    auto form = makeWindow();
    form->show();
    // Key events need an active window, so the test activates it and waits before sending any.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Space);
    // Only a bare Esc closes, so Shift+Esc must leave the window open. Both keys that do nothing
    // come first, as they could prove nothing once the window is closed.
    QTest::keyClick(form.get(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, PopupWindowDoubleClick, testing::Values("Display", "InnerPanel", "Panel2"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PopupWindowTest, ClosesAtTheTimersTickOnceShownAndNotOnASingleClick) {
    writeQuotes("a quote\r\n");
    auto form = makeWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The click is sent while the timer still has its long interval; shortening it first could let
    // a tick close the window and make the single click look responsible.
    QTest::mouseClick(quoteOf(*form), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    timerOf(*form)->setInterval(30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
}

} // namespace
