// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: what it shows at start, how it is laid out, its menus and the names that outside
// automation finds its controls by.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "viewer/AboutBox.h"
#include "viewer/FavouritesDialog.h"
#include "viewer/PopupSettingsDialog.h"
#include "viewer/SearchDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <sys/stat.h>

namespace {

using vq::MainWindow;

using namespace std::string_literals;

// Checks the viewer's main window from the outside, through its named controls and actions. A test
// first puts quote files, and settings where it needs them, in a temporary home. Then start()
// brings up the viewer, so whatever the start has to read must be written before that call. After
// it, the tests click buttons, trigger actions or move the book's current quote, and read the
// outcome back from widgets, from the book and from the recorded failure messages. File choices
// come from functions the tests hand to the window, so no real file dialog waits for a user.
QStringList listItems(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

using MainWindowTest = ViewerTest;

TEST_F(MainWindowTest, EveryDesignedControlIsFoundByItsName) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    EXPECT_EQ(window().objectName(), "QuoteForm");
    // Names are object names, which findChild looks up through all levels below the window. A
    // renamed control fails here even if it still works. The checks are EXPECTs with the name
    // attached, so one run lists every name that is missing.
    for (const char* name :
         {"Panel1",     "NewFile",         "NewQuote",    "Back",       "PrevQuote", "CurrentQuote",
          "NextQuote",  "CopyToClipboard", "FindQuote",   "SetMarquee", "AddQuote",  "SpinFontSize",
          "QuitButton", "About",           "TotalQuotes", "Countdown",  "Panel2",    "QuoteList",
          "Display",    "MainMenu1",       "PopupMenu"})
        EXPECT_NE(window().findChild<QWidget*>(name), nullptr) << name;
    // The timer and the actions below are no widgets, so each kind needs a lookup with its own
    // type.
    EXPECT_NE(window().findChild<QTimer*>("Timer"), nullptr);
    for (const char* name : {"Open1",
                             "Exit1",
                             "Copy1",
                             "SetMarqueText1",
                             "AddCurrentToFavourites1",
                             "Search1",
                             "Back1",
                             "Previous1",
                             "Next1",
                             "IncreaseFontSize1",
                             "DecreaseFontSize1",
                             "RandomQuote1",
                             "Help2",
                             "About1",
                             "PopupCopy",
                             "PopupAddQuote",
                             "PopupNext",
                             "PopupPrevious",
                             "PopupBack",
                             "PopupFind",
                             "PopupRandom",
                             "PopupExit"})
        EXPECT_NE(window().findChild<QAction*>(name), nullptr) << name;
}

// No settings are written here, so the path, the font size of 8 and the rest are what the viewer
// falls back on.
TEST_F(MainWindowTest, FirstRunShowsQuoteTxtFromTheWorkingFolder) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    auto* list = mainControl<QComboBox>("QuoteList");

    EXPECT_EQ(book().path(), "Quote.txt");
    EXPECT_EQ(mainControl<QPlainTextEdit>("Display")->font().pointSize(), 8);
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Quote.txt");
    EXPECT_EQ(mainControl<QLabel>("TotalQuotes")->text(), "   Total Quotes 4  ");
    // A list entry is the quote's first line and, in brackets, its place in the file counted from
    // 0. The second line, "Alpha two", is no part of the name.
    EXPECT_EQ(listItems(*list), (QStringList{"Alpha one [0]", "Bravo [1]", "Charlie [2]", "Delta [3]"}));
    // A quote is on show, yet no row is selected: the list does not follow the random choice made
    // at start.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(list->isEditable());
    EXPECT_TRUE(list->hasFocus());

    // One random quote on show, and it is the history's only entry.
    EXPECT_EQ(book().history().size(), 1u);
    // The book counts from 0 and the label from 1: with quote 2 on show, the label reads "3".
    EXPECT_EQ(mainControl<QLabel>("CurrentQuote")->text(), QString::number(book().current() + 1));
    const QStringList texts{"Alpha one\nAlpha two\n", "Bravo\n", "Charlie\nstill Charlie\n", "Delta\n"};
    // The start picks at random, so the expected text is looked up by the quote that was picked.
    // The order of the texts must stay that of kFourQuotes.
    EXPECT_EQ(shown(), texts.at(book().current()));
    EXPECT_TRUE(failures->shown().empty());
}

// A remembered quote file that cannot be read: the placeholder, and the reason on the status line,
// with no box before the window at every start.
struct UnreadableCase {
    const char* name;
    // A function and not a plain string, because the table is built before a test has its home
    // folder, and the path lies inside that folder.
    std::function<std::string(vqtest::TempHome&)> make; // gives the remembered path
    const char* reason;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failure would show the struct as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds GetParam() to a fixture that already derives from testing::Test.
// TestWithParam would bring in that base a second time.
class MissingRememberedFile : public MainWindowTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(MissingRememberedFile, ShowsThePlaceholderAndSaysWhyOnTheStatusLine) {
    // The path must be made first, as it goes into the settings that start() reads.
    const std::string path = GetParam().make(*home);
    writeFile("Other.txt", kFourQuotes);
    writeSettings("[quotefile]\r\nfilename=" + path + "\r\n");
    start();
    EXPECT_EQ(shown(), "Please Select New Quote File\n");
    EXPECT_EQ(mainControl<QLabel>("TotalQuotes")->text(), "   Total Quotes 1  ");
    // The placeholder is held as a book of one quote, so the total is 1 and the list has a single
    // entry, number 0.
    EXPECT_EQ(listItems(*mainControl<QComboBox>("QuoteList")),
              QStringList{"Please Select New Quote File [0]"});
    EXPECT_TRUE(failures->shown().empty()) << "no box";
    auto* status = mainControl<QLabel>("StatusLine");
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text().toStdString(), "Cannot open file " + path + ". " + GetParam().reason);
    // The table's case with the long folder names puts this to the test: a label's text can raise
    // the least width of the window around it.
    EXPECT_LE(window().width(), 477) << "a long path widens no window";

    // Another file read: the line has nothing more to say.
    window().setOpenFileDialog([&](QWidget*, const QString&, const QString&) {
        // Called where the file dialog would open; the path returned counts as the user's choice.
        return QString::fromStdString(home->file("Other.txt"));
    });
    window().findChild<QAction*>("Open1")->trigger();
    EXPECT_EQ(book().count(), 4);
    EXPECT_FALSE(status->isVisible());
}

// The last argument turns each case's name into the end of its test name, as in ".../Gone".
// GoogleTest takes only letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, MissingRememberedFile,
    testing::Values(UnreadableCase{"Gone", [](vqtest::TempHome& h) { return h.file("gone.txt"); },
                                   "No such file or directory"},
                    UnreadableCase{"OnADiskNotMounted",
                                   [](vqtest::TempHome& h) {
                                       // None of these folders is made, so the system reports the
                                       // same reason as for a missing file.
                                       return h.file("media/a disk with a long name that is not mounted "
                                                     "yet/and a folder/quotes.txt");
                                   },
                                   "No such file or directory"},
                    UnreadableCase{"NotARegularFile",
                                   [](vqtest::TempHome& h) {
                                       // Opening a pipe to read normally blocks until something
                                       // opens it to write, and nothing does here. Mode 0600 lets
                                       // the owner read it, so the reason expected is the kind of
                                       // file and not a lack of permission.
                                       const std::string fifo = h.file("pipe.txt");
                                       EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                                       return fifo;
                                   },
                                   "Is a named pipe, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AFileThatCannotBeOpenedWithOpenKeepsItsBox) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    window().setOpenFileDialog([&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString(home->file("gone.txt"));
    });
    window().findChild<QAction*>("Open1")->trigger();
    // Stops the test when no message was recorded, as lastText() below needs one.
    ASSERT_EQ(failures->shown().size(), 1u);
    // The box puts the reason on a line of its own, where the status line has it after a space.
    EXPECT_EQ(failures->lastText(), QString::fromStdString("Cannot open file " + home->file("gone.txt") +
                                                           ".\nNo such file or directory"));
    EXPECT_FALSE(mainControl("StatusLine")->isVisible());
}

TEST_F(MainWindowTest, AQuoteTallerThanThePaneHasAScrollBarThatTheWheelMoves) {
    std::string tall;
    for (int line = 1; line <= 60; ++line)
        tall += "Line " + std::to_string(line) + " of a quote taller than the pane\r\n";
    // Empty lines end a quote, so the 60 lines become a fifth one, number 4 counted from 0.
    writeFile("Quote.txt", kFourQuotes + "\r\n\r\n" + tall);
    start();
    auto* pane = mainControl<QPlainTextEdit>("Display");
    book().setCurrent(4);
    QApplication::processEvents(); // the pane lays the quote out
    QScrollBar* bar = pane->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0) << "the quote shows from its first line";
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible()) << "wrapped lines need none";

    // The focus is in the list, as at every start: no click in the pane first.
    ASSERT_FALSE(pane->hasFocus());
    // A wheel event carries its position twice, in the viewport's coordinates and in the screen's.
    const QPoint middle = pane->viewport()->rect().center();
    // Qt measures the turn in eighths of a degree, so -120 is 15 degrees, one usual notch, and
    // negative scrolls down.
    QWheelEvent wheel(middle, pane->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The viewport gets the event because that is where a scroll area receives its wheel input.
    // sendEvent returns only when it has been handled, so the bar can be read at once.
    QApplication::sendEvent(pane->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);

    book().setCurrent(0);
    // The bar's range follows the new text only after the pane has laid it out.
    QApplication::processEvents();
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_FALSE(bar->isVisible()) << "a quote that fits shows no bar";
}

TEST_F(MainWindowTest, TheDropDownShowsEightNamesAtATime) {
    writeFile("Quote.txt", tenQuotes() + tenQuotes() + tenQuotes());
    start();
    auto* list = mainControl<QComboBox>("QuoteList");
    list->showPopup();
    QAbstractItemView* rows = list->view();
    ASSERT_TRUE(rows->isVisible());
    // Measured and not fixed, as it depends on font and style. With rows of 20 pixels, the view
    // must be 160 to 179 high: eight rows and a frame fit, a ninth row does not.
    const int rowHeight = rows->sizeHintForRow(0);
    EXPECT_GE(rows->height(), 8 * rowHeight);
    EXPECT_LT(rows->height(), 9 * rowHeight) << "not the whole list of 30, nor the height of the screen";
    EXPECT_EQ(list->maxVisibleItems(), 8);
    list->hidePopup();
}

TEST_F(MainWindowTest, TheWindowIsLaidOutAsDesigned) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    QWidget* toolbarPanel = mainControl("Panel1");
    QWidget* listPanel = mainControl("Panel2");
    auto* list = mainControl<QComboBox>("QuoteList");
    auto* countdown = mainControl<QLabel>("Countdown");
    auto* total = mainControl<QLabel>("TotalQuotes");
    auto* pane = mainControl<QPlainTextEdit>("Display");
    auto* timer = f.findChild<QTimer*>("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(toolbarPanel->height(), 29);
    EXPECT_EQ(listPanel->height(), 30);
    // The width is taken from the frame, window borders included. Where the frame adds nothing, a
    // window 700 wide gives a list of 689.
    EXPECT_EQ(list->geometry(), QRect(2, 7, f.frameGeometry().width() - 11, 21));
    EXPECT_EQ(mainControl("CurrentQuote")->geometry(), QRect(102, 8, 25, 13));
    EXPECT_EQ(mainControl("SpinFontSize")->geometry(), QRect(273, 4, 20, 20));

    // Name, left edge, width and hint; top 2 and height 25 are common to the row. The gaps hold
    // the other two controls: PrevQuote ends at 101, CurrentQuote takes 102 to 126 and NextQuote
    // starts at 128, while SpinFontSize sits between AddQuote and QuitButton.
    const std::vector<std::tuple<const char*, int, int, QString>> toolbar{
        {"NewFile", 2, 25, "Select Quote File"},
        {"NewQuote", 30, 25, "Random Quote (Ctrl+R)"},
        {"Back", 57, 25, ""},
        {"PrevQuote", 85, 16, "Show Previous Quote (Ctrl + P)"},
        {"NextQuote", 128, 16, "Show Next Quote (Ctrl + N)"},
        {"CopyToClipboard", 155, 25, "Copy to Clipboard (Ctrl + C)"},
        {"FindQuote", 185, 25, "Find Quote (Ctrl + F)"},
        {"SetMarquee", 214, 25, "Set Screen\nSaver Text"},
        {"AddQuote", 244, 25, "Add Quote To Favourites (Ctrl + A)"},
        {"QuitButton", 303, 25, "Exit (Ctrl + X)"},
        {"About", 332, 25, "About Vek Quote"}};
    for (const auto& [name, left, width, hint] : toolbar) {
        auto* button = mainControl<QToolButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(left, 2, width, 25)) << name;
        EXPECT_EQ(button->toolTip(), hint) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        // A click on a button must leave the keyboard focus where it was.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(mainControl("CurrentQuote")->toolTip(), "Quote Number");
    EXPECT_EQ(mainControl("SpinFontSize")->toolTip(), "Font Size Changer");
    EXPECT_EQ(countdown->toolTip(), "Exit Countdown \nClick to Cancel");

    // The two labels sit at the right edge, the countdown left of the total.
    EXPECT_EQ(total->geometry().right(), toolbarPanel->width() - 1);
    EXPECT_EQ(countdown->geometry().right() + 1, total->geometry().left());
    EXPECT_GT(countdown->geometry().left(), mainControl("About")->geometry().right());
    // The label is visible even while it has no text; only the text is missing when no countdown
    // runs.
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->text(), "");
    EXPECT_TRUE(countdown->font().bold());
    EXPECT_EQ(countdown->font().pixelSize(), 16);
    EXPECT_EQ(countdown->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Ready to tick once a second, but not started with the window.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    EXPECT_TRUE(pane->isReadOnly());
    EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(pane->verticalScrollBar()->isVisible()) << "a quote that fits shows no bar";
    EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(pane->geometry().top(), toolbarPanel->geometry().bottom() + 1);
    EXPECT_EQ(pane->geometry().bottom() + 1, listPanel->geometry().top());

    // Once wider and once narrower, with no events processed in between: the list has to follow
    // within the resize itself.
    f.resize(700, 400);
    EXPECT_EQ(list->width(), f.frameGeometry().width() - 11);
    f.resize(300, 200);
    EXPECT_EQ(list->width(), f.frameGeometry().width() - 11);
}

// Gives "text|shortcut" for each action, with nothing after the bar where there is no shortcut.
// Ampersands stay in the text, so a changed access key shows up, and a separator would appear as a
// bare "|".
QStringList describe(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions)
        out << a->text() + "|" + a->shortcut().toString();
    return out;
}

TEST_F(MainWindowTest, BothMenusHoldEveryCommandWithItsShortcut) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    MainWindow& f = window();
    EXPECT_EQ(describe(f.contextMenu()->actions()),
              (QStringList{"&Copy To Clipboard|Ctrl+C", "&Add To FavQuote File|Ctrl+A", "&Next Quote|Ctrl+N",
                           "&Previous Quote|Ctrl+P", "&Last Displayed Quote|Ctrl+L", "&Find|Ctrl+F",
                           "New &Random Quote|Ctrl+R", "Exit|Ctrl+X"}));

    // The menus are taken by position below, so the check of the bar's own entries comes first.
    const QList<QAction*> bar = f.menuBar()->actions();
    // Each menu of the bar opens with Alt and its letter.
    EXPECT_EQ(describe(bar), (QStringList{"&File|", "&Edit|", "&Search|Ctrl+F", "&View|", "&Help|"}));
    EXPECT_EQ(bar[2]->menu(), nullptr) << "Search is a command of the bar itself";
    EXPECT_EQ(describe(bar[0]->menu()->actions()),
              (QStringList{"Open|Ctrl+O", QString::fromUtf8("Open Folder\xE2\x80\xA6|"), "E&xit|"}));
    EXPECT_EQ(describe(bar[1]->menu()->actions()),
              (QStringList{"Copy |Ctrl+C", "Set Marque Text|Ctrl+M", "Add current to favourites|Ctrl+A",
                           QString::fromUtf8("P&opup Settings\xE2\x80\xA6|")}));
    EXPECT_EQ(describe(bar[3]->menu()->actions()),
              (QStringList{"Back|Ctrl+L", "Previous|Ctrl+P", "Next|Ctrl+N", "Increase Font Size|Ctrl+I",
                           "Decrease Font Size|Ctrl+D", "Random Quote|Ctrl+R"}));
    EXPECT_EQ(describe(bar[4]->menu()->actions()), (QStringList{"Help|F1", "About|"}));
}

// The dialogs of the viewer's top level, by name.
QStringList dialogsMade() {
    QStringList names;
    // Hidden dialogs are listed too, so this tells which ones have been made, not which are on
    // show.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(window))
            names << window->objectName();
    // Qt promises no order for its top-level widgets; sorting lets the tests compare whole lists.
    names.sort();
    return names;
}

TEST_F(MainWindowTest, TheStartMakesTheMainWindowAloneAndEachDialogOnceWhenFirstAskedFor) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    EXPECT_EQ(dialogsMade(), QStringList());
    // Open hides the search dialog where there is one; it makes none to hide.
    window().setOpenFileDialog([](QWidget*, const QString&, const QString&) { return QString(); });
    // The function returns an empty string, as when the user cancels the dialog.
    QTest::mouseClick(mainControl("NewFile"), Qt::LeftButton);
    EXPECT_EQ(dialogsMade(), QStringList());

    QTest::mouseClick(mainControl("FindQuote"), Qt::LeftButton);
    EXPECT_EQ(dialogsMade(), QStringList{"SearchQuotes"});
    // The dialog exists by now, as the line above shows. The pointer is kept to check that later
    // clicks bring up this same object.
    vq::SearchDialog* search = &viewer().searchDialog();
    EXPECT_TRUE(search->isVisible());
    control<QLineEdit>(*search, "SQSearch")->setText("wise");
    // The search dialog is hidden even though the file choice is cancelled again.
    QTest::mouseClick(mainControl("NewFile"), Qt::LeftButton);
    EXPECT_FALSE(search->isVisible());
    // Brought up again, it is the same dialog with the last search text.
    QTest::mouseClick(mainControl("FindQuote"), Qt::LeftButton);
    EXPECT_EQ(dialogsMade(), QStringList{"SearchQuotes"});
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(control<QLineEdit>(*search, "SQSearch")->text(), "wise");

    QTest::mouseClick(mainControl("About"), Qt::LeftButton);
    EXPECT_EQ(dialogsMade(), (QStringList{"AboutBox", "SearchQuotes"}));
    EXPECT_TRUE(viewer().aboutBox().isVisible());

    // Modal: closed from inside its own loop.
    bool shown = false;
    // Must be queued before the click below, which does not return while the modal dialog is open.
    // The dialog's own event loop runs this, notes whether it is the expected dialog and closes
    // it.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = dialog == &viewer().favouritesDialog();
            dialog->reject();
        }
    });
    QTest::mouseClick(mainControl("AddQuote"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    // Rejecting a dialog closes it but does not destroy it, so AddQuoteFm stays in the list.
    EXPECT_EQ(dialogsMade(), (QStringList{"AboutBox", "AddQuoteFm", "SearchQuotes"}));

    // Not modal, and the same one each time.
    for (int i = 0; i < 2; ++i) {
        window().findChild<QAction*>("PopupSettings1")->trigger();
        EXPECT_EQ(dialogsMade(), (QStringList{"AboutBox", "AddQuoteFm", "PopupSettings", "SearchQuotes"}));
        EXPECT_TRUE(viewer().popupSettingsDialog().isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(MainWindowTest, SettingsChooseTheFileAndTheTextSize) {
    writeFile("Other.txt", "Only quote\r\n");
    // InstallDir stands between the two keys under test and must not disturb the reading of
    // either.
    writeSettings("[quotefile]\r\nfilename=Other.txt\r\nInstallDir=/some/where\r\nFontSize=14\r\n");
    start();
    EXPECT_EQ(window().windowTitle(), "VEKQuote : Other.txt");
    EXPECT_EQ(shown(), "Only quote\n");
    EXPECT_EQ(mainControl<QPlainTextEdit>("Display")->font().pointSize(), 14);
}

TEST_F(MainWindowTest, ATenMegabyteLineShowsAtOnceAndCopiesWhole) {
    const std::string huge(10 * 1024 * 1024, 'x');
    writeFile("Quote.txt", huge + "\r\n\r\n\r\nshort\r\n");
    start();
    book().setCurrent(0);
    EXPECT_TRUE(shown().startsWith("xxxxxxxxxx"));
    // The limit leaves room for 10,000 characters and a line end, out of a line of 10,485,760.
    EXPECT_LE(shown().size(), 10'001) << "the pane, which cannot scroll, gets a screenful and more";
    QTest::mouseClick(mainControl("CopyToClipboard"), Qt::LeftButton);
    // The copy comes from the book and not from the shortened pane; the one character more is the
    // line end.
    EXPECT_EQ(QApplication::clipboard()->text().size(), huge.size() + 1);

    // The list shows the name cut short, and choosing it still finds the quote.
    auto* list = mainControl<QComboBox>("QuoteList");
    // A row is not a quote number: sorted by name, "short" comes before the x's, so quote 0 is not
    // in row 0. The number at the end finds it, whatever the cut has left of the name.
    const int row = list->findText("[0]", Qt::MatchEndsWith);
    ASSERT_GE(row, 0);
    EXPECT_LT(list->itemText(row).size(), 1'100);
    // Moves to the other quote first, so that the choice below has something to change.
    book().setCurrent(1);
    list->setCurrentIndex(row);
    // Qt emits activated only when a user chooses, not for setCurrentIndex, so the test emits it
    // itself.
    emit list->activated(row);
    EXPECT_EQ(book().current(), 0);
}

TEST_F(MainWindowTest, TheLastOfMoreThan33000QuotesHasNoNext) {
    std::string bytes;
    // Quotes 0 to 33009. An index held in 16 signed bits would end at 32,767, short of the last
    // one.
    for (int i = 0; i < 33010; ++i)
        bytes += "Quote number " + std::to_string(i) + "\r\n\r\n\r\n";
    writeFile("Quote.txt", bytes);
    start();
    EXPECT_EQ(mainControl<QComboBox>("QuoteList")->count(), 33010);
    book().setCurrent(33009);
    EXPECT_EQ(shown(), "Quote number 33009\n");
    // The current quote is the last, so there is no next one to go to.
    EXPECT_FALSE(mainControl("NextQuote")->isEnabled());
}

} // namespace
