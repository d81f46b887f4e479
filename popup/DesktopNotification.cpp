// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/DesktopNotification.h"

#include "popup/NotificationText.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>
#include <QVariantMap>

namespace vq {

namespace {
// Shows a quote by two blocking D-Bus calls: one asks what the server can display, the next posts
// the notification and brings back its id. Signals are then matched against that id while open_ is
// set. Timeout, action and the server's own closing all lead to end(), which clears open_ before
// reporting the close.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString ActionKey = QStringLiteral("show-in-viewer");

QDBusMessage method(const QString& name) {
    return QDBusMessage::createMethodCall(Service, Path, Interface, name);
}
} // namespace

DesktopNotification::DesktopNotification(QDBusConnection bus, NotificationTiming timing, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), timing_(timing), closeTimer_(new QTimer(this)) {
    closeTimer_->setSingleShot(true);
    connect(closeTimer_, &QTimer::timeout, this, &DesktopNotification::close);
}

bool DesktopNotification::show(const NotificationRequest& request) {
    if (!bus_.isConnected())
        return false;
    // Applies to each call separately, so with the default 2000 ms the two calls can hold the
    // caller for about 4 seconds.
    const int timeout = static_cast<int>(timing_.replyTimeout.count());
    const QDBusMessage capabilities =
        bus_.call(method(QStringLiteral("GetCapabilities")), QDBus::Block, timeout);
    if (capabilities.type() != QDBusMessage::ReplyMessage || capabilities.arguments().isEmpty())
        return false;
    const QStringList offered = capabilities.arguments().constFirst().toStringList();

    QStringList actions;
    // The protocol takes actions as a flat list of pairs, key then label; the key is what comes
    // back in ActionInvoked.
    if (offered.contains(QLatin1String("actions")) && !request.actionLabel.isEmpty())
        actions << ActionKey << request.actionLabel;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), request.desktopEntry}};
    QDBusMessage notify = method(QStringLiteral("Notify"));
    // Argument order and D-Bus types must match Notify's signature, hence uint{0} and the cast to
    // int. The 0 asks for a new notification instead of replacing one.
    notify << request.appName << uint{0} << request.icon << request.summary
           << notificationBody(request.caption, request.layout,
                               offered.contains(QLatin1String("body-markup")))
           << actions << hints << static_cast<int>(timing_.closeAfter.count());

    // Listening before the notification exists, so that an early answer to it is not missed.
    bus_.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
    const QDBusMessage reply = bus_.call(notify, QDBus::Block, timeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // A failed attempt takes back both subscriptions.
        bus_.disconnect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                        SLOT(onActionInvoked(uint, QString)));
        bus_.disconnect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                        SLOT(onNotificationClosed(uint, uint)));
        return false;
    }
    id_ = reply.arguments().constFirst().toUInt();
    open_ = true;
    closeTimer_->start(timing_.closeAfter);
    return true;
}

void DesktopNotification::onActionInvoked(uint id, const QString& actionKey) {
    // The server may broadcast signals about other programs' notifications too, so the id has to
    // match as well as the key.
    if (!open_ || id != id_ || actionKey != ActionKey)
        return;
    // Emitted before close(), so that listeners hear of the action before closed().
    emit actionInvoked();
    close();
}

void DesktopNotification::onNotificationClosed(uint id, uint) {
    if (open_ && id == id_)
        end();
}

void DesktopNotification::close() {
    if (!open_)
        return;
    QDBusMessage message = method(QStringLiteral("CloseNotification"));
    message << id_;
    // No answer is awaited: the notification is ours no more either way.
    bus_.send(message);
    // Ends at once instead of waiting for the server's NotificationClosed, which then finds open_
    // false and is ignored.
    end();
}

void DesktopNotification::end() {
    // Cleared before the signal, so a close() reached from a listener returns without a second
    // closed().
    open_ = false;
    closeTimer_->stop();
    emit closed();
}

} // namespace vq
