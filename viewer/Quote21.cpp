/*
 * Builds a fixed-size box, fills it from the program's version information, and turns left clicks
 * into opening an address or hiding the box. The constructor creates and places the child widgets,
 * makes the dialog the event filter of the panel and both links, and calls FormCreate last because
 * that writes into the finished labels. After that, eventFilter decides what each mouse event
 * means and hands it to one of the click methods.
 */
#include "Quote21.h"

#include "FailureDisplay.h"
#include "OpenAddress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <qdrawutil.h>

namespace {

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QFrame {
  public:
    // The margin of 2 is the width of the two one-pixel bevels painted below.
    explicit BevelPanel(QWidget* parent) : QFrame(parent) { setContentsMargins(2, 2, 2, 2); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        // The inner bevel is inset by one pixel on each side, so a panel 298 wide gets an inner
        // one 296 wide and the outer line stays visible.
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// No layout manages these labels, so each is sized to its text here; whoever changes the text
// later must call adjustSize() again, as FormCreate does.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* linkLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    QLabel* l = label(parent, name, text, x, y);
    QFont font = l->font();
    font.setUnderline(true);
    l->setFont(font);
    l->adjustSize();
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Qt delivers the release to the widget that took the press, even when the pointer has since left
// it, so the position is tested too. The type check must come first: the cast is valid only for
// mouse events.
bool isLeftClickInside(const QEvent* event, const QWidget* widget) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

} // namespace

QStringList aboutProgramInfoLines(const vq::VersionInfo& info, const QDate& fileDate) {
    return {
        QStringLiteral("Program Version ") + vq::fileVersionText(info),
        QStringLiteral("Created ") + QLocale().toString(fileDate, QLocale::ShortFormat),
        QStringLiteral(" "),
        QStringLiteral("Copyright ") + info.legalCopyright,
        info.comments,
    };
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);
    // Set before the panel and the centring below, which both take their measurements from the
    // dialog's size.
    setFixedSize(298, 211);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(rect());
    Panel1->installEventFilter(this);

    ProgramTitle = new QLabel(Panel1);
    ProgramTitle->setObjectName(QStringLiteral("ProgramTitle"));
    ProgramTitle->move(8, 8);
    QFont titleFont = font;
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    ProgramTitle->setFont(titleFont);
    QPalette titlePalette = ProgramTitle->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::blue);
    ProgramTitle->setPalette(titlePalette);

    WebSiteLink = linkLabel(Panel1, "WebSiteLink", QLatin1String(vq::MakerWebAddress), 8, 40);
    EmailLink = linkLabel(Panel1, "EmailLink",
                          QStringLiteral("mailto:") + QLatin1String(vq::MakerMailAddress), 8, 56);
    WebSiteLink->installEventFilter(this);
    EmailLink->installEventFilter(this);
    StaticText1 = label(Panel1, "StaticText1", QStringLiteral("Version:"), 176, 56);
    VersionLabel = label(Panel1, "VersionLabel", QString(), 224, 56);

    ProgramInfo = new QPlainTextEdit(Panel1);
    ProgramInfo->setObjectName(QStringLiteral("ProgramInfo"));
    ProgramInfo->setGeometry(8, 80, 281, 121);
    ProgramInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ProgramInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ProgramInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a 1920 by 1080 screen at the origin the centre is (959, 539), which puts the box's
        // top left corner at (811, 434).
        QRect area(QPoint(0, 0), size());
        area.moveCenter(screen->geometry().center());
        setGeometry(area);
    }

    vq::guarded([&] { FormCreate(); });
}

void TAboutBox::FormCreate() {
    const vq::VersionInfo& info = vq::programVersionInfo();
    ProgramTitle->setText(info.productName);
    ProgramTitle->adjustSize();
    const QDate written = vq::fileModificationDate(QCoreApplication::applicationFilePath());
    ProgramInfo->setPlainText(aboutProgramInfoLines(info, written).join(u'\n'));
    VersionLabel->setText(vq::fileVersionText(info));
    VersionLabel->adjustSize();
}

// Hiding keeps the widgets and their texts, so the box can be shown again without another
// FormCreate.
void TAboutBox::OKButtonClick() {
    vq::guarded([&] { hide(); });
}

// The label's text is itself the address opened, so it must stay a complete one; the mail label
// carries its "mailto:" for the same reason.
void TAboutBox::WebSiteLinkClick() {
    vq::guarded([&] { vq::openAddress(WebSiteLink->text()); });
}

void TAboutBox::EmailLinkClick() {
    vq::guarded([&] { vq::openAddress(EmailLink->text()); });
}

// Returning true ends the event here. For a link this matters twice: the label never handles the
// release, and it is not passed on to the panel as a second click.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WebSiteLink && isLeftClickInside(event, WebSiteLink)) {
        WebSiteLinkClick();
        return true;
    }
    if (watched == EmailLink && isLeftClickInside(event, EmailLink)) {
        EmailLinkClick();
        return true;
    }
    if (watched == Panel1 &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        // Clicks on the labels reach the panel too, since labels pass them on; only the panel's own
        // background closes the box.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // childAt() gives null only where no visible child lies: (4, 4) is background, while (10,
        // 90) falls in ProgramInfo and closes nothing.
        const bool onBackground = Panel1->rect().contains(at) && Panel1->childAt(at) == nullptr;
        if (mouse->button() == Qt::LeftButton && onBackground) {
            OKButtonClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
