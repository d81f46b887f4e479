// Start-up of the viewer: what it reads, what the window shows, how it is laid out, and how it
// copes with quote files and settings that are not what they should be.

#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "SpeedButton.h"
#include "SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <sys/stat.h>

namespace {

using namespace std::string_literals;

QStringList listItems(const TQuoteForm& f) {
    QStringList items;
    for (int i = 0; i < f.QuoteList->count(); ++i)
        items << f.QuoteList->itemText(i);
    return items;
}

TEST_F(ViewerTest, FirstRunReadsQuoteTxtFromTheWorkingFolder) {
    writeFile("Quote.txt", kFourQuotes);
    TQuoteForm& f = start();

    EXPECT_EQ(f.QuoteFileName, "Quote.txt");
    EXPECT_EQ(f.InstallDir, "");
    EXPECT_EQ(f.TextSize, 8);
    EXPECT_EQ(f.Display->font().pointSize(), 8);
    EXPECT_EQ(f.windowTitle(), "VEKQuote : Quote.txt");
    EXPECT_EQ(f.TotalQuotes->text(), "   Total Quotes 4  ");
    EXPECT_EQ(f.QuoteCount, 4);
    EXPECT_EQ(f.QuoteStart, (std::vector<std::int32_t>{0, 4, 7, 12, 13}));
    EXPECT_EQ(listItems(f), (QStringList{"Alpha one [0]", "Bravo [1]", "Charlie [2]", "Delta [3]"}));
    EXPECT_EQ(f.QuoteList->currentIndex(), -1);
    EXPECT_FALSE(f.QuoteList->isEditable());
    EXPECT_TRUE(f.QuoteList->hasFocus());

    // One random quote on show, and it is the history's only entry.
    EXPECT_EQ(f.History.size(), 1u);
    EXPECT_EQ(f.History.newest(), f.QuoteNo);
    EXPECT_EQ(f.CurrentQuote->text(), QString::number(f.QuoteNo + 1));
    const QStringList texts{"Alpha one\nAlpha two\n", "Bravo\n", "Charlie\nstill Charlie\n", "Delta\n"};
    EXPECT_EQ(shown(), texts.at(f.QuoteNo));
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(ViewerTest, AMissingQuoteFileShowsThePlaceholder) {
    writeSettings("[quotefile]\r\nfilename=" + home->file("gone.txt") + "\r\n");
    TQuoteForm& f = start();
    EXPECT_EQ(f.windowTitle(), "VEKQuote : gone.txt");
    EXPECT_EQ(f.TotalQuotes->text(), "   Total Quotes 1  ");
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_EQ(listItems(f), QStringList{"Please Select New Quote File [0]"});
    EXPECT_TRUE(failures->shown().empty()) << "the placeholder is the only answer";
}

TEST_F(ViewerTest, TheListSortsNamesIgnoringCaseWithNumbersAsText) {
    std::string bytes;
    for (int i = 0; i < 11; ++i)
        bytes += (i == 4 ? "alpha\r\n\r\n\r\n" : "Same\r\n\r\n\r\n");
    writeFile("Quote.txt", bytes);
    TQuoteForm& f = start();
    EXPECT_EQ(listItems(f),
              (QStringList{"alpha [4]", "Same [0]", "Same [1]", "Same [10]", "Same [2]", "Same [3]",
                           "Same [5]", "Same [6]", "Same [7]", "Same [8]", "Same [9]"}));
}

TEST_F(ViewerTest, TheWindowIsLaidOutAsDesigned) {
    writeFile("Quote.txt", kFourQuotes);
    TQuoteForm& f = start();
    EXPECT_EQ(f.Panel1->height(), 29);
    EXPECT_EQ(f.Panel2->height(), 30);
    EXPECT_EQ(f.QuoteList->geometry(), QRect(2, 7, f.frameGeometry().width() - 11, 21));
    EXPECT_EQ(f.CurrentQuote->geometry(), QRect(102, 8, 25, 13));
    EXPECT_EQ(f.SpinFontSize->geometry(), QRect(273, 4, 20, 20));

    const std::vector<std::tuple<QWidget*, int, int, QString>> toolbar{
        {f.NewFile, 2, 25, "Select Quote File"},
        {f.NewQuote, 30, 25, "Random Quote (Ctrl+R)"},
        {f.Back, 57, 25, ""},
        {f.PrevQuote, 85, 16, "Show Previous Quote (Ctrl + P)"},
        {f.NextQuote, 128, 16, "Show Next Quote (Ctrl + N)"},
        {f.CopyToClipboard, 155, 25, "Copy to Clipboard (Ctrl + C)"},
        {f.FindQuote, 185, 25, "Find Quote (Ctrl + F)"},
        {f.SetMarquee, 214, 25, "Set Screen\nSaver Text"},
        {f.AddQuote, 244, 25, "Add Quote To Favourites (Ctrl + A)"},
        {f.QuitButton, 303, 25, "Exit (Ctrl + X)"},
        {f.About, 332, 25, "About Vek Quote"}};
    for (const auto& [button, left, width, hint] : toolbar) {
        EXPECT_EQ(button->geometry(), QRect(left, 2, width, 25)) << button->objectName().toStdString();
        EXPECT_EQ(button->toolTip(), hint) << button->objectName().toStdString();
        EXPECT_FALSE(static_cast<QToolButton*>(button)->icon().isNull())
            << button->objectName().toStdString();
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(f.CurrentQuote->toolTip(), "Quote Number");
    EXPECT_EQ(f.SpinFontSize->toolTip(), "Font Size Changer");
    EXPECT_EQ(f.Countdown->toolTip(), "Exit Countdown \nClick to Cancel");

    // The two labels sit at the right edge, the countdown left of the total.
    EXPECT_EQ(f.TotalQuotes->geometry().right(), f.Panel1->width() - 1);
    EXPECT_EQ(f.Countdown->geometry().right() + 1, f.TotalQuotes->geometry().left());
    EXPECT_GT(f.Countdown->geometry().left(), f.About->geometry().right());
    EXPECT_TRUE(f.Countdown->isVisible());
    EXPECT_EQ(f.Countdown->text(), "");
    EXPECT_TRUE(f.Countdown->font().bold());
    EXPECT_EQ(f.Countdown->font().pixelSize(), 16);
    EXPECT_EQ(f.Countdown->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(f.Timer->isActive());
    EXPECT_EQ(f.Timer->interval(), 1000);

    EXPECT_TRUE(f.Display->isReadOnly());
    EXPECT_EQ(f.Display->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(f.Display->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Display->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Display->geometry().top(), f.Panel1->geometry().bottom() + 1);
    EXPECT_EQ(f.Display->geometry().bottom() + 1, f.Panel2->geometry().top());

    f.resize(700, 400);
    EXPECT_EQ(f.QuoteList->width(), f.frameGeometry().width() - 11);
    f.resize(300, 200);
    EXPECT_EQ(f.QuoteList->width(), f.frameGeometry().width() - 11);
}

QStringList describe(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions)
        out << a->text() + "|" + a->shortcut().toString();
    return out;
}

TEST_F(ViewerTest, BothMenusHoldEveryCommandWithItsShortcut) {
    writeFile("Quote.txt", kFourQuotes);
    TQuoteForm& f = start();
    EXPECT_EQ(describe(f.PopupMenu->actions()),
              (QStringList{"&Copy To Clipboard|Ctrl+C", "&Add To FavQuote File|Ctrl+A", "&Next Quote|Ctrl+N",
                           "&Previous Quote|Ctrl+P", "&Last Displayed Quote|Ctrl+L", "&Find|Ctrl+F",
                           "New &Random Quote|Ctrl+R", "Exit|Ctrl+X"}));
    EXPECT_EQ(f.popupActions(), f.PopupMenu->actions());

    const QList<QAction*> bar = f.MainMenu1->actions();
    EXPECT_EQ(describe(bar), (QStringList{"File|", "Edit|", "&Search|Ctrl+F", "View|", "Help|"}));
    EXPECT_EQ(bar[2]->menu(), nullptr) << "Search is a command of the bar itself";
    EXPECT_EQ(describe(bar[0]->menu()->actions()), (QStringList{"Open|Ctrl+O", "E&xit|"}));
    EXPECT_EQ(describe(bar[1]->menu()->actions()),
              (QStringList{"Copy |Ctrl+C", "Set Marque Text|Ctrl+M", "Add current to favourites|Ctrl+A"}));
    EXPECT_EQ(describe(bar[3]->menu()->actions()),
              (QStringList{"Back|Ctrl+L", "Previous|Ctrl+P", "Next|Ctrl+N", "Increase Font Size|Ctrl+I",
                           "Decrease Font Size|Ctrl+D", "Random Quote|Ctrl+R"}));
    EXPECT_EQ(describe(bar[4]->menu()->actions()), (QStringList{"Help|F1", "About|"}));
}

TEST_F(ViewerTest, SettingsChooseTheFileAndTheTextSize) {
    writeFile("Other.txt", "Only quote\r\n");
    writeSettings("[quotefile]\r\nfilename=Other.txt\r\nInstallDir=/some/where\r\nFontSize=14\r\n");
    TQuoteForm& f = start();
    EXPECT_EQ(f.windowTitle(), "VEKQuote : Other.txt");
    EXPECT_EQ(shown(), "Only quote\n");
    EXPECT_EQ(f.InstallDir, "/some/where");
    EXPECT_EQ(f.Display->font().pointSize(), 14);
}

struct FontSizeCase {
    const char* settings;
    int expected;
};
void PrintTo(const FontSizeCase& c, std::ostream* os) {
    *os << c.settings;
}

class FontSizeSetting : public ViewerTest, public ::testing::WithParamInterface<FontSizeCase> {};

TEST_P(FontSizeSetting, ReadsAsAnIntegerOrTheDefault) {
    writeFile("Quote.txt", kFourQuotes);
    writeSettings(GetParam().settings);
    TQuoteForm& f = start();
    EXPECT_EQ(f.TextSize, GetParam().expected);
    EXPECT_EQ(f.Display->font().pointSize(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FontSizeSetting,
    ::testing::Values(
        FontSizeCase{"[quotefile]\nFontSize=12\n", 12}, FontSizeCase{"[quotefile]\nFontSize=0x0C\n", 12},
        FontSizeCase{"[quotefile]\nFontSize=twelve\n", 8}, FontSizeCase{"[quotefile]\nFontSize=12pt\n", 8},
        FontSizeCase{"[quotefile]\nFontSize=\n", 8}, FontSizeCase{"[quotefile]\nFontSize=0\n", 8},
        FontSizeCase{"[quotefile]\nFontSize=-6\n", 8},
        FontSizeCase{"[QUOTEFILE]\nfontsize=10\nFontSize=20\n[quotefile]\nFontSize=30\n", 10},
        FontSizeCase{"garbage line\n=\n[quotefile\n\x01\x02\n[quotefile]\nnoequals\nFontSize=16\n", 16}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct BadFileCase {
    const char* name;
    std::string bytes;
    int total;
    QString firstShown; // the shown text of quote 0
};
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class BadQuoteFile : public ViewerTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadQuoteFile, LoadsWhatThereIsWithoutComplaint) {
    writeFile("Quote.txt", GetParam().bytes);
    TQuoteForm& f = start();
    EXPECT_EQ(f.QuoteCount, GetParam().total);
    EXPECT_EQ(f.TotalQuotes->text(), QString("   Total Quotes %1  ").arg(GetParam().total));
    f.QuoteNo = 0;
    f.NewQuoteProc();
    EXPECT_EQ(shown(), GetParam().firstShown);
    EXPECT_EQ(f.QuoteList->count(), GetParam().total);
    EXPECT_TRUE(failures->shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadQuoteFile,
    ::testing::Values(BadFileCase{"CrOnlyLineEnds", "A\rB\r\r\rC\r", 2, "A\nB\n"},
                      BadFileCase{"LfLineEnds", "A\nB\n\n\nC\n", 2, "A\nB\n"},
                      BadFileCase{"NulEndsTheText", "A\r\n\r\n\r\nB\0\r\n\r\n\r\nC\r\n"s, 2, "A\n"},
                      BadFileCase{"InvalidUtf8IsWindows1252", "caf\xe9 \x93quoted\x94\r\n", 1,
                                  QString::fromUtf8("caf\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d\n")},
                      BadFileCase{"Utf8StaysUtf8", "caf\xc3\xa9\r\n", 1, QString::fromUtf8("caf\xc3\xa9\n")},
                      BadFileCase{"OnlyEmptyLines", "\r\n\r\n\r\n", 0, ""},
                      BadFileCase{"Binary",
                                  "\x7f"
                                  "ELF\x02\x01\x01\xff\xfe\r\x88\n\n\n\x01\x02"s,
                                  2,
                                  QString::fromUtf8("\x7f"
                                                    "ELF\x02\x01\x01\xc3\xbf\xc3\xbe\n\xcb\x86\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, AFolderAsTheQuoteFileShowsThePlaceholder) {
    QDir().mkpath(QString::fromStdString(home->file("Quote.txt")));
    TQuoteForm& f = start();
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_EQ(f.QuoteCount, 1);
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(ViewerTest, APipeOrADeviceAsTheQuoteFileShowsThePlaceholder) {
    const std::string pipe = home->file("pipe.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& special : {pipe, std::string("/dev/zero")}) {
        writeSettings("[quotefile]\r\nfilename=" + special + "\r\n");
        TQuoteForm& f = restart();
        EXPECT_EQ(shown(), "Please Select New Quote File\n") << special;
        EXPECT_EQ(f.QuoteCount, 1);
    }
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(ViewerTest, ATenMegabyteLineShowsAtOnceAndCopiesWhole) {
    const std::string huge(10 * 1024 * 1024, 'x');
    writeFile("Quote.txt", huge + "\r\n\r\n\r\nshort\r\n");
    TQuoteForm& f = start();
    EXPECT_EQ(f.QuoteCount, 2);
    f.QuoteNo = 0;
    f.NewQuoteProc();
    EXPECT_TRUE(shown().startsWith("xxxxxxxxxx"));
    EXPECT_LE(shown().size(), 10'001) << "the pane, which cannot scroll, gets a screenful and more";
    f.CopyToClipboardClick();
    EXPECT_EQ(QApplication::clipboard()->text().size(), huge.size() + 1);

    // The list shows the name cut short, and choosing it still finds the quote.
    const int row = f.QuoteList->findText("[0]", Qt::MatchEndsWith);
    ASSERT_GE(row, 0);
    EXPECT_LT(f.QuoteList->itemText(row).size(), 1'100);
    f.QuoteNo = 1;
    f.NewQuoteProc();
    f.QuoteList->setCurrentIndex(row);
    emit f.QuoteList->activated(row);
    EXPECT_EQ(f.QuoteNo, 0);
}

TEST_F(ViewerTest, MoreThan33000QuotesLoadWhole) {
    std::string bytes;
    for (int i = 0; i < 33010; ++i)
        bytes += "Quote number " + std::to_string(i) + "\r\n\r\n\r\n";
    writeFile("Quote.txt", bytes);
    TQuoteForm& f = start();
    EXPECT_EQ(f.QuoteCount, 33010);
    EXPECT_EQ(f.QuoteList->count(), 33010);
    f.QuoteNo = 33009;
    f.NewQuoteProc();
    EXPECT_EQ(shown(), "Quote number 33009\n");
    EXPECT_FALSE(f.NextQuote->isEnabled());
}

} // namespace
