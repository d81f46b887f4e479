// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupShowings.h"

#include "popup/OpenInViewer.h"
#include "popup/PopupSchedule.h"
#include "popup/PopupWindow.h"
#include "settings/IniFile.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "text/TextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <exception>

namespace vq {

namespace {
// The popup's own desktop entry and icon.
constexpr const char* PopupDesktopId = "org.example.vekquote.popup";

bool asNotification(PopupShowAs showAs, bool nativeWayland) {
    return showAs == PopupShowAs::Notification || (showAs == PopupShowAs::Automatic && nativeWayland);
}

// The timer may fire up to half a second early, and a second is nothing to the user: a showing
// due within one is shown now. A timer armed for the few hundred milliseconds left would round
// to none and fire at once, over and over, until the clock got there.
bool worthWaiting(const QDateTime& now, const QDateTime& at) {
    return now.msecsTo(at) >= 1000;
}
} // namespace

PopupShowings::PopupShowings(PopupShowingsContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)), next_(new QTimer(this)) {
    if (!context_.draw)
        context_.draw = clockSeededDraw();
    if (!context_.openInViewer)
        context_.openInViewer = &vq::openInViewer;
    // Nothing but this timer wakes the popup between showings, and only once: a second either way
    // is nothing to the user, and the system may fold the wake-up into others.
    next_->setSingleShot(true);
    next_->setTimerType(Qt::VeryCoarseTimer);
    connect(next_, &QTimer::timeout, this, &PopupShowings::due);
}

PopupShowings::~PopupShowings() {
    if (window_) {
        disconnect(window_, nullptr, this, nullptr);
        delete window_;
    }
}

void PopupShowings::start() {
    showOrWait(Start);
}

void PopupShowings::showNow() {
    if (!showing_)
        show();
}

std::optional<QDateTime> PopupShowings::nextDue() const {
    if (!next_->isActive())
        return std::nullopt;
    return nextDue_;
}

void PopupShowings::due() {
    showOrWait(Due);
}

void PopupShowings::showOrWait(Moment moment) {
    settings_ = readPopupSettings(IniFile(settingsFilePath(keys::SettingsFile)));
    if (settings_.repeatMinutes == 0) {
        // Shown once as designed; or, at a due time, switched off meanwhile: the popup ends.
        if (moment == Start)
            show();
        else
            emit finished();
        return;
    }
    // Quiet hours hold back the first showing, and one due when they were set meanwhile.
    const QDateTime now = context_.clock();
    const QDateTime at = firstShowing(now, settings_);
    if (worthWaiting(now, at))
        waitUntil(at);
    else
        show();
}

void PopupShowings::show() {
    next_->stop();
    showing_ = true;
    const IniFile file(settingsFilePath(keys::SettingsFile));
    settings_ = readPopupSettings(file);
    const std::string path = showingQuotePath(file);
    const QDateTime now = context_.clock();
    if (asNotification(settings_.showAs, context_.nativeWayland) && showAsNotification(path, now))
        return;
    // The window draws its quote as it is made, so that a quote file it cannot read is told the
    // way the popup has always told it.
    showWindow(
        [this, path, day = now.date()] { return drawShowingQuote(path, settings_, day, context_.draw); });
}

bool PopupShowings::showAsNotification(const std::string& path, const QDateTime& now) {
    PopupDrawn quote;
    try {
        quote = drawShowingQuote(path, settings_, now.date(), context_.draw);
    } catch (const std::exception&) {
        // The window tells what went wrong.
        return false;
    }
    auto* notification = new DesktopNotification(context_.bus, context_.notificationTiming, this);
    const QString file = QFile::decodeName(QByteArray::fromStdString(quote.file));
    NotificationRequest request{
        .appName = QCoreApplication::applicationName(),
        .icon = QLatin1String(PopupDesktopId),
        .desktopEntry = QLatin1String(PopupDesktopId),
        .summary = QFileInfo(file).fileName(),
        .caption = decodeText(quote.caption, quote.encoding),
        .layout = quote.layout,
        //: The action of the popup's notification: opens the viewer on the quote's file.
        .actionLabel = tr("Show in Viewer")};
    if (!notification->show(request)) {
        delete notification;
        // No server answered: the same quote in the window.
        showWindow([quote] { return quote; });
        return true;
    }
    connect(notification, &DesktopNotification::actionInvoked, this,
            [this, file = quote.file] { context_.openInViewer(file); });
    connect(notification, &DesktopNotification::closed, this, [this, notification] {
        notification->deleteLater();
        showingEnded();
    });
    return true;
}

void PopupShowings::showWindow(std::function<PopupDrawn()> quote) {
    auto* window = new PopupWindow(std::move(quote));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window_ = window;
    connect(window, &QObject::destroyed, this, &PopupShowings::showingEnded);
    window->show();
    if (context_.windowShown)
        context_.windowShown(*window);
}

void PopupShowings::showingEnded() {
    showing_ = false;
    if (settings_.repeatMinutes == 0) {
        emit finished();
        return;
    }
    waitUntil(nextShowing(context_.clock(), settings_));
}

void PopupShowings::waitUntil(const QDateTime& time) {
    const QDateTime now = context_.clock();
    // A time that is not to come would fire the timer at once and show quote after quote: wait a
    // minute and ask the schedule again.
    nextDue_ = time.isValid() && now.msecsTo(time) > 0 ? time : now.addSecs(60);
    next_->start(static_cast<int>(std::clamp<qint64>(now.msecsTo(nextDue_), 1, INT_MAX)));
}

} // namespace vq
