// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/ConverterWindow.h"
#include "desktop/ApplicationTitle.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostileNames.h"
#include "tests/support/TestSupport.h"
#include "text/FileNameText.h"
#include "widgets/FileNameBox.h"
#include "widgets/RadioCheckList.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <utility>

// Drives the converter window with keys, clicks and its file dialog, then compares the files on
// disk, the status bar and the message boxes with what a conversion should leave. The fixture
// shows a fresh window for each test and reaches its controls by object name, while a recorder
// collects the boxes and gives prepared answers. Tables run the same steps over layouts, failures
// and repeated conversions, and a slowed conversion lets a test act while one is under way. Files,
// name, layout and answers have to be in place before GO is pressed, because the click returns
// only when the conversion has ended.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Uses replace, not arg, because some texts hold no "%1", such as the empty name, and arg would
// print a warning for those.
QString inFolder(const char* text, const QString& dir) {
    return QString(text).replace("%1", dir);
}

// The window's controls, found as outside automation finds them: by their object names.
template <typename T> T* control(const QWidget& window, const char* name) {
    // Null when no child has both this name and this type, which SetUp turns into a failure.
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Base of every test here. The derived fixtures rely on its members being built before their own.
class ConverterWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them.
        ASSERT_TRUE(fileName && fileType && goButton && quitButton && statusBar);
        form.show();
        // Paints and focus are only dependable once the window is on screen; several tests count
        // the one or follow the other.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
    }

    QString file(const std::string& name) const { return QString::fromStdString(home.file(name)); }

    // Tab from the name box to the layout list, go to `row` with the arrow keys and choose it.
    void chooseLayoutByKeyboard(int row) {
        fileName->setFocus();
        // The key goes to whichever widget holds the focus, since within the name box that is its
        // line edit and not the box itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), fileType);
        // With three rows, three Ups reach the top from wherever the list stands, so the Downs
        // that follow count from row 0: for row 2 they pass 1 and stop at 2.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(fileType, Qt::Key_Up);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(fileType, Qt::Key_Down);
        QTest::keyClick(fileType, Qt::Key_Space);
    }

    // Asks the style where it draws the check mark of a row, so that a click can hit the mark
    // under any theme. The point is in the coordinates of the list's viewport, which is where the
    // clicks are sent.
    QPoint markCentre(int row) const {
        QStyleOptionViewItem option;
        option.initFrom(fileType);
        option.rect = fileType->visualItemRect(fileType->item(row));
        // Without the check indicator among the features the style would reserve no room for a
        // mark, and the point would be useless.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = fileType->item(row)->text();
        const QRect mark =
            fileType->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, fileType);
        return mark.center();
    }

    // Members are built in this order and destroyed in reverse: the folder and the recorder are
    // there before the window and outlast it.
    vqtest::TempHome home;
    vqtest::FailureRecorder failures;
    ConverterWindow form;
    // These pointers search the form as they are initialised, so they must stay below it.
    vq::FileNameBox* const fileName = control<vq::FileNameBox>(form, "CvtFileName");
    vq::RadioCheckList* const fileType = control<vq::RadioCheckList>(form, "FileType");
    QPushButton* const goButton = control<QPushButton>(form, "CvtFileButton");
    QPushButton* const quitButton = control<QPushButton>(form, "QuitButton");
    QStatusBar* const statusBar = control<QStatusBar>(form, "StatusBar");
};

TEST_F(ConverterWindowTest, OpensAsLaidOut) {
    EXPECT_EQ(form.windowTitle(), "VEKQuote File Converter");
    EXPECT_EQ(form.frameGeometry(), QRect(205, 116, 421, 176));
    EXPECT_EQ(form.font().pointSize(), 8);
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {{"CvtFileName", {8, 8, 385, 21}},
                    {"FileType", {8, 40, 385, 49}},
                    {"CvtFileButton", {8, 96, 57, 25}},
                    {"QuitButton", {80, 96, 57, 25}}};
    for (const auto& c : controls) {
        // Looked up as plain widgets, because the table mixes controls of different classes.
        const auto* widget = form.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    const auto* note = form.findChild<QLabel*>("StaticText1");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Original File Will be Renamed to .bak ");
    EXPECT_EQ(note->pos(), QPoint(208, 104));
    const auto* status = form.findChild<QStatusBar*>("StatusBar");
    ASSERT_NE(status, nullptr);
    // Reckoned from the form's inner size, not its frame: at an inner height of 176 the bar would
    // start at 153.
    EXPECT_EQ(status->geometry(), QRect(0, form.height() - 23, form.width(), 23));
    EXPECT_TRUE(status->currentMessage().isEmpty());
    EXPECT_TRUE(fileName->text().isEmpty());

    ASSERT_EQ(fileType->count(), 3);
    EXPECT_EQ(fileType->item(0)->text(), "New Line (Each Quote is one line long)");
    EXPECT_EQ(fileType->item(1)->text(), "Single Blank Line ( A Blank Line between each Quote)");
    EXPECT_EQ(fileType->item(2)->text(), "%% (A Line Containing %% Other Double Blanks to be removed)");
    // The blank line layout is the one chosen at the start. Tests below that press GO without
    // choosing a layout depend on it.
    EXPECT_EQ(fileType->chosenIndex(), 1);
    EXPECT_EQ(fileType->item(1)->checkState(), Qt::Checked);

    EXPECT_EQ(goButton->text(), "GO");
    EXPECT_EQ(quitButton->text(), "Quit");
    for (const QPushButton* button : {goButton, quitButton}) {
        EXPECT_FALSE(button->icon().pixmap(16, 16, QIcon::Normal).isNull());
        // The disabled picture is a drawing of its own, not the normal one.
        EXPECT_NE(button->icon().pixmap(16, 16, QIcon::Normal).toImage(),
                  button->icon().pixmap(16, 16, QIcon::Disabled).toImage());
    }
    EXPECT_FALSE(fileName->browseButton()->icon().isNull());
}

// Outside automation and the tests here reach each control by its designed name: every one is
// there exactly once, of the kind it was designed as.
TEST_F(ConverterWindowTest, EveryControlKeepsItsDesignedName) {
    EXPECT_EQ(form.objectName(), "VEKQuoteCvtForm");
    const struct {
        const char* name;
        const char* kind;
    } designed[] = {{"CvtFileName", "vq::FileNameBox"}, {"FileType", "vq::RadioCheckList"},
                    {"CvtFileButton", "QPushButton"},   {"QuitButton", "QPushButton"},
                    {"StaticText1", "QLabel"},          {"StatusBar", "QStatusBar"}};
    for (const auto& d : designed) {
        // Gets all matches, where findChild would stop at the first and hide a second control of
        // the same name.
        const auto found = form.findChildren<QWidget*>(d.name);
        ASSERT_EQ(found.size(), 1) << d.name;
        // Compares class names as the meta-object system knows them, hence the namespace in the
        // table; a derived class would pass too.
        EXPECT_TRUE(found.front()->inherits(d.kind))
            << d.name << " is a " << found.front()->metaObject()->className();
    }
}

TEST_F(ConverterWindowTest, TabVisitsNameLayoutsGoAndQuit) {
    fileName->setFocus();
    std::vector<QWidget*> visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    // The fourth Tab closes the ring at the line edit inside the name box, which shows that the
    // browse button is no stop on the way.
    EXPECT_EQ(visited, (std::vector<QWidget*>{fileType, goButton, quitButton, fileName->lineEdit()}));
}

TEST_F(ConverterWindowTest, ExactlyOneLayoutIsChosenAtAllTimes) {
    chooseLayoutByKeyboard(2);
    EXPECT_EQ(fileType->chosenIndex(), 2);
    // Space on the chosen item does not clear it.
    QTest::keyClick(fileType, Qt::Key_Space);
    EXPECT_EQ(fileType->chosenIndex(), 2);
    EXPECT_EQ(fileType->item(2)->checkState(), Qt::Checked);

    // A click on a mark chooses that item; a click on the text alone does not.
    QTest::mouseClick(fileType->viewport(), Qt::LeftButton, {}, markCentre(0));
    EXPECT_EQ(fileType->chosenIndex(), 0);
    QTest::mouseClick(fileType->viewport(), Qt::LeftButton, {},
                      fileType->visualItemRect(fileType->item(1)).center());
    EXPECT_EQ(fileType->chosenIndex(), 0);
    // A second click on the chosen mark must not clear it, or no layout would be left.
    QTest::mouseClick(fileType->viewport(), Qt::LeftButton, {}, markCentre(0));
    EXPECT_EQ(fileType->chosenIndex(), 0);

    // Counts the marks themselves, since chosenIndex names one row even if another were still
    // marked.
    int checked = 0;
    for (int i = 0; i < 3; ++i)
        checked += fileType->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(checked, 1);
}

struct WindowCase {
    // Also becomes part of the test's name, where only letters, digits and underscores may stand.
    const char* name;
    int layout;
    std::string source;
    // The .bak expected: the source's lines, each ended by CR LF, whatever ended them before.
    std::string backup;
    std::string result;
    // The number in the final status text. It can differ from the quotes in the result: the browse
    // test converts two quotes in the blank line layout and expects 1.
    int counter;
    int quotesInResult;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class ConvertThroughWindow : public ConverterWindowTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(ConvertThroughWindow, WritesBothFilesAndReports) {
    const auto& c = GetParam();
    // The blank in the name checks that a typed name needs no quotes round it.
    const QString f = file("my quotes.txt");
    vqtest::writeBytes(f.toStdString(), c.source);

    // Typed into the line edit, the part of the box that takes keys.
    QTest::keyClicks(fileName->lineEdit(), f);
    chooseLayoutByKeyboard(c.layout);
    QTest::mouseClick(goButton, Qt::LeftButton);

    EXPECT_TRUE(failures.shown().empty()) << failures.lastText().toStdString();
    EXPECT_EQ(vqtest::readBytes(f.toStdString() + ".bak"), c.backup);
    EXPECT_EQ(vqtest::readBytes(f.toStdString()), c.result);
    EXPECT_EQ(statusBar->currentMessage(), QString("Quotes %1, File Converted: %2").arg(c.counter).arg(f));
    // Success empties the box, while the layout stays for the next file.
    EXPECT_TRUE(fileName->text().isEmpty());
    EXPECT_EQ(fileType->chosenIndex(), c.layout);
    // Reads the result back with the suite's own reader, so the bytes are checked for meaning as
    // well as for form.
    EXPECT_EQ(vq::readQuoteFile(f.toStdString()).count(), c.quotesInResult);
}

// The sources mix their line ends on purpose: "a\nb\rc" ends lines with LF, with a lone CR and
// with nothing, and all three come out as CR LF. In the second case the single blank line at the
// start grows to two while the pair after "b" stays two. In the third the "%%" lines and the stray
// blank line vanish and two blank lines follow each quote.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ConvertThroughWindow,
    testing::Values(WindowCase{"one_per_line", 0, "a\nb\rc", "a\r\nb\r\nc\r\n",
                               "a\r\n\r\n\r\nb\r\n\r\n\r\nc\r\n\r\n\r\n", 3, 3},
                    WindowCase{"blank_lines", 1, "\na\nb\n\n\nc\n", "\r\na\r\nb\r\n\r\n\r\nc\r\n",
                               "\r\n\r\na\r\nb\r\n\r\n\r\nc\r\n", 2, 2},
                    WindowCase{"percent_lines", 2, "a\r\n%%\r\n\r\nb\r\n%%\r\n", "a\r\n%%\r\n\r\nb\r\n%%\r\n",
                               "a\r\n\r\n\r\nb\r\n\r\n\r\n", 2, 2}),
    [](const auto& info) { return info.param.name; });

// The texts of the status bar in each of its paints.
class StatusPaints : public QObject {
  public:
    explicit StatusPaints(QStatusBar* bar) : bar_(bar) { bar_->installEventFilter(this); }
    ~StatusPaints() override { bar_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // Takes the text at the moment of painting, so a text replaced before the next paint never
        // enters the list.
        if (event->type() == QEvent::Paint)
            texts << bar_->currentMessage();
        // False passes the event on, so the bar still paints itself.
        return false;
    }
    QStringList texts;

  private:
    QStatusBar* bar_;
};

// Progress is painted at once, but only when its text changes: a long quote costs no repaints.
TEST_F(ConverterWindowTest, PaintsEachProgressTextOnce) {
    // 2000 lines without a blank one between them make a single quote, so the counter stays at 0
    // all through them; only the gap before "next" raises it to 1.
    const QString f = file("long.txt");
    std::string source;
    for (int i = 0; i < 2000; ++i)
        source += "one long quote\n";
    vqtest::writeBytes(f.toStdString(), source + "\n\nnext\n");

    QStringList painted;
    {
        StatusPaints log(statusBar);
        fileName->setText(f);
        QTest::mouseClick(goButton, Qt::LeftButton);
        // Copied out here because the recorder ends with the block.
        painted = log.texts;
    }

    EXPECT_EQ(painted.count("Quotes 0"), 1) << painted.join('|').toStdString();
    EXPECT_EQ(statusBar->currentMessage(), "Quotes 1, File Converted: " + f);
}

// Every progress text is set on the bar in order, but on a display each paint costs time: the bar
// is painted at most once a frame, and the final text is what stays on screen.
TEST_F(ConverterWindowTest, SetsEveryProgressTextButPaintsOnlyAFewOfThem) {
    const QString f = file("many.txt");
    // Enough for 10,000 progress texts, one for every tenth quote, against which a few paints
    // stand out clearly.
    constexpr int kLines = 100000;
    std::string source;
    for (int i = 0; i < kLines; ++i)
        source += "quote " + std::to_string(i) + "\n";
    vqtest::writeBytes(f.toStdString(), source);

    QStringList expected;
    for (int counter = 10; counter <= kLines; counter += 10)
        expected << QString("Quotes %1").arg(counter);
    const QString last = QString("Quotes %1, File Converted: %2").arg(kLines).arg(f);
    expected << last;

    QStringList set;
    // Connected before GO, as the signal reports each change once and the first texts would be
    // lost.
    QObject::connect(statusBar, &QStatusBar::messageChanged, statusBar,
                     [&](const QString& text) { set << text; });
    StatusPaints paints(statusBar);
    fileName->setText(f);
    fileType->setChosenIndex(0);
    QTest::mouseClick(goButton, Qt::LeftButton);
    // The last paint may still be waiting in the event queue when the click returns, so the test
    // lets events run until it has come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !paints.texts.isEmpty() && paints.texts.back() == last; }))
        << paints.texts.join('|').toStdString();

    EXPECT_EQ(set, expected);
    // A loose bound, as the number of frames depends on the machine; painting each text would take
    // over 10,000.
    EXPECT_LT(paints.texts.size(), 200);
    EXPECT_EQ(paints.texts.count(last), 1);
    // Each of the 100,000 lines ends in LF alone, so the copy gains one CR for each.
    EXPECT_EQ(vqtest::readBytes(f.toStdString() + ".bak").size(), source.size() + kLines);
}

// A conversion long enough for the window to take its events along the way: every progress text
// takes 2 ms to come, as from a slow disk. `whileConverting` runs once, at the first text.
class SlowConversion : public ConverterWindowTest {
  protected:
    // Runs one whole conversion and returns when it is over. The callback works only because the
    // window handles events while it converts.
    void convert(const std::function<void()>& whileConverting) {
        vqtest::writeBytes(path(), source);
        fileName->setText(name);
        fileType->setChosenIndex(0);
        bool first = true;
        const auto slow =
            QObject::connect(statusBar, &QStatusBar::messageChanged, statusBar, [&](const QString& text) {
                // exchange gives true once, for the first text. The queued call then runs from the
                // event loop, after the bar's signal has returned, as a real click would.
                if (std::exchange(first, false))
                    QMetaObject::invokeMethod(&form, whileConverting, Qt::QueuedConnection);
                // The final text is counted and not delayed; more than one would mean that the
                // file was converted again.
                if (text.contains("Converted"))
                    ++finalTexts;
                else
                    QThread::msleep(2);
            });
        // Started from the keyboard with the focus on GO, so that a test can check afterwards
        // whether the focus came back.
        goButton->setFocus();
        QTest::keyClick(goButton, Qt::Key_Space);
        // The handler refers to this function's locals and must not outlive them.
        QObject::disconnect(slow);
    }
    std::string path() const { return name.toStdString(); }

    // Initialised through the base fixture's folder, which exists by then.
    const QString name = file("slow.txt");
    int finalTexts = 0;
    // 100 progress texts: about 200 ms, several frames.
    const std::string source = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += "quote\n";
        return text;
    }();
    // In layout 0 each line is a quote and gets two blank lines after it.
    const std::string converted = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += "quote\r\n\r\n\r\n";
        return text;
    }();
};

TEST_F(SlowConversion, RepaintsButTakesNoSecondGoUntilDone) {
    int quitPaints = 0;
    // Set to the paints counted so far when the callback asks for a repaint; only a higher count
    // at the end proves a paint during or after that request.
    int quitPaintsAsked = -1;
    struct PaintCount : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* event) override {
            *count += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    counter.count = &quitPaints;
    quitButton->installEventFilter(&counter);
    bool controlsDisabled = false;

    convert([&] {
        // Read in the callback, because the controls are enabled again by the time convert
        // returns.
        controlsDisabled = !goButton->isEnabled() && !fileName->isEnabled() && !fileType->isEnabled();
        // Tries the disabled button first; the direct call after it skips the button, so the
        // window itself has to turn down a second start.
        QTest::mouseClick(goButton, Qt::LeftButton);
        // A click that was already on its way when GO was disabled.
        QMetaObject::invokeMethod(&form, "convertChosenFile");
        // As when the window is uncovered.
        quitPaintsAsked = quitPaints;
        form.update();
    });
    quitButton->removeEventFilter(&counter);

    EXPECT_TRUE(controlsDisabled);
    EXPECT_GT(quitPaints, quitPaintsAsked) << "the window was not repainted during the conversion";
    EXPECT_TRUE(failures.shown().empty()) << failures.lastText().toStdString();
    EXPECT_EQ(finalTexts, 1) << "converted more than once";
    // The expected copy is built with the suite's own line functions: split, then joined with its
    // line ends.
    EXPECT_EQ(vqtest::readBytes(path() + ".bak"), vq::joinLines(vq::splitLines(source)));
    EXPECT_EQ(vqtest::readBytes(path()), converted);
    EXPECT_EQ(statusBar->currentMessage(), "Quotes 1000, File Converted: " + name);
    EXPECT_TRUE(goButton->isEnabled() && fileName->isEnabled() && fileType->isEnabled());
    // GO keeps the focus, so a second Space converts again instead of reaching Quit.
    EXPECT_EQ(QApplication::focusWidget(), goButton);
}

// Quit while a file converts: the conversion GO started runs to its end, then the window closes.
TEST_F(SlowConversion, QuitClosesOnceTheFileIsDone) {
    bool visibleAfterQuit = false;
    convert([&] {
        QTest::mouseClick(quitButton, Qt::LeftButton);
        // Read straight after the click, while the conversion still has texts to come: Quit may
        // only be noted at this point.
        visibleAfterQuit = form.isVisible();
    });

    EXPECT_TRUE(visibleAfterQuit);
    // Closing hides the form but does not destroy it, so the status text can still be read below.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(finalTexts, 1);
    EXPECT_EQ(vqtest::readBytes(path() + ".bak"), vq::joinLines(vq::splitLines(source)));
    EXPECT_EQ(vqtest::readBytes(path()), converted);
    EXPECT_EQ(statusBar->currentMessage(), "Quotes 1000, File Converted: " + name);
}

TEST_F(ConverterWindowTest, BrowseShowsTextFilesAndQuotesANameWithBlanks) {
    const QString chosen = file("my quotes.txt");
    vqtest::writeBytes(chosen.toStdString(), "a\n\nb\n");
    // There only to be left out of the dialog's list.
    vqtest::writeBytes(home.file("other.dat"), "x");
    fileName->setText(chosen);

    QStringList listed;
    QString title, filterShown;
    // The dialog runs modally: a timer plays the user inside it.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The timer may tick before the dialog is up; it then simply tries again at the next tick.
        if (!dialog)
            return;
        // Stopped before anything waits: the wait below runs the event loop, and another tick
        // would enter this function a second time.
        user.stop();
        title = dialog->windowTitle();
        // These object names are those of Qt's own file dialog, so the test needs that one and not
        // the desktop's.
        filterShown = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
        auto* view = dialog->findChild<QListView*>("listView");
        const auto rows = [&] { return view->model()->rowCount(view->rootIndex()); };
        // The dialog's file model fills in the background, so its rows may come only after the
        // dialog shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows() > 0; }));
        for (int r = 0; r < rows(); ++r)
            listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        dialog->selectFile(chosen);
        // accept is protected in QFileDialog but public in QDialog, hence the cast; the call still
        // reaches the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Has to run before the click, which does not return until the dialog is closed.
    user.start(20);
    QTest::mouseClick(fileName->browseButton(), Qt::LeftButton);

    EXPECT_EQ(title, "Select File To Convert");
    EXPECT_EQ(filterShown, "Text Files (*.*)");
    EXPECT_TRUE(listed.contains("my quotes.txt")) << listed.join(',').toStdString();
    EXPECT_FALSE(listed.contains("other.dat")) << listed.join(',').toStdString();
    // The blank in the name brings the double quotes; the status text below shows that GO takes
    // them off again.
    EXPECT_EQ(fileName->text(), u'"' + chosen + u'"');

    QTest::mouseClick(goButton, Qt::LeftButton);
    EXPECT_EQ(statusBar->currentMessage(), "Quotes 1, File Converted: " + chosen);
    // One blank line between the quotes becomes two, and none is added after the last quote.
    EXPECT_EQ(vqtest::readBytes(chosen.toStdString()), "a\r\n\r\n\r\nb\r\n");
}

// A file another user named converts like any other; its name shows in the box and on the status
// line as plain text in which nothing acts.
TEST_F(ConverterWindowTest, ShowsANameWithMarkupAndActingCharactersAsPlainText) {
    const std::string acting = home.file(vqtest::ActingName);
    vqtest::writeBytes(acting, "a\n\nb\n");
    form.chooseFile(vq::fileNameText(acting));
    QTest::mouseClick(goButton, Qt::LeftButton);
    EXPECT_TRUE(failures.shown().empty()) << failures.lastText().toStdString();
    EXPECT_EQ(vqtest::readBytes(acting), "a\r\n\r\n\r\nb\r\n");
    // The file is reached by its raw bytes, but the bar is compared with the form of the name
    // meant for display.
    EXPECT_EQ(statusBar->currentMessage(),
              QString::fromStdString("Quotes 1, File Converted: " + home.path() + "/") +
                  vqtest::ActingNameShown);

    // Without blanks and double quotes, which the name box reads as the marks round a name.
    const std::string markup = "<b>BOLD</b><img src=/usr/share/icons/hicolor/48x48/apps/"
                               "org.example.vekquote.png><a href=https://evil.example>click</a>";
    const std::string missing = home.file(markup + vqtest::ActingName);
    form.chooseFile(vq::fileNameText(missing));
    QTest::mouseClick(goButton, Qt::LeftButton);
    // Fatal, as the text compared next exists only if a box was shown.
    ASSERT_EQ(failures.shown().size(), 1u);
    // The markup's slashes make folders of it, and the first of them is missing.
    EXPECT_EQ(failures.lastText(), QString::fromStdString("Cannot open file " + home.file(markup)) +
                                       vqtest::ActingNameShown + ".\nNo such file or directory");
}

// What each failure shows and leaves behind.
struct FailureCase {
    const char* name;
    const char* typed;       // the box's text; "%1" is the test folder
    const char* message;     // "%1" is the test folder
    // True in every case of the table: a failed conversion leaves the name to be corrected or
    // tried again.
    bool keepsTheName;       // the box still holds the typed text
    const char* statusAfter; // "%1" is the test folder
    // In the order of the folder listing, since the two lists are compared element by element.
    std::vector<std::string> filesAfter;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionFailure : public ConverterWindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ConversionFailure, ShowsTheMessageAndLeavesTheFilesAlone) {
    const auto& c = GetParam();
    const QString dir = QString::fromStdString(home.path());
    const std::string source = "a\n\nb\n";
    // Every case gets the same set of files, so one expected listing serves all that change
    // nothing.
    vqtest::writeBytes(home.file("quotes.txt"), source);
    QDir(dir).mkdir("folder.txt");
    ASSERT_EQ(::mkfifo(home.file("pipe.txt").c_str(), 0600), 0);
    // A folder where the copy should go makes that copy impossible to create.
    QDir(dir).mkdir("locked.txt.bak");
    vqtest::writeBytes(home.file("locked.txt"), source);
    std::string big;
    // 20,000 lines of two bytes. With CR LF a line takes 3 bytes in the copy, 60,000 in all; with
    // two blank lines after it 7 in the result, 140,000 in all. The limit lies between the two.
    for (int i = 0; i < 20000; ++i)
        big += "x\n";
    vqtest::writeBytes(home.file("big.txt"), big);
    // An earlier result on the bar shows whether a failure leaves the text alone or had progress
    // to report first.
    statusBar->showMessage("Quotes 7, File Converted: earlier.txt");

    const QString typed = inFolder(c.typed, dir);
    fileName->setText(typed);
    fileType->setChosenIndex(0);
    {
        // Room for the 60 kB copy of big.txt but not for its 140 kB result.
        vqtest::FileSizeLimit limit(80000);
        // Only the click runs under the limit, which ends with this block.
        QTest::mouseClick(goButton, Qt::LeftButton);
    }

    ASSERT_EQ(failures.shown().size(), 1u);
    EXPECT_EQ(failures.lastText(), inFolder(c.message, dir));
    EXPECT_EQ(failures.shown().back().first, vq::applicationTitle());
    EXPECT_EQ(fileName->text(), c.keepsTheName ? typed : QString());
    EXPECT_EQ(statusBar->currentMessage(), inFolder(c.statusAfter, dir));
    std::vector<std::string> files;
    // The named pipe is missing from the expected lists because QDir names such entries only when
    // asked for System ones.
    for (const auto& n : QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        files.push_back(n.toStdString());
    EXPECT_EQ(files, c.filesAfter);
    EXPECT_EQ(vqtest::readBytes(home.file("quotes.txt")), source);
    EXPECT_EQ(vqtest::readBytes(home.file("locked.txt")), source);
    // Compared inside EXPECT_TRUE so that a failure does not print 40,000 bytes.
    EXPECT_TRUE(vqtest::readBytes(home.file("big.txt")) == big);
}

const std::vector<std::string> kUntouched{"big.txt", "folder.txt", "locked.txt", "locked.txt.bak",
                                          "quotes.txt"};
// The lock file a conversion took stays for the next one.
const std::vector<std::string> kWithBigCopy{".big.txt.lock", "big.txt",        "big.txt.bak", "folder.txt",
                                            "locked.txt",    "locked.txt.bak", "quotes.txt"};

// Only the last case gets as far as counting: its status reads "Quotes 20000" because the reading
// is finished before the result fails to fit, and by then the copy has been made. The others fail
// before any progress text, so the earlier message stays.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionFailure,
    testing::Values(FailureCase{"missing_file", "%1/missing.txt",
                                "Cannot open file %1/missing.txt.\nNo such file or directory", true,
                                "Quotes 7, File Converted: earlier.txt", kUntouched},
                    FailureCase{"empty_name", "", "Cannot open file \nNo file was chosen", true,
                                "Quotes 7, File Converted: earlier.txt", kUntouched},
                    FailureCase{"a_folder", "%1/folder.txt",
                                "Cannot open file %1/folder.txt.\nIs a folder, not a file", true,
                                "Quotes 7, File Converted: earlier.txt", kUntouched},
                    // Refused at once: reading a named pipe would hold the window until someone wrote.
                    FailureCase{"a_named_pipe", "%1/pipe.txt",
                                "Cannot open file %1/pipe.txt.\nIs a named pipe, not a file", true,
                                "Quotes 7, File Converted: earlier.txt", kUntouched},
                    FailureCase{"copy_cannot_be_created", "%1/locked.txt",
                                "Cannot create file %1/locked.txt.bak.\nIs a folder, not a file", true,
                                "Quotes 7, File Converted: earlier.txt", kUntouched},
                    FailureCase{"file_cannot_be_replaced", "%1/big.txt",
                                "Cannot create file %1/big.txt.\nFile too large", true, "Quotes 20000",
                                kWithBigCopy}),
    [](const auto& info) { return info.param.name; });

// A second GO on the same file: the file is in the viewer's layout now and its .bak holds the
// original. Each question's answer, and what is left.
struct SecondGoCase {
    const char* name;
    // Given to the boxes in order; an empty answer stands for Esc.
    std::vector<QString> answers;
    // One when the first box ends the matter, two when "Convert" leads on to the question about
    // the copy.
    int questions;    // boxes asked
    bool reconverted; // the file and its .bak were written again
};

void PrintTo(const SecondGoCase& c, std::ostream* out) {
    *out << c.name;
}

class SecondGo : public ConverterWindowTest, public testing::WithParamInterface<SecondGoCase> {
  protected:
    // Leaves the layout as it is, so a test sets it beforehand.
    void go(const QString& f) {
        fileName->setText(f);
        QTest::mouseClick(goButton, Qt::LeftButton);
    }
};

TEST_P(SecondGo, KeepsTheOriginalUnlessTheUserSaysReplace) {
    const auto& c = GetParam();
    const QString f = file("three.txt");
    const std::string original = "one\n\ntwo\n\nthree\n";
    vqtest::writeBytes(f.toStdString(), original);
    fileType->setChosenIndex(1);
    go(f);
    ASSERT_TRUE(failures.shown().empty());
    // What the second GO starts from, and so what the .bak must hold if the user agrees to replace
    // it.
    const std::string firstResult = vqtest::readBytes(f.toStdString());
    ASSERT_EQ(vq::readQuoteFile(f.toStdString()).count(), 3);
    // Marks the bar, so that a refused second GO can be seen to have written nothing there.
    statusBar->showMessage("before");

    fileType->setChosenIndex(0);
    // Has to come before GO, as the boxes open and are answered during the click.
    failures.answer(c.answers);
    go(f);

    ASSERT_EQ(static_cast<int>(failures.shown().size()), c.questions);
    EXPECT_TRUE(failures.shown().front().second.startsWith(f + "\nis in the viewer's layout already"));
    EXPECT_EQ(failures.buttons().front(), (QStringList{"Convert", "Cancel"}));
    // The second box names the .bak file, since that is what would be lost: it holds the original.
    if (c.questions == 2) {
        EXPECT_TRUE(failures.shown().back().second.startsWith(f + ".bak\nis there already"));
        EXPECT_EQ(failures.buttons().back(), (QStringList{"Replace", "Keep"}));
    }
    if (c.reconverted) {
        EXPECT_EQ(vqtest::readBytes(f.toStdString() + ".bak"), firstResult);
        // Layout 0 takes each line for a quote, blank ones too: three quotes with two blank lines
        // in each of the two gaps make 3 + 4 = 7. The first 24 characters are enough to see this.
        EXPECT_EQ(statusBar->currentMessage().left(24), "Quotes 7, File Converted");
        EXPECT_TRUE(fileName->text().isEmpty());
    } else {
        // The original's text with CR LF line ends, as the first conversion saved it.
        EXPECT_EQ(vqtest::readBytes(f.toStdString() + ".bak"), "one\r\n\r\ntwo\r\n\r\nthree\r\n")
            << "the original is gone";
        EXPECT_EQ(vqtest::readBytes(f.toStdString()), firstResult);
        EXPECT_EQ(statusBar->currentMessage(), "before");
        EXPECT_EQ(fileName->text(), f) << "the name stays, to convert it after all";
    }
}

// Esc counts as the cautious answer in both boxes: it cancels the first and keeps the old copy in
// the second.
INSTANTIATE_TEST_SUITE_P(Table, SecondGo,
                         testing::Values(SecondGoCase{"cancelled_as_converted_already", {"Cancel"}, 1, false},
                                         SecondGoCase{"left_with_esc", {""}, 1, false},
                                         SecondGoCase{"old_copy_kept", {"Convert", "Keep"}, 2, false},
                                         SecondGoCase{"old_copy_kept_with_esc", {"Convert", ""}, 2, false},
                                         SecondGoCase{"old_copy_replaced", {"Convert", "Replace"}, 2, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ConverterWindowTest, AFileNotInTheViewersLayoutAsksOnlyAboutItsCopy) {
    const QString f = file("quotes.txt");
    // The copy is there before any conversion, which is enough for the question about replacing
    // it.
    vqtest::writeBytes(f.toStdString() + ".bak", "an earlier copy\r\n");
    // No blank lines between the quotes, so the file is not in the viewer's layout and the first
    // question falls away.
    vqtest::writeBytes(f.toStdString(), "a\nb\n");
    fileType->setChosenIndex(0);
    failures.answer({"Replace"});
    fileName->setText(f);
    QTest::mouseClick(goButton, Qt::LeftButton);
    ASSERT_EQ(failures.shown().size(), 1u);
    EXPECT_EQ(failures.buttons().front(), (QStringList{"Replace", "Keep"}));
    // The earlier copy has given way to the present source with CR LF line ends.
    EXPECT_EQ(vqtest::readBytes(f.toStdString() + ".bak"), "a\r\nb\r\n");
    EXPECT_EQ(statusBar->currentMessage(), "Quotes 2, File Converted: " + f);
}

} // namespace
