// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupWindow.h"

#include "desktop/Accessibility.h"
#include "desktop/FailureDisplay.h"
#include "popup/MnemonicLabel.h"
#include "settings/IniFile.h"
#include "settings/PopupSettings.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "text/TextCodec.h"
#include "widgets/BevelPanel.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int FormFontPixels = 11;
constexpr int QuoteStartPoints = 18; // 24 pixels
constexpr int QuoteStartOffset = 13;
constexpr int CloseAfterMs = 20000;

QFont withPixelSize(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

int pointsOf(const QFont& font) {
    return font.pointSize() > 0 ? font.pointSize() : (font.pixelSize() * 72 + 48) / 96;
}

// The popup's own sizes, down to the desktop's own text size; below that, no smaller than
// the desktop's smallest readable size, and never under 8 points whatever the desktop says.
vq::PopupTextSizes desktopTextSizes() {
    constexpr int LeastReadablePoints = 8;
    return {.start = QuoteStartPoints,
            .normal = pointsOf(QGuiApplication::font()),
            .minimum = std::max(LeastReadablePoints,
                                pointsOf(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont)))};
}
} // namespace

PopupWindow::PopupWindow(vq::RandomDraw draw, QWidget* parent)
    : PopupWindow(
          [draw = draw ? std::move(draw) : vq::clockSeededDraw()] {
              const vq::IniFile settings(vq::settingsFilePath(vq::keys::SettingsFile));
              return vq::drawShowingQuote(vq::showingQuotePath(settings), vq::readPopupSettings(settings),
                                          QDate::currentDate(), draw);
          },
          parent) {}

PopupWindow::PopupWindow(QuoteSource quote, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      quoteSource_(std::move(quote)) {
    setObjectName("VEKQuoteDSFM");
    //: The popup's window title, seen only in the task bar and the window list.
    setWindowTitle(tr("VEK Quote Display"));
    vq::setAccessibleRole(this, QAccessible::Window);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setFont(withPixelSize(font(), FormFontPixels));

    // A dark two-pixel frame round a lowered panel of the button face.
    using Bevel = vq::BevelPanel::Bevel;
    frame_ = new vq::BevelPanel({.borderWidth = 2, .colour = QPalette::Shadow}, this);
    frame_->setObjectName("Panel2");
    innerPanel_ = new vq::BevelPanel(
        {.inner = Bevel::Lowered, .bevelWidth = 2, .borderWidth = 5, .colour = QPalette::Button}, frame_);
    innerPanel_->setObjectName("InnerPanel");
    frame_->setContent(innerPanel_);
    //: Stands where the quote goes until one is set, and stays when the quote file cannot be read.
    //: An "&" would underline the letter after it.
    quote_ = new vq::MnemonicLabel(tr("Display"), withPixelSize(font(), vq::pointsToPixels(QuoteStartPoints)),
                                   innerPanel_);
    quote_->setObjectName("Display");
    quote_->move(QuoteStartOffset, QuoteStartOffset);
    for (QWidget* w :
         {static_cast<QWidget*>(frame_), static_cast<QWidget*>(innerPanel_), static_cast<QWidget*>(quote_)})
        w->installEventFilter(this);

    // The timer runs from the window's creation, so the 20 seconds count from here and not from
    // the moment the window is shown.
    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName("Timer1");
    closeTimer_->setInterval(CloseAfterMs);
    connect(closeTimer_, &QTimer::timeout, this, [this] { vq::guarded([this] { closeIfShown(); }); });
    closeTimer_->start();

    // A failure here (an unreadable quote file) is shown and the window is still created and shown.
    vq::guarded([this] { showQuote(); });
}

void PopupWindow::showQuote() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const auto [W, H] = vq::popupClientSize(screen.width(), screen.height());
    resize(W, H);

    const vq::PopupDrawn drawn = quoteSource_();
    QString caption = vq::decodeText(drawn.caption, drawn.encoding);
    if (drawn.layout == vq::QuoteLayout::Fortune) {
        // Fortune quotes are written for a terminal: drawings and aligned columns hold together
        // only in a fixed-width font, and an "&" is one the author wrote, not a prefix mark.
        quote_->setFont(withPixelSize(QFontDatabase::systemFont(QFontDatabase::FixedFont),
                                      vq::pointsToPixels(QuoteStartPoints)));
        caption.replace(u'&', QLatin1String("&&"));
    }
    quote_->setText(caption);

    const vq::PopupTextPlacement placement =
        vq::fitPopupText(W, H, desktopTextSizes(), [this](const vq::TextShape& shape) {
            quote_->setLayout(withPixelSize(quote_->font(), vq::pointsToPixels(shape.pointSize)),
                              shape.wrapWidth, shape.heightLimit);
            return vq::TextExtent{quote_->width(), quote_->height()};
        });
    quote_->move(placement.left, placement.top);
}

void PopupWindow::closeIfShown() {
    // A tick while the window is not yet on screen (a failure box is still up) is ignored; the
    // window then closes at the first tick after it was shown.
    if (!isVisible())
        return;
    close();
}

void PopupWindow::showEvent(QShowEvent* event) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    QWidget::showEvent(event);
}

void PopupWindow::resizeEvent(QResizeEvent* event) {
    frame_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PopupWindow::keyPressEvent(QKeyEvent* event) {
    // Esc is the keyboard's double-click.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        vq::guarded([this] { closeIfShown(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PopupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        vq::guarded([this] { closeIfShown(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
