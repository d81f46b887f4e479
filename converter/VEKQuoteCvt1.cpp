#include "VEKQuoteCvt1.h"

#include "FailureDisplay.h"
#include "FileNameBox.h"
#include "QuoteConversion.h"
#include "RadioCheckList.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>

namespace {

constexpr QPoint kOuterPosition(205, 116);
constexpr QSize kOuterSize(421, 176);
constexpr int kStatusBarHeight = 23;

QIcon twoStatePicture(const QString& normal, const QString& disabled) {
    QIcon icon;
    icon.addFile(normal, QSize(16, 16), QIcon::Normal);
    icon.addFile(disabled, QSize(16, 16), QIcon::Disabled);
    return icon;
}

QPushButton* pictureButton(QWidget* parent, const QString& caption, const QIcon& picture) {
    auto* button = new QPushButton(picture, caption, parent);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

TVEKQuoteCvtForm::TVEKQuoteCvtForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VEKQuoteCvtForm"));
    setWindowTitle(QStringLiteral("VEKQuote File Converter"));
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);

    CvtFileName = new vq::FileNameBox(this);
    CvtFileName->setObjectName(QStringLiteral("CvtFileName"));
    CvtFileName->setGeometry(8, 8, 385, 21);
    CvtFileName->setDialogTitle(QStringLiteral("Select File To Convert"));
    CvtFileName->setFilter(QStringLiteral("Text Files (*.*)"), QStringLiteral("*.txt"));

    FileType = new vq::RadioCheckList(this);
    FileType->setObjectName(QStringLiteral("FileType"));
    FileType->setGeometry(8, 40, 385, 49);
    FileType->setFrameShape(QFrame::NoFrame);
    // The list sits on the window like a group of radio buttons, not like an edit field.
    QPalette palette = FileType->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    FileType->setPalette(palette);
    FileType->setItemHeight(13);
    FileType->setItems({QStringLiteral("New Line (Each Quote is one line long)"),
                        QStringLiteral("Single Blank Line ( A Blank Line between each Quote)"),
                        QStringLiteral("%% (A Line Containing %% Other Double Blanks to be removed)")});
    FileType->setChosenIndex(1);

    CvtFileButton = pictureButton(
        this, QStringLiteral("GO"),
        twoStatePicture(QStringLiteral(":/converter/go.svg"), QStringLiteral(":/converter/go-disabled.svg")));
    CvtFileButton->setObjectName(QStringLiteral("CvtFileButton"));
    CvtFileButton->setGeometry(8, 96, 57, 25);

    QuitButton = pictureButton(this, QStringLiteral("Quit"),
                               twoStatePicture(QStringLiteral(":/converter/door.svg"),
                                               QStringLiteral(":/converter/door-disabled.svg")));
    QuitButton->setObjectName(QStringLiteral("QuitButton"));
    QuitButton->setGeometry(80, 96, 57, 25);

    StaticText1 = new QLabel(QStringLiteral("Original File Will be Renamed to .bak "), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    // The desktop font may be wider than the one the window was drawn for: the note keeps its
    // place and grows to show all of its text.
    StaticText1->setGeometry(208, 104, qMax(181, StaticText1->sizeHint().width()), 17);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));

    setTabOrder(CvtFileName, FileType);
    setTabOrder(FileType, CvtFileButton);
    setTabOrder(CvtFileButton, StaticText1);
    setTabOrder(StaticText1, QuitButton);

    connect(CvtFileButton, &QPushButton::clicked, this, [this] { CvtbuttonClick(); });
    connect(QuitButton, &QPushButton::clicked, this, [this] { QuitButtonClick(); });

    move(kOuterPosition);
    resize(kOuterSize);
}

void TVEKQuoteCvtForm::CvtbuttonClick() {
    vq::guarded([&] {
        const QString name = CvtFileName->fileName();
        const std::string path = QFile::encodeName(name).toStdString();
        const auto layout = static_cast<vq::InputLayout>(FileType->chosenIndex());
        const auto counter = vq::convertQuoteFile(path, layout, [&](std::int64_t quoteCounter) {
            showStatus(QString::fromStdString(vq::progressText(quoteCounter)));
        });
        showStatus(QFile::decodeName(QByteArray::fromStdString(vq::convertedText(counter, path))));
        CvtFileName->clear();
    });
}

void TVEKQuoteCvtForm::QuitButtonClick() {
    vq::guarded([&] { close(); });
}

void TVEKQuoteCvtForm::showStatus(const QString& text) {
    // No events are handled while a file is converted, so the bar is painted at once; the same
    // text twice would cost a repaint and change nothing.
    if (StatusBar->currentMessage() == text)
        return;
    StatusBar->showMessage(text);
    StatusBar->repaint();
}

void TVEKQuoteCvtForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
}

void TVEKQuoteCvtForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

void TVEKQuoteCvtForm::fitOuterSize() {
    // The size is the window's outer size. Window managers report the frame some time after the
    // window is shown; once they do, the inside shrinks by the frame so the whole keeps that size.
    if (outerSizeFitted_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(kOuterSize.width() - frame.left() - frame.right(),
           kOuterSize.height() - frame.top() - frame.bottom());
}

void TVEKQuoteCvtForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    StatusBar->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
}
