// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/AboutBox.h"

#include "desktop/FailureDisplay.h"
#include "desktop/OpenAddress.h"
#include "widgets/BevelPanel.h"
#include "widgets/DesignFont.h"
#include "widgets/ReadableColour.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

namespace vq {

namespace {

// No layout manages these labels, so each is sized to its text here. Text set later needs another
// adjustSize(), as showVersionInformation() does for the title and the version.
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
    // Reached with Tab and opened with Enter or Space too, as a link of any Linux dialog is.
    l->setFocusPolicy(Qt::StrongFocus);
    return l;
}

bool isOpeningKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// A focused link shows in the highlight colours, as a chosen item of a list does: a label draws no
// focus mark of its own.
void showFocus(QLabel* link, bool focused) {
    link->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
    link->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
    link->setAutoFillBackground(focused);
}

// The type test must come first, since the cast holds only for mouse events. Qt sends the release
// to the widget that was pressed even when the pointer has left it, so the position test lets the
// user drag off to cancel.
bool isLeftClickInside(const QEvent* event, const QWidget* widget) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

} // namespace

QStringList aboutProgramInfoLines(const VersionInfo& info, const QDate& fileDate) {
    return {
        //: The first line of the box of program information; %1 is the version, as 1.3.0.1.
        AboutBox::tr("Program Version %1").arg(fileVersionText(info)),
        //: %1 is the date the program file was written, in the user's short date format.
        AboutBox::tr("Created %1").arg(QLocale::system().toString(fileDate, QLocale::ShortFormat)),
        QStringLiteral(" "),
        //: %1 is the year and the holder of the copyright.
        AboutBox::tr("Copyright %1").arg(info.legalCopyright),
        info.comments,
    };
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    //: The About box's title.
    setWindowTitle(tr("About"));
    useDesignFont(this);
    setFixedSize(298, 211);

    using Bevel = BevelPanel::Bevel;
    panel_ = new BevelPanel({.outer = Bevel::Lowered, .inner = Bevel::Raised}, this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setGeometry(rect());
    panel_->installEventFilter(this);

    title_ = new QLabel(panel_);
    title_->setObjectName(QStringLiteral("ProgramTitle"));
    title_->move(8, 8);
    QFont titleFont = font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    fitTitleColour();

    webLink_ = linkLabel(panel_, "WebSiteLink", QLatin1String(MakerWebAddress), 8, 40);
    mailLink_ =
        linkLabel(panel_, "EmailLink", QStringLiteral("mailto:") + QLatin1String(MakerMailAddress), 8, 56);
    webLink_->installEventFilter(this);
    mailLink_->installEventFilter(this);
    //: A label 48 pixels wide (8 point text) before the version number: shorten it if it is longer.
    const QLabel* versionCaption = label(panel_, "StaticText1", tr("Version:"), 176, 56);
    // A longer caption pushes the number to the right rather than run into it.
    version_ =
        label(panel_, "VersionLabel", QString(), std::max(224, versionCaption->geometry().right() + 5), 56);

    information_ = new QPlainTextEdit(panel_);
    information_->setObjectName(QStringLiteral("ProgramInfo"));
    information_->setAccessibleName(tr("Program Information"));
    information_->setGeometry(8, 80, 281, 121);
    information_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    information_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    information_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box for the next control, as in every other window.
    information_->setTabChangesFocus(true);
    setTabOrder(webLink_, mailLink_);
    setTabOrder(mailLink_, information_);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(0, 0), size());
        area.moveCenter(screen->geometry().center());
        setGeometry(area);
    }

    guarded([&] { showVersionInformation(); });
}

void AboutBox::showVersionInformation() {
    const VersionInfo& info = programVersionInfo();
    title_->setText(info.productName);
    title_->adjustSize();
    const QDate written = fileModificationDate(QCoreApplication::applicationFilePath());
    information_->setPlainText(aboutProgramInfoLines(info, written).join(u'\n'));
    version_->setText(fileVersionText(info));
    version_->adjustSize();
}

void AboutBox::fitTitleColour() {
    // The desktop palette's link colour, which follows the theme: blue on a light window, a lighter
    // blue on a dark one; made lighter still where a dark theme's link colour would hardly show.
    constexpr qreal ReadableContrast = 4.5;
    QPalette colours = title_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText,
                         readableOn(palette().color(group, QPalette::Link),
                                    palette().color(group, QPalette::Window), ReadableContrast));
    title_->setPalette(colours);
}

void AboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        fitTitleColour();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    // The links open without closing the box.
    if (watched == webLink_ || watched == mailLink_) {
        auto* link = static_cast<QLabel*>(watched);
        if (isLeftClickInside(event, link) || isOpeningKey(event)) {
            guarded([&] { openAddress(link->text()); });
            return true;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            showFocus(link, event->type() == QEvent::FocusIn);
    }
    if (watched == panel_ &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        // Clicks on the labels reach the panel too, since labels pass them on; only the panel's own
        // background closes the box.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const bool onBackground = panel_->rect().contains(at) && panel_->childAt(at) == nullptr;
        if (mouse->button() == Qt::LeftButton && onBackground) {
            guarded([&] { hide(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vq
