// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "Accessibility.h"
#include "DataFiles.h"
#include "DesignFont.h"
#include "ExitCountdown.h"
#include "FailureDisplay.h"
#include "FormPlacement.h"
#include "HelpWindow.h"
#include "MarqueeText.h"
#include "PaneLines.h"
#include "PopupShortcuts.h"
#include "QuoteBook.h"
#include "QuoteText.h"
#include "SettingsFolder.h"
#include "SettingsKeys.h"
#include "SpeedButton.h"
#include "SpinButton.h"
#include "ViewerSettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr const char* HelpDocumentName = "VEKQuote.html";

QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString chooseQuoteFile(QWidget* parent, const QString& startFolder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), startFolder, filter);
}

QString picture(const char* name) {
    return QStringLiteral(":/vekquote/icons/") + QLatin1String(name);
}

// Drop-down lists open below their box and show a few rows at a time, scrolling the rest, instead
// of the menu-like list some styles give, which fills the whole height of the screen.
class DropDownStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
constexpr int DropDownRows = 8;

} // namespace

MainWindow::MainWindow(QuoteBook& book, ViewerSettings& settings, QWidget* parent)
    : QMainWindow(parent), book_(book), settings_(settings), openFileDialog_(chooseQuoteFile) {
    setObjectName("QuoteForm");
    move(462, 235);
    resize(477, 260);
    vq::useDesignFont(this);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);
    createToolbar();
    createPane();
    createNameList();
    column->addWidget(toolbar_);
    column->addWidget(pane_, 1);
    column->addWidget(nameList_->parentWidget());
    createMenus();

    storagePlacement_ = std::make_unique<vq::FormPlacement>(this, vq::settingsFilePath(vq::keys::StorageFile),
                                                            vq::keys::FormStorageSection);
    settingsPlacement_ = std::make_unique<vq::FormPlacement>(
        this, vq::settingsFilePath(vq::keys::SettingsFile), vq::keys::PositionSection);

    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(HelpDocumentName);
    helpDocument_ = QFile::exists(besideProgram) ? besideProgram : QString(HelpDocumentName);

    connect(&book_, &QuoteBook::loaded, this, [this] { showLoadedFile(); });
    connect(&book_, &QuoteBook::shown, this, [this](std::int32_t q) { showQuote(q); });
}

MainWindow::~MainWindow() {
    // While the window is still whole, so that a record not yet written can read its placement.
    settingsPlacement_.reset();
    storagePlacement_.reset();
}

void MainWindow::setOpenFileDialog(OpenFileDialog dialog) {
    openFileDialog_ = dialog ? std::move(dialog) : OpenFileDialog(chooseQuoteFile);
}

void MainWindow::setHelpDocument(const QString& path) {
    helpDocument_ = path;
}

// --- Construction ------------------------------------------------------------------------------

void MainWindow::createToolbar() {
    toolbar_ = new QWidget;
    toolbar_->setObjectName("Panel1");
    toolbar_->setFixedHeight(29);

    // The buttons sit at fixed places, as designed; only the two labels at the right edge follow
    // the toolbar's width.
    const auto button = [this](const char* name, const QIcon& icon, int left, int width, const QString& hint,
                               void (MainWindow::*command)()) {
        auto* b = new vq::SpeedButton(icon, toolbar_);
        b->setObjectName(name);
        b->setGeometry(left, 2, width, 25);
        b->setToolTip(hint);
        // The hint is the picture's only caption; it goes when a command has been used once, the
        // name stays.
        b->setAccessibleName(vq::accessibleNameOfHint(hint));
        connect(b, &QToolButton::clicked, this,
                [this, command] { vq::guarded([&] { (this->*command)(); }); });
        return b;
    };
    openButton_ = button("NewFile", vq::toolbarIcon("document-open", picture("folder-open.svg")), 2, 25,
                         "Select Quote File", &MainWindow::openFile);
    randomButton_ = button("NewQuote", vq::toolbarIcon({}, picture("dice.svg"), picture("dice-disabled.svg")),
                           30, 25, "Random Quote (Ctrl+R)", &MainWindow::showRandomQuote);
    // No theme entry for Back: some themes draw their left arrow grey, which reads as disabled.
    backButton_ =
        button("Back", vq::toolbarIcon({}, picture("arrow-left.svg")), 57, 25, {}, &MainWindow::back);
    backButton_->setAccessibleName("Back");
    backButton_->setAccessibleDescription("Last Displayed Quote (Ctrl+L)");
    previousButton_ = button("PrevQuote", vq::toolbarIcon({}, picture("triangle-left.svg")), 85, 16,
                             "Show Previous Quote (Ctrl + P)", &MainWindow::previousQuote);
    quoteNumber_ = new QLabel(toolbar_);
    quoteNumber_->setObjectName("CurrentQuote");
    quoteNumber_->setGeometry(102, 8, 25, 13);
    quoteNumber_->setAlignment(Qt::AlignCenter);
    quoteNumber_->setToolTip("Quote Number");
    nextButton_ = button("NextQuote", vq::toolbarIcon({}, picture("triangle-right.svg")), 128, 16,
                         "Show Next Quote (Ctrl + N)", &MainWindow::nextQuote);
    button("CopyToClipboard", vq::toolbarIcon("edit-copy", picture("pages.svg")), 155, 25,
           "Copy to Clipboard (Ctrl + C)", &MainWindow::copyQuote);
    button("FindQuote", vq::toolbarIcon({}, picture("binoculars.svg")), 185, 25, "Find Quote (Ctrl + F)",
           &MainWindow::find);
    button("SetMarquee", vq::toolbarIcon("video-display", picture("monitor.svg")), 214, 25,
           "Set Screen\nSaver Text", &MainWindow::setScreenSaverText);
    button("AddQuote", vq::toolbarIcon("list-add", picture("plus.svg")), 244, 25,
           "Add Quote To Favourites (Ctrl + A)", &MainWindow::addToFavourites);
    textSizeButton_ = new vq::SpinButton(toolbar_);
    textSizeButton_->setObjectName("SpinFontSize");
    textSizeButton_->setGeometry(273, 4, 20, 20);
    textSizeButton_->setToolTip("Font Size Changer");
    textSizeButton_->setAccessibleName("Font Size Changer");
    connect(textSizeButton_, &vq::SpinButton::topClick, this,
            [this] { vq::guarded([this] { largerText(); }); });
    connect(textSizeButton_, &vq::SpinButton::bottomClick, this,
            [this] { vq::guarded([this] { smallerText(); }); });
    button("QuitButton", vq::toolbarIcon("application-exit", picture("door.svg")), 303, 25, "Exit (Ctrl + X)",
           &MainWindow::quit);
    button("About", vq::toolbarIcon("help-contents", picture("help-page.svg")), 332, 25, "About Vek Quote",
           &MainWindow::about);

    countdownLabel_ = new QLabel(toolbar_);
    countdownLabel_->setObjectName("Countdown");
    QFont countdownFont = countdownLabel_->font();
    countdownFont.setPixelSize(16);
    countdownFont.setBold(true);
    countdownLabel_->setFont(countdownFont);
    QPalette red = countdownLabel_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    countdownLabel_->setPalette(red);
    countdownLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countdownLabel_->setMinimumWidth(16); // something to point at while the caption is empty
    countdownLabel_->setToolTip("Exit Countdown \nClick to Cancel");
    countdownLabel_->setAccessibleName("Exit Countdown");
    countdown_ = new ExitCountdown(countdownLabel_, this);
    connect(countdown_, &ExitCountdown::expired, this, &QWidget::close);
    total_ = new QLabel(toolbar_);
    total_->setObjectName("TotalQuotes");
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* rightEdge = new QHBoxLayout(toolbar_);
    rightEdge->setContentsMargins(0, 0, 0, 0);
    rightEdge->setSpacing(0);
    rightEdge->addStretch(1);
    rightEdge->addWidget(countdownLabel_);
    rightEdge->addWidget(total_);
}

void MainWindow::createPane() {
    // Read-only, wrapping at its width, no scroll bars, the face colour of buttons and a sunken
    // three-dimensional border.
    pane_ = new QPlainTextEdit;
    pane_->setObjectName("Display");
    pane_->setReadOnly(true);
    pane_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette face = pane_->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    pane_->setPalette(face);
    pane_->setContextMenuPolicy(Qt::CustomContextMenu);
    pane_->setAccessibleName("Quote");
}

void MainWindow::createNameList() {
    auto* panel = new QWidget;
    panel->setObjectName("Panel2");
    panel->setFixedHeight(30);

    nameList_ = new QComboBox(panel);
    nameList_->setObjectName("QuoteList");
    nameList_->setEditable(false);
    nameList_->setAccessibleName("Quote List");
    nameList_->view()->setAccessibleName("Quote List");
    auto* dropDown = new DropDownStyle;
    dropDown->setParent(nameList_);
    nameList_->setStyle(dropDown);
    nameList_->setMaxVisibleItems(DropDownRows);
    nameList_->setModel(book_.names());
    // Tens of thousands of names: no sizing over every entry, uniform rows in the drop-down.
    nameList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* rows = qobject_cast<QListView*>(nameList_->view()))
        rows->setUniformItemSizes(true);
    nameList_->setGeometry(2, 7, width() - 11, 21);
    nameList_->setContextMenuPolicy(Qt::CustomContextMenu);
    nameList_->setFocusPolicy(Qt::StrongFocus);
    nameList_->installEventFilter(this);
    nameList_->view()->installEventFilter(this);
    connect(nameList_, &QComboBox::activated, this, [this] { vq::guarded([this] { chooseFromList(); }); });
}

void MainWindow::createMenus() {
    using Command = void (MainWindow::*)();
    const auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                             Command command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this,
                [this, command] { vq::guarded([&] { (this->*command)(); }); });
        return action;
    };

    // Pop-up items cancel the exit countdown before their own command, from a click or a key.
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("PopupMenu");
    const auto popupItem = [this](const char* name, const QString& caption, const QKeySequence& key,
                                  Command command) {
        QAction* action = popupMenu_->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, command] {
            vq::guarded([&] {
                cancelCountdown();
                (this->*command)();
            });
        });
    };
    popupItem("PopupCopy", "&Copy To Clipboard", QKeySequence("Ctrl+C"), &MainWindow::copyQuote);
    popupItem("PopupAddQuote", "&Add To FavQuote File", QKeySequence("Ctrl+A"), &MainWindow::addToFavourites);
    popupItem("PopupNext", "&Next Quote", QKeySequence("Ctrl+N"), &MainWindow::nextQuote);
    popupItem("PopupPrevious", "&Previous Quote", QKeySequence("Ctrl+P"), &MainWindow::previousQuote);
    popupItem("PopupBack", "&Last Displayed Quote", QKeySequence("Ctrl+L"), &MainWindow::back);
    popupItem("PopupFind", "&Find", QKeySequence("Ctrl+F"), &MainWindow::find);
    popupItem("PopupRandom", "New &Random Quote", QKeySequence("Ctrl+R"), &MainWindow::showRandomQuote);
    popupItem("PopupExit", "Exit", QKeySequence("Ctrl+X"), &MainWindow::quit);
    connect(popupMenu_, &QMenu::aboutToShow, this, [this] { vq::guarded([this] { cancelCountdown(); }); });
    for (QWidget* carrier : {static_cast<QWidget*>(pane_), static_cast<QWidget*>(nameList_)}) {
        connect(carrier, &QWidget::customContextMenuRequested, this,
                [this, carrier](const QPoint& at) { popupMenu_->popup(carrier->mapToGlobal(at)); });
    }

    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    QList<QAction*> menuItems;
    QMenu* file = bar->addMenu("File");
    file->setObjectName("File1");
    menuItems << item(file, "Open1", "Open", QKeySequence("Ctrl+O"), &MainWindow::openFile);
    menuItems << item(file, "Exit1", "E&xit", {}, &MainWindow::quit);
    QMenu* edit = bar->addMenu("Edit");
    edit->setObjectName("Edit1");
    menuItems << item(edit, "Copy1", "Copy ", QKeySequence("Ctrl+C"), &MainWindow::copyQuote);
    menuItems << item(edit, "SetMarqueText1", "Set Marque Text", QKeySequence("Ctrl+M"),
                      &MainWindow::setScreenSaverText);
    menuItems << item(edit, "AddCurrentToFavourites1", "Add current to favourites", QKeySequence("Ctrl+A"),
                      &MainWindow::addToFavourites);
    // "&Search" is a command of the bar itself, without a menu.
    QAction* search = bar->addAction("&Search");
    search->setObjectName("Search1");
    search->setShortcut(QKeySequence("Ctrl+F"));
    connect(search, &QAction::triggered, this, [this] { vq::guarded([this] { find(); }); });
    menuItems << search;
    QMenu* view = bar->addMenu("View");
    view->setObjectName("View1");
    menuItems << item(view, "Back1", "Back", QKeySequence("Ctrl+L"), &MainWindow::back);
    menuItems << item(view, "Previous1", "Previous", QKeySequence("Ctrl+P"), &MainWindow::previousQuote);
    menuItems << item(view, "Next1", "Next", QKeySequence("Ctrl+N"), &MainWindow::nextQuote);
    menuItems << item(view, "IncreaseFontSize1", "Increase Font Size", QKeySequence("Ctrl+I"),
                      &MainWindow::largerText);
    menuItems << item(view, "DecreaseFontSize1", "Decrease Font Size", QKeySequence("Ctrl+D"),
                      &MainWindow::smallerText);
    menuItems << item(view, "RandomQuote1", "Random Quote", QKeySequence("Ctrl+R"),
                      &MainWindow::showRandomQuote);
    QMenu* help = bar->addMenu("Help");
    help->setObjectName("Help1");
    menuItems << item(help, "Help2", "Help", QKeySequence(Qt::Key_F1), &MainWindow::showHelp);
    menuItems << item(help, "About1", "About", {}, &MainWindow::about);

    auto* router = new vq::PopupShortcuts(this, {pane_, nameList_});
    router->route(popupMenu_->actions(), menuItems);
}

// --- What the window shows ---------------------------------------------------------------------

void MainWindow::showLoadedFile() {
    setWindowTitle("VEKQuote : " + fromPath(vq::nameFromFilename(book_.path())));
    total_->setText(QStringLiteral("   Total Quotes %1  ").arg(book_.count()));
    nameList_->setCurrentIndex(-1);
}

void MainWindow::showQuote(std::int32_t q) {
    nameList_->setCurrentIndex(-1);
    quoteNumber_->setText(QString::number(std::int64_t{q} + 1));
    setTextSize(settings_.textSize());
    pane_->setPlainText(book_.quoteText(q, vq::PaneLimits));
    pane_->moveCursor(QTextCursor::Start);
    previousButton_->setEnabled(q != 0);
    nextButton_->setEnabled(q != book_.count() - 1);
}

// --- Window events -----------------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The storage record first, so the settings file's record has the last word.
        vq::guarded([&] { storagePlacement_->restore(); });
        vq::guarded([&] { settingsPlacement_->restore(); });
        nameList_->setFocus();
    }
    fitNameList();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!saveOnClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // The main window stands for the program: closing it ends the run, whatever else is open.
    QCoreApplication::exit(0);
}

bool MainWindow::saveOnClose() {
    // In the designed order: the two placement records, then the quote file and the text size.
    std::vector<std::function<void()>> writes = {
        [this] { settingsPlacement_->save(false); },
        [this] { storagePlacement_->save(false); },
        [this] { settings_.save(book_.path(), pane_->font().pointSize()); },
    };
    for (;;) {
        std::vector<std::function<void()>> failed;
        QStringList failures;
        for (const auto& write : writes) {
            try {
                write();
            } catch (const std::exception& failure) {
                failed.push_back(write);
                // vekquote.ini holds a placement record and the settings: the file is named once.
                if (const QString text = vq::failureText(failure); !failures.contains(text))
                    failures << text;
            }
        }
        if (failed.empty())
            return true;
        // One box for every file that could not be written, however many there are; on a full disk
        // the user must always be able to leave.
        switch (vq::askAfterFailure(failures.join(QStringLiteral("\n\n")),
                                    {QStringLiteral("Try Again"), QStringLiteral("Close Without Saving")})) {
        case 0:
            writes = std::move(failed);
            break;
        case 1:
            // Nor when the window is destroyed: the user chose to leave the files as they are.
            settingsPlacement_->skipSave();
            storagePlacement_->skipSave();
            return true;
        default:
            // Esc: back to the viewer with nothing lost; the next close tries every write again.
            return false;
        }
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitNameList();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click on the list, or its drop-down opening, counts as a command of its own.
    if ((watched == nameList_ && event->type() == QEvent::MouseButtonPress) ||
        (watched == nameList_->view() && event->type() == QEvent::Show))
        vq::guarded([this] { cancelCountdown(); });
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitNameList() {
    vq::guarded([&] { nameList_->resize(std::max(0, frameGeometry().width() - 11), nameList_->height()); });
}

// --- Commands ----------------------------------------------------------------------------------

void MainWindow::openFile() {
    emit openingFile();
    cancelCountdown();
    // Fortune files have no extension: all files can be chosen too.
    const QString chosen =
        openFileDialog_(this, fromPath(settings_.installDir()), "Text Files (*.txt);;All Files (*)");
    if (!chosen.isEmpty())
        book_.open(QFile::encodeName(chosen).toStdString());
}

void MainWindow::showRandomQuote() {
    randomButton_->setToolTip(QString());
    cancelCountdown();
    book_.showRandom();
}

void MainWindow::back() {
    book_.back();
}

void MainWindow::previousQuote() {
    previousButton_->setToolTip(QString());
    cancelCountdown();
    book_.previous();
}

void MainWindow::nextQuote() {
    nextButton_->setToolTip(QString());
    cancelCountdown();
    book_.next();
}

void MainWindow::copyQuote() {
    // The quote's own lines rather than the pane's text, which is cut short for absurdly long quotes;
    // for every other quote the two are the same.
    const QString text = book_.quoteText(book_.current());
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
    pane_->moveCursor(QTextCursor::Start);
    pane_->ensureCursorVisible();
}

void MainWindow::find() {
    cancelCountdown();
    emit findRequested();
}

void MainWindow::setScreenSaverText() {
    cancelCountdown();
    // The lines as the pane shows them, so a wrapped line gives one line a piece.
    const std::vector<std::string> lines = vq::paneLinesAsLaidOut(*pane_, book_.encoding());
    vq::setScreenSaverText(lines, book_.encoding(), settings_.file(), vq::screenSaverFiles());
}

void MainWindow::addToFavourites() {
    cancelCountdown();
    emit addToFavouritesRequested();
}

void MainWindow::largerText() {
    cancelCountdown();
    textSizeButton_->setToolTip(QString());
    const int size = pane_->font().pointSize();
    if (size <= std::numeric_limits<int>::max() - 2)
        setTextSize(size + 2);
}

void MainWindow::smallerText() {
    cancelCountdown();
    textSizeButton_->setToolTip(QString());
    const int size = pane_->font().pointSize();
    if (size > 2)
        setTextSize(size - 2);
}

void MainWindow::setTextSize(int points) {
    settings_.setTextSize(points);
    QFont font = pane_->font();
    font.setPointSize(points);
    pane_->setFont(font);
}

void MainWindow::quit() {
    if (helpWindow_)
        helpWindow_->close();
    close();
}

void MainWindow::about() {
    cancelCountdown();
    emit aboutRequested();
}

void MainWindow::showHelp() {
    const QString document =
        QDir::isAbsolutePath(helpDocument_) ? helpDocument_ : vq::findDataFile(helpDocument_);
    if (!helpWindow_)
        helpWindow_ = std::make_unique<vq::HelpWindow>();
    helpWindow_->showContents(document);
}

void MainWindow::chooseFromList() {
    cancelCountdown();
    // A name whose number cannot be read changes nothing and says nothing.
    book_.showNamed(nameList_->currentText().toStdString());
}

void MainWindow::cancelCountdown() {
    countdown_->cancel();
}
