// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/MainWindow.h"
#include "viewer/MainWindowCommands.h"

#include "desktop/Accessibility.h"
#include "desktop/FailureDisplay.h"
#include "quotedata/QuoteText.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"
#include "viewer/ExitCountdown.h"
#include "viewer/PaneLines.h"
#include "viewer/QuoteBook.h"
#include "viewer/QuoteNameModel.h"
#include "viewer/QuoteNumberLabel.h"
#include "viewer/QuotePane.h"
#include "viewer/ScreenSaverText.h"
#include "viewer/ViewerSettings.h"
#include "widgets/DesignFont.h"
#include "widgets/PaletteIcon.h"
#include "widgets/ReadableColour.h"
#include "widgets/SpinButton.h"
#include "widgets/TextDirection.h"
#include "widgets/ToolbarButton.h"
#include "widgets/WaitCursor.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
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
#include <climits>
#include <utility>
#include <vector>

namespace vq {

namespace {

QString chooseQuoteFile(QWidget* parent, const QString& startFolder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), startFolder, filter);
}

QString chooseQuoteFolder(QWidget* parent, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent, QString(), startFolder);
}

// The notice of a folder's files that add no quote: how many, and in its hint each with its reason.
QString passedOverCount(std::size_t files) {
    const int n = static_cast<int>(std::min<std::size_t>(files, INT_MAX));
    //: Below the quote, when a folder is open: how many of its files add no quote.
    const QString shown = MainWindow::tr("%n file(s) passed over", nullptr, n);
    // English is the sources' own language and has no catalogue to give its two forms: with no
    // translation, Qt gives the source back.
    if (shown == QStringLiteral("%1 file(s) passed over").arg(n))
        return n == 1 ? QStringLiteral("1 file passed over") : QStringLiteral("%1 files passed over").arg(n);
    return shown;
}

// A hint is markup wherever it looks like markup: text from outside is escaped, never read as tags,
// and each of its lines stays whole.
QString plainHint(const QString& text) {
    return text.isEmpty() ? QString() : "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

QString passedOverList(const std::vector<PassedOverFile>& files) {
    QStringList lines;
    for (const PassedOverFile& file : files) {
        const QString name = displayFileName(file.name);
        if (file.why == PassedOverFile::Why::NoQuote) {
            //: A line of the hint of the files passed over; %1 is a file's name.
            lines << MainWindow::tr("%1: holds no quote").arg(name);
            continue;
        }
        // The suite's own reasons are marked for the translators where they are written; the
        // system's come in the user's language already.
        const QString why = QCoreApplication::translate("vq::FileFailure", file.reason.c_str());
        //: A line of the hint of the files passed over: %1 is a file's name, %2 why it cannot be read.
        lines << MainWindow::tr("%1: %2").arg(name, why);
    }
    return plainHint(lines.join(u'\n'));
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

// What the name list says while a big book's names are still being sorted.
QString namesBeingSorted() {
    //: In the list of quote names, greyed out, while a big file's names are put in order.
    return MainWindow::tr("Sorting the names\u2026");
}

// The countdown's number is large and bold, a font of its own that no other control uses; while
// the countdown shows no number (as at every start), its size asks nothing of that font, which
// Qt would otherwise load to measure an empty caption.
class CountdownLabel : public QLabel {
  public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return text().isEmpty() ? QSize(0, 0) : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override {
        return text().isEmpty() ? QSize(0, 0) : QLabel::minimumSizeHint();
    }
};

} // namespace

MainWindow::MainWindow(QuoteBook& book, ViewerSettings& settings, QWidget* parent)
    : QMainWindow(parent), book_(book), settings_(settings), openFileDialog_(chooseQuoteFile),
      openFolderDialog_(chooseQuoteFolder) {
    setObjectName("QuoteForm");
    move(462, 235);
    resize(477, 260);
    useDesignFont(this);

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
    // Like a status bar, under everything else, and there only while it has something to say, so
    // that the window of a quote file looks as designed.
    passedOver_ = new QLabel;
    passedOver_->setObjectName("PassedOver");
    passedOver_->setAccessibleName(tr("Files Passed Over"));
    passedOver_->setContentsMargins(4, 1, 4, 2);
    passedOver_->hide();
    column->addWidget(passedOver_);
    statusLine_ = new QLabel;
    statusLine_->setObjectName("StatusLine");
    //: Spoken name of the line at the window's foot that tells what went wrong.
    statusLine_->setAccessibleName(tr("Status"));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setContentsMargins(4, 1, 4, 2);
    // A long path is cut at the window's edge instead of widening the window.
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusLine_->hide();
    column->addWidget(statusLine_);
    createMenus();

    storagePlacement_ = std::make_unique<WindowPlacement>(this, settingsFilePath(keys::StorageFile),
                                                          keys::FormStorageSection);
    settingsPlacement_ =
        std::make_unique<WindowPlacement>(this, settingsFilePath(keys::SettingsFile), keys::PositionSection);

    connect(&book_, &QuoteBook::fileLoaded, this, [this] { showLoadedFile(); });
    connect(&book_, &QuoteBook::currentChanged, this, [this](std::int32_t q) { showQuote(q); });
}

MainWindow::~MainWindow() {
    // While the window is still whole, so that a record not yet written can read its placement.
    settingsPlacement_.reset();
    storagePlacement_.reset();
}

void MainWindow::setOpenFileDialog(OpenFileDialog dialog) {
    openFileDialog_ = dialog ? std::move(dialog) : OpenFileDialog(chooseQuoteFile);
}

void MainWindow::setOpenFolderDialog(OpenFolderDialog dialog) {
    openFolderDialog_ = dialog ? std::move(dialog) : OpenFolderDialog(chooseQuoteFolder);
}

// --- Construction ------------------------------------------------------------------------------

void MainWindow::createToolbar() {
    toolbar_ = new QWidget;
    toolbar_->setObjectName("Panel1");
    toolbar_->setFixedHeight(29);

    // The buttons sit at fixed places, as designed, made in the table's order, which is theirs left
    // to right; only the two labels at the right edge follow the toolbar's width.
    for (const CommandRow& command : commands()) {
        if (command.command == Command::NextQuote) {
            quoteNumber_ = new QuoteNumberLabel(toolbar_);
            quoteNumber_->setObjectName("CurrentQuote");
            quoteNumber_->setGeometry(102, 8, 25, 13);
            quoteNumber_->setAlignment(Qt::AlignCenter);
            //: Tooltip of the number of the quote on show, between the two triangles.
            quoteNumber_->setToolTip(tr("Quote Number"));
        }
        if (command.command == Command::LargerText) {
            textSizeButton_ = new SpinButton(toolbar_);
            textSizeButton_->setObjectName("SpinFontSize");
            textSizeButton_->setGeometry(273, 4, 20, 20);
            //: Tooltip and spoken name of the small up-and-down button that sets the text size.
            textSizeButton_->setToolTip(tr("Font Size Changer"));
            textSizeButton_->setAccessibleName(tr("Font Size Changer"));
            connect(textSizeButton_, &SpinButton::increaseRequested, this,
                    [this] { run(Command::LargerText, Origin::Elsewhere); });
            connect(textSizeButton_, &SpinButton::decreaseRequested, this,
                    [this] { run(Command::SmallerText, Origin::Elsewhere); });
            toolbarControls_[Command::LargerText] = textSizeButton_;
            toolbarControls_[Command::SmallerText] = textSizeButton_;
        }
        if (command.button.name)
            addToolbarButton(command);
    }

    countdownLabel_ = new CountdownLabel(toolbar_);
    countdownLabel_->setObjectName("Countdown");
    QFont countdownFont = countdownLabel_->font();
    countdownFont.setPixelSize(16);
    countdownFont.setBold(true);
    countdownLabel_->setFont(countdownFont);
    // Red, lighter on a dark window where plain red would hardly read.
    constexpr qreal LargeTextContrast = 3.0;
    QPalette red = countdownLabel_->palette();
    red.setColor(QPalette::WindowText, readableOn(Qt::red, red.color(QPalette::Window), LargeTextContrast));
    countdownLabel_->setPalette(red);
    countdownLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countdownLabel_->setMinimumWidth(16); // something to point at while the caption is empty
    //: Tooltip of the red seconds counting down to the program's end, on two lines.
    countdownLabel_->setToolTip(tr("Exit Countdown \nClick to Cancel"));
    countdownLabel_->setAccessibleName(tr("Exit Countdown"));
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

void MainWindow::addToolbarButton(const CommandRow& command) {
    const ToolbarEntry& entry = command.button;
    const auto picture = [](const char* name) {
        return *name ? QStringLiteral(":/vekquote/icons/") + QLatin1String(name) : QString();
    };
    auto* button =
        new ToolbarButton(paletteIcon(picture(entry.picture), picture(entry.disabledPicture)), toolbar_);
    button->setObjectName(entry.name);
    button->setGeometry(entry.left, 2, entry.width, 25);
    const QString hint = *entry.hint ? tr(entry.hint) : QString();
    button->setToolTip(hint);
    // The hint is the picture's only caption; it goes when a command has been used once, the name
    // stays.
    button->setAccessibleName(*entry.spokenName ? tr(entry.spokenName) : accessibleNameOfHint(hint));
    if (*entry.spokenDescription)
        button->setAccessibleDescription(tr(entry.spokenDescription));
    connect(button, &QToolButton::clicked, this, [this, c = command.command] { run(c, Origin::Elsewhere); });
    toolbarControls_[command.command] = button;
}

void MainWindow::createPane() {
    // Read-only, wrapping at its width, the face colour of buttons and a sunken three-dimensional
    // border; a vertical scroll bar only for a quote taller than the pane.
    pane_ = new QuotePane;
    pane_->setObjectName("Display");
    pane_->setReadOnly(true);
    pane_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette face = pane_->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    pane_->setPalette(face);
    pane_->setContextMenuPolicy(Qt::CustomContextMenu);
    //: Spoken name of the box that shows the quote.
    pane_->setAccessibleName(tr("Quote"));
    layOutParagraphsInTheirOwnDirection(*pane_);
    suiteTabStop_ = pane_->tabStopDistance();
}

void MainWindow::createNameList() {
    auto* panel = new QWidget;
    panel->setObjectName("Panel2");
    panel->setFixedHeight(30);

    nameList_ = new QComboBox(panel);
    nameList_->setObjectName("QuoteList");
    nameList_->setEditable(false);
    //: Spoken name of the drop-down list of the quotes' names.
    nameList_->setAccessibleName(tr("Quote List"));
    nameList_->view()->setAccessibleName(tr("Quote List"));
    auto* dropDown = new DropDownStyle;
    dropDown->setParent(nameList_);
    nameList_->setStyle(dropDown);
    nameList_->setMaxVisibleItems(DropDownRows);
    nameList_->setModel(book_.names());
    // A list filled anew makes the box show its first name: it shows none until one is picked.
    connect(book_.names(), &QAbstractItemModel::modelReset, nameList_,
            [this] { nameList_->setCurrentIndex(-1); });
    connect(&book_, &QuoteBook::namesReady, this, [this] { showNameListBusy(false); });
    connect(&book_, &QuoteBook::sortFailed, this,
            [this](const FileFailure& failure) { showStatus(failureText(failure).replace(u'\n', u' ')); });
    // Tens of thousands of names: no sizing over every entry, uniform rows in the drop-down.
    nameList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* rows = qobject_cast<QListView*>(nameList_->view()))
        rows->setUniformItemSizes(true);
    drawRowsInTheirOwnDirection(*nameList_->view());
    nameList_->setGeometry(2, 7, width() - 11, 21);
    nameList_->setContextMenuPolicy(Qt::CustomContextMenu);
    nameList_->setFocusPolicy(Qt::StrongFocus);
    nameList_->installEventFilter(this);
    nameList_->view()->installEventFilter(this);
    connect(nameList_, &QComboBox::activated, this,
            [this](int row) { guarded([&] { showChosenQuote(row); }); });
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // Every menu of the bar opens with Alt and its letter, as on every Linux desktop.
    //: The menus of the bar and its one command (Search): no two of them may share a letter.
    addMenu(tr("&File"), "File1", {Command::Open, Command::OpenFolder, Command::Exit});
    addMenu(tr("&Edit"), "Edit1",
            {Command::Copy, Command::ScreenSaverText, Command::AddToFavourites, Command::PopupSettings});
    // "&Search" is a command of the bar itself, without a menu.
    bar->addAction(makeMainMenuItem(Command::Find));
    addMenu(tr("&View"), "View1",
            {Command::Back, Command::PreviousQuote, Command::NextQuote, Command::LargerText,
             Command::SmallerText, Command::RandomQuote});
    addMenu(tr("&Help"), "Help1", {Command::Help, Command::About});

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName("PopupMenu");
    for (const Command command :
         {Command::Copy, Command::AddToFavourites, Command::NextQuote, Command::PreviousQuote, Command::Back,
          Command::Find, Command::RandomQuote, Command::Exit})
        contextMenu_->addAction(makeContextItem(command));
    connect(contextMenu_, &QMenu::aboutToShow, this, [this] { guarded([this] { cancelCountdown(); }); });
    for (QWidget* carrier : {static_cast<QWidget*>(pane_), static_cast<QWidget*>(nameList_)}) {
        connect(carrier, &QWidget::customContextMenuRequested, this,
                [this, carrier](const QPoint& at) { contextMenu_->popup(carrier->mapToGlobal(at)); });
    }
}

void MainWindow::addMenu(const QString& title, const char* name, std::initializer_list<Command> items) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(name);
    for (const Command command : items)
        menu->addAction(makeMainMenuItem(command));
}

// Where the keys work. The context menu's keys win wherever that menu is carried: in the pane and
// the list, which are the only controls of this window that take the focus, and in a window that
// takes its items on (the search dialog). A main-menu item whose key the context menu shares holds
// it only where the context menu is not carried: in the menu bar, while the keyboard works it. A
// key that one of the menus lacks works in the whole window. Two live bindings of one key would be
// ambiguous to Qt, which then runs neither.

QAction* MainWindow::makeMainMenuItem(Command command) {
    QAction* item = makeItem(command, row(command).mainMenuItem, Origin::Elsewhere);
    if (row(command).keyShared())
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut); // the bar's only: the item is in it
    return item;
}

QAction* MainWindow::makeContextItem(Command command) {
    QAction* item = makeItem(command, row(command).contextItem, Origin::ContextMenu);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (row(command).keyShared()) {
        pane_->addAction(item);
        nameList_->addAction(item);
    } else {
        addAction(item);
    }
    return item;
}

QAction* MainWindow::makeItem(Command command, const MenuItem& item, Origin origin) {
    auto* action = new QAction(tr(item.caption), this);
    action->setObjectName(item.name);
    if (item.holdsKey)
        action->setShortcut(QKeySequence(QString::fromLatin1(row(command).key)));
    connect(action, &QAction::triggered, this, [this, command, origin] { run(command, origin); });
    return action;
}

void MainWindow::run(Command command, Origin origin) {
    const CommandRow& c = row(command);
    guarded([&] {
        if (origin == Origin::ContextMenu || c.cancelsCountdown)
            cancelCountdown();
        if (c.hintGoesAfterUse)
            toolbarControls_.at(command)->setToolTip(QString());
        (this->*c.run)();
    });
}

// --- What the window shows ---------------------------------------------------------------------

void MainWindow::showLoadedFile() {
    //: At the toolbar's right edge; keep the spaces around it, which part it from the buttons.
    total_->setText(tr("   Total Quotes %1  ").arg(book_.count()));
    // A count longer than the room right of the buttons (a translation) widens the window rather
    // than run under them; the countdown, shown for moments, may still cross them as designed.
    int buttonsRight = 0;
    for (const QWidget* control : toolbar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != total_ && control != countdownLabel_)
            buttonsRight = std::max(buttonsRight, control->geometry().right() + 1);
    toolbar_->setMinimumWidth(buttonsRight + countdownLabel_->minimumWidth() + total_->sizeHint().width());
    nameList_->setCurrentIndex(-1);
    showNameListBusy(book_.namesPending());
    showPassedOver();
    showStatus(QString());
}

void MainWindow::showNameListBusy(bool busy) {
    if (busy == !nameList_->isEnabled())
        return;
    // Nothing to pick until the names are in order; the box says why, to the eye and to a screen
    // reader, and takes the focus back that it had to give up.
    if (busy)
        focusListWhenReady_ = focusListWhenReady_ || nameList_->hasFocus();
    nameList_->setEnabled(!busy);
    const QString sorting = busy ? namesBeingSorted() : QString();
    nameList_->setPlaceholderText(sorting);
    nameList_->setAccessibleDescription(sorting);
    if (busy) {
        nameList_->setCursor(Qt::BusyCursor);
        return;
    }
    nameList_->unsetCursor();
    // A box that loses its placeholder shows its first name: it shows none until one is picked.
    nameList_->setCurrentIndex(-1);
    if (std::exchange(focusListWhenReady_, false) && isActiveWindow())
        nameList_->setFocus();
}

void MainWindow::showStatus(const QString& text) {
    statusLine_->setText(text);
    statusLine_->setToolTip(plainHint(text)); // the whole of a long path, where the line cuts it
    statusLine_->setVisible(!text.isEmpty());
}

void MainWindow::showPassedOver() {
    const std::vector<PassedOverFile>& files = book_.passedOver();
    passedOver_->setVisible(!files.empty());
    passedOver_->setText(files.empty() ? QString() : passedOverCount(files.size()));
    passedOver_->setToolTip(passedOverList(files));
}

void MainWindow::fitPaneTo(std::int32_t q) {
    // Fortune quotes are written for a terminal of 80 columns: drawings, aligned attributions and
    // indented verse only hold together in a fixed-width font, line for line.
    const bool asWritten = book_.fileOf(q).layout() == QuoteLayout::Fortune;
    QFont font = asWritten ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : this->font();
    font.setPointSize(settings_.textSize());
    pane_->setFont(font);
    pane_->setLineWrapMode(asWritten ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // A quote taller than the pane says so with its scroll bar, which the wheel moves at once;
    // wrapped lines never need a horizontal one.
    pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pane_->setHorizontalScrollBarPolicy(asWritten ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    fitTabStops();
}

void MainWindow::fitTabStops() {
    const bool asWritten = pane_->lineWrapMode() == QPlainTextEdit::NoWrap;
    pane_->setTabStopDistance(asWritten ? 8 * QFontMetricsF(pane_->font()).horizontalAdvance(u' ')
                                        : suiteTabStop_);
}

void MainWindow::showQuote(std::int32_t q) {
    nameList_->setCurrentIndex(-1);
    quoteNumber_->showNumber(std::int64_t{q} + 1);
    // The caption names the file of the quote on show: in a folder, each file's quotes name theirs.
    //: The window's title: the program's name and the file of the quote on show.
    setWindowTitle(tr("VEKQuote : %1").arg(displayFileName(book_.sourceName(q))));
    fitPaneTo(q);
    pane_->setPlainText(book_.quoteText(q, PaneLimits));
    pane_->moveCursor(QTextCursor::Start);
    toolbarControls_.at(Command::PreviousQuote)->setEnabled(q != 0);
    toolbarControls_.at(Command::NextQuote)->setEnabled(q != book_.count() - 1);
}

// --- Window events -----------------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The storage record first, so the settings file's record has the last word.
        guarded([&] { storagePlacement_->restore(); });
        guarded([&] { settingsPlacement_->restore(); });
        focusListWhenReady_ = !nameList_->isEnabled();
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
    emit closed();
}

bool MainWindow::saveOnClose() {
    // In the designed order: the two placement records, then the quote file and the text size.
    std::vector<std::function<void()>> writes = {
        [this] { settingsPlacement_->save(false); },
        [this] { storagePlacement_->save(false); },
        [this] { settings_.save(book_.path()); },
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
                if (const QString text = failureText(failure); !failures.contains(text))
                    failures << text;
            }
        }
        if (failed.empty())
            return true;
        // One box for every file that could not be written, however many there are; on a full disk
        // the user must always be able to leave.
        switch (askAfterFailure(failures.join(QStringLiteral("\n\n")),
                                {tr("Try Again"), tr("Close Without Saving")})) {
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
        guarded([this] { cancelCountdown(); });
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitNameList() {
    guarded([&] { nameList_->resize(std::max(0, frameGeometry().width() - 11), nameList_->height()); });
}

// --- Commands ----------------------------------------------------------------------------------

void MainWindow::openFile() {
    emit openingFile();
    // Fortune files have no extension: all files can be chosen too.
    //: The open dialog's two file types; the patterns in brackets and ";;" between them stay as they are.
    const QString filter = tr("Text Files (*.txt);;All Files (*)");
    openChosen(openFileDialog_(this, fileNameText(settings_.installDir()), filter), false);
}

void MainWindow::openFolder() {
    emit openingFile();
    // Opening the folder on show again reads it again: the start is there.
    const std::string start = book_.isFolder() ? book_.path() : settings_.installDir();
    openChosen(openFolderDialog_(this, fileNameText(start)), true);
}

void MainWindow::openChosen(const QString& chosen, bool folderToo) {
    if (chosen.isEmpty())
        return;
    WaitCursor hourglass;
    book_.open(fileNameBytes(chosen),
               folderToo ? QuoteBook::Accepts::FileOrFolder : QuoteBook::Accepts::File);
}

void MainWindow::showRandomQuote() {
    book_.pickRandom();
}

void MainWindow::back() {
    book_.back();
}

void MainWindow::previousQuote() {
    book_.previous();
}

void MainWindow::nextQuote() {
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
    emit findRequested();
}

void MainWindow::setScreenSaverText() {
    // The lines as the pane shows them, so a wrapped line gives one line a piece.
    const std::vector<std::string> lines = paneLinesAsLaidOut(*pane_, book_.encoding());
    vq::setScreenSaverText(lines, book_.encoding(), settings_.file(), screenSaverFiles());
}

void MainWindow::addToFavourites() {
    emit addToFavouritesRequested();
}

void MainWindow::popupSettings() {
    emit popupSettingsRequested();
}

void MainWindow::largerText() {
    const int size = settings_.textSize();
    if (size < MaxTextSize)
        setTextSize(std::min(size + 2, MaxTextSize));
}

void MainWindow::smallerText() {
    const int size = settings_.textSize();
    if (size > 2)
        setTextSize(size - 2);
}

void MainWindow::setTextSize(int points) {
    settings_.setTextSize(points);
    QFont font = pane_->font();
    font.setPointSize(settings_.textSize());
    pane_->setFont(font);
    fitTabStops();
}

void MainWindow::exitViewer() {
    emit exiting();
    close();
}

void MainWindow::about() {
    emit aboutRequested();
}

void MainWindow::showHelp() {
    emit helpRequested();
}

void MainWindow::showChosenQuote(int row) {
    cancelCountdown();
    const QModelIndex chosen = nameList_->model()->index(row, 0);
    book_.setCurrent(
        static_cast<std::int32_t>(chosen.data(QuoteNameModel::QuoteNumberRole).value<std::uint32_t>()));
}

void MainWindow::cancelCountdown() {
    countdown_->cancel();
}

} // namespace vq
