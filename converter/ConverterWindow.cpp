// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/ConverterWindow.h"

#include "converter/ConversionChecks.h"
#include "converter/QuoteFileConversion.h"
#include "desktop/Accessibility.h"
#include "desktop/FailureDisplay.h"
#include "files/FileFailure.h"
#include "files/RegularFile.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"
#include "widgets/ButtonTextWidth.h"
#include "widgets/DesignFont.h"
#include "widgets/FileNameBox.h"
#include "widgets/OuterSize.h"
#include "widgets/PaletteIcon.h"
#include "widgets/RadioCheckList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace {

constexpr QPoint kOuterPosition(205, 116);
constexpr QSize kOuterSize(421, 176);
constexpr int kStatusBarHeight = 23;
// Progress is painted at most this often: about two frames of a 60 Hz display.
constexpr qint64 kFrameMilliseconds = 30;

QPushButton* pictureButton(QWidget* parent, const QString& caption, const QIcon& picture) {
    auto* button = new QPushButton(picture, caption, parent);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

ConverterWindow::ConverterWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VEKQuoteCvtForm"));
    setWindowTitle(tr("VEKQuote File Converter"));
    vq::setAccessibleRole(this, QAccessible::Window);
    vq::useDesignFont(this);

    fileNameBox_ = new vq::FileNameBox(this);
    fileNameBox_->setObjectName(QStringLiteral("CvtFileName"));
    fileNameBox_->setGeometry(8, 8, 385, 21);
    fileNameBox_->setDialogTitle(tr("Select File To Convert"));
    //: The open dialog's file type; "(*.*)" stays as it is.
    fileNameBox_->setFilter(tr("Text Files (*.*)"), QStringLiteral("*.txt"));
    fileNameBox_->lineEdit()->setAccessibleName(tr("File to convert"));

    layoutList_ = new vq::RadioCheckList(this);
    layoutList_->setObjectName(QStringLiteral("FileType"));
    layoutList_->setAccessibleName(tr("Layout of the file"));
    layoutList_->setFrameShape(QFrame::NoFrame);
    // The list sits on the window like a group of radio buttons, not like an edit field: the
    // window's face and the window's text. Adwaita draws the items of a list without the focus in
    // its inactive colours, which are grey; radio buttons of a window in use are never grey.
    QPalette palette = layoutList_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
        palette.setColor(group, QPalette::Text, palette.color(QPalette::Active, QPalette::WindowText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Disabled, QPalette::Window));
    layoutList_->setPalette(palette);
    layoutList_->setItemHeight(13);
    //: The first of the three layouts a file can be converted from, one a line of a list 385
    //: pixels wide that grows to a longer text.
    layoutList_->setItems({tr("New Line (Each Quote is one line long)"),
                           //: The second layout, in the same list.
                           tr("Single Blank Line ( A Blank Line between each Quote)"),
                           //: The third layout, in the same list. "%%" is the separator line itself,
                           //: no placeholder, and stays as it is.
                           tr("%% (A Line Containing %% Other Double Blanks to be removed)")});
    layoutList_->setChosenIndex(1);
    // A desktop font larger than the one the window was drawn for makes the list as large as its
    // items need, and what lies below it moves down by as much.
    const QSize items = layoutList_->itemsExtent();
    layoutList_->setGeometry(8, 40, std::max(385, items.width()), std::max(49, items.height()));
    const int grown = layoutList_->height() - 49;

    goButton_ = pictureButton(
        //: A button 57 pixels wide beside its picture: keep it short.
        this, tr("GO"),
        vq::paletteIcon(QStringLiteral(":/converter/go.svg"), QStringLiteral(":/converter/go-disabled.svg")));
    goButton_->setObjectName(QStringLiteral("CvtFileButton"));
    // A longer translation widens a button, and Quit moves right by as much as GO grew.
    const int goWidth = std::max(57, vq::buttonTextWidth(*goButton_));
    goButton_->setGeometry(8, 96 + grown, goWidth, 25);

    //: A button 57 pixels wide beside its picture: keep it short.
    quitButton_ = pictureButton(this, tr("Quit"),
                                vq::paletteIcon(QStringLiteral(":/converter/door.svg"),
                                                QStringLiteral(":/converter/door-disabled.svg")));
    quitButton_->setObjectName(QStringLiteral("QuitButton"));
    quitButton_->setGeometry(80 + goWidth - 57, 96 + grown, std::max(57, vq::buttonTextWidth(*quitButton_)),
                             25);

    //: ".bak" is the ending of the copy's file name and stays as it is; the label grows to its text.
    //: The English ends in a space, a translation need not.
    renameNote_ = new QLabel(tr("Original File Will be Renamed to .bak "), this);
    renameNote_->setObjectName(QStringLiteral("StaticText1"));
    // The desktop font may be wider than the one the window was drawn for: the note keeps its
    // place and grows to show all of its text; a Quit button grown past it pushes it right.
    const int noteLeft = std::max(208, quitButton_->geometry().right() + 1 + 8);
    renameNote_->setGeometry(noteLeft, 104 + grown, qMax(181, renameNote_->sizeHint().width()), 17);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    //: The status bar's name, said by a screen reader.
    statusBar_->setAccessibleName(tr("Status"));

    setTabOrder(fileNameBox_, layoutList_);
    setTabOrder(layoutList_, goButton_);
    setTabOrder(goButton_, renameNote_);
    setTabOrder(renameNote_, quitButton_);

    connect(goButton_, &QPushButton::clicked, this, &ConverterWindow::convertChosenFile);
    connect(quitButton_, &QPushButton::clicked, this, &ConverterWindow::closeWindow);

    move(kOuterPosition);
    // Wider by as much as the list grew, keeping the room the window leaves right of it; and
    // enough for the note, with the margin of the left edge, when a translation makes it longer.
    const int noteOverflow = renameNote_->geometry().right() + 1 + 8 - kOuterSize.width();
    const int wider = std::max(layoutList_->width() - 385, noteOverflow);
    new vq::OuterSize(this, kOuterSize.grownBy({0, 0, wider, grown}));
}

void ConverterWindow::chooseFile(const QString& path) {
    fileNameBox_->setText(vq::boxTextForChosenFile(path));
}

void ConverterWindow::convertChosenFile() {
    // GO is disabled while a file converts; this holds against a click already on its way too.
    if (converting_)
        return;
    vq::guarded([&] {
        const QString name = fileNameBox_->fileName();
        if (name.isEmpty())
            throw vq::FileFailure("Cannot open file ",
                                  QT_TRANSLATE_NOOP("vq::FileFailure", "No file was chosen"));
        const std::string path = vq::fileNameBytes(name);
        // Said before anything is asked: the reason, on the box's second line.
        if (const std::string problem = vq::quoteFileProblem(path); !problem.empty())
            throw vq::FileFailure("Cannot open file " + path, problem);
        if (!mayConvert(path))
            return;
        const auto layout = static_cast<vq::InputLayout>(layoutList_->chosenIndex());
        beginConversion();
        // On failure too, before the failure is shown.
        const auto ended = qScopeGuard([this] { endConversion(); });
        const auto counter = vq::convertQuoteFile(
            path, layout,
            [&](std::int64_t quoteCounter) {
                //: How many quotes are converted so far.
                showStatus(tr("Quotes %1").arg(quoteCounter));
                takeEventsOncePerFrame();
            },
            vq::kConversionChunkSize, [this] { takeEventsOncePerFrame(); });
        // In one pass, so that a "%2" in the name stays as it is.
        //: The status line once a file is converted: the count of quotes, then the file's path.
        showStatus(
            tr("Quotes %1, File Converted: %2").arg(QString::number(counter), vq::displayFileName(path)));
        fileNameBox_->clear();
    });
    if (std::exchange(closeRequested_, false))
        close();
}

bool ConverterWindow::mayConvert(const std::string& path) {
    const QString shown = vq::displayFileName(path);
    if (vq::fileIsInSuiteLayout(path) &&
        vq::askBeforeStep(
            //: Asked before a file is converted; %1 is the file's path, on a line of its own.
            tr("%1\nis in the viewer's layout already: its quotes are separated by two empty lines. "
               "Converting it again would cut them up.")
                .arg(shown),
            {tr("Convert"), tr("Cancel")}, 1) != 0)
        return false;
    // The copy of an earlier conversion may hold the only original: it is replaced only when the
    // user says so.
    return !vq::backupExists(path) ||
           //: Asked before a file is converted; %1.bak is the path of the copy, on a line of its own.
           vq::askBeforeStep(tr("%1.bak\nis there already, and may hold the file as it was before an "
                                "earlier conversion. Replace it with the file as it is now, or keep it "
                                "and convert nothing?")
                                 .arg(shown),
                             {tr("Replace"), tr("Keep")}, 1) == 0;
}

void ConverterWindow::closeWindow() {
    vq::guarded([&] { close(); });
}

void ConverterWindow::beginConversion() {
    converting_ = true;
    focusBeforeConversion_ = focusWidget();
    setInputsEnabled(false);
    frameClock_.invalidate();
}

void ConverterWindow::endConversion() {
    setInputsEnabled(true);
    // Screen readers read the bar's name: it carries the message the bar shows once the run is
    // over, not each of the many messages painted on the way.
    statusBar_->setAccessibleName(statusBar_->currentMessage());
    // Disabling GO passed its focus on to Quit, where the next Space would end the program.
    if (focusBeforeConversion_)
        focusBeforeConversion_->setFocus();
    converting_ = false;
}

void ConverterWindow::setInputsEnabled(bool enabled) {
    // While a file converts, the name and the layout it was started with stay in view (the name
    // box is emptied when it is done), and GO takes no second conversion.
    fileNameBox_->setEnabled(enabled);
    layoutList_->setEnabled(enabled);
    goButton_->setEnabled(enabled);
}

void ConverterWindow::takeEventsOncePerFrame() {
    // Every text is set on the bar as it comes, which only marks the bar for painting; the event
    // loop paints the newest of them, repaints what was uncovered and takes input, at most once a
    // frame. The first call of a run goes at once, so the first text shows straight away.
    if (frameClock_.isValid() && frameClock_.elapsed() < kFrameMilliseconds)
        return;
    QCoreApplication::processEvents();
    frameClock_.start();
}

void ConverterWindow::showStatus(const QString& text) {
    statusBar_->showMessage(text);
}

void ConverterWindow::closeEvent(QCloseEvent* event) {
    if (converting_) {
        // The conversion in hand runs to its end first, as GO promised; the window closes right
        // after it. Both files are replaced whole either way, so nothing is ever left half done.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void ConverterWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    statusBar_->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
}
