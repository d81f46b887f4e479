#include "VekQuoteD1.h"

#include "BevelPanel.h"
#include "FailureDisplay.h"
#include "IniFile.h"
#include "PrefixLabel.h"
#include "SettingsFolder.h"
#include "SettingsKeys.h"
#include "TextCodec.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int FormFontPixels = 11;
constexpr int DisplayStartPoints = 18; // 24 pixels
constexpr int DisplayStartOffset = 13;
constexpr int TimerInterval = 20000;

QFont withPixelSize(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}
} // namespace

TVEKQuoteDSFM::TVEKQuoteDSFM(vq::RandomDraw draw, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      draw_(draw ? std::move(draw) : vq::clockSeededDraw()) {
    setObjectName("VEKQuoteDSFM");
    setWindowTitle("VEK Quote Display");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setFont(withPixelSize(font(), FormFontPixels));

    Panel2 = new vq::BevelPanel(QPalette::Shadow, 2, 0, this);
    Panel2->setObjectName("Panel2");
    InnerPanel = new vq::BevelPanel(QPalette::Button, 5, 2, Panel2);
    InnerPanel->setObjectName("InnerPanel");
    Panel2->setContent(InnerPanel);
    Display = new vq::PrefixLabel("Display", InnerPanel);
    Display->setObjectName("Display");
    Display->setFont(withPixelSize(font(), vq::pointsToPixels(DisplayStartPoints)));
    Display->move(DisplayStartOffset, DisplayStartOffset);
    for (QWidget* w :
         {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(InnerPanel), static_cast<QWidget*>(Display)})
        w->installEventFilter(this);

    // The timer runs from the window's creation, so the 20 seconds count from here and not from
    // the moment the window is shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { vq::guarded([this] { Timer1Timer(); }); });
    Timer1->start();

    // A failure here (an unreadable quote file) is shown and the window is still created and shown.
    vq::guarded([this] { FormCreate(); });
}

void TVEKQuoteDSFM::FormCreate() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const auto [W, H] = vq::popupClientSize(screen.width(), screen.height());
    resize(W, H);

    const vq::IniFile settings(vq::settingsFilePath(vq::keys::SettingsFile));
    const std::string fileName =
        settings.readString(vq::keys::QuoteFileSection, vq::keys::FileName, vq::keys::PopupDefaultQuoteFile);
    const vq::PopupQuoteChoice choice = vq::choosePopupQuote(fileName, draw_);
    Display->setText(vq::decodeText(choice.caption, choice.encoding));

    const vq::PopupTextPlacement placement = vq::fitPopupText(W, H, DisplayStartPoints, [this](int points) {
        Display->setFont(withPixelSize(Display->font(), vq::pointsToPixels(points)));
        return vq::TextExtent{Display->width(), Display->height()};
    });
    Display->move(placement.left, placement.top);
}

void TVEKQuoteDSFM::Timer1Timer() {
    // A tick while the window is not yet on screen (a failure box is still up) is ignored; the
    // window then closes at the first tick after it was shown.
    if (!isVisible())
        return;
    close();
}

void TVEKQuoteDSFM::showEvent(QShowEvent* event) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    QWidget::showEvent(event);
}

void TVEKQuoteDSFM::resizeEvent(QResizeEvent* event) {
    Panel2->setGeometry(rect());
    QWidget::resizeEvent(event);
}

bool TVEKQuoteDSFM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        vq::guarded([this] { Timer1Timer(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
