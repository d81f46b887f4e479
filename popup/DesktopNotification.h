// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One quote as a desktop notification, through the session's notification server
// (org.freedesktop.Notifications). The popup closes it itself after its time, since some servers
// (GNOME's) keep a notification however long it asks to be shown.

#include "quotedata/QuoteLayout.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>

class QTimer;

namespace vq {

struct NotificationRequest {
    QString appName;
    QString icon;         // an icon name of the theme
    QString desktopEntry; // the program's desktop entry, without ".desktop"
    QString summary;
    QString caption; // the quote as the window's caption holds it (NotificationText.h)
    QuoteLayout layout = QuoteLayout::Suite;
    QString actionLabel; // the one action, offered only where the server shows actions
};

struct NotificationTiming {
    std::chrono::milliseconds closeAfter{20000};
    // How long a server may take to answer before the popup takes it as not there.
    std::chrono::milliseconds replyTimeout{2000};
};

class DesktopNotification : public QObject {
    Q_OBJECT

  public:
    explicit DesktopNotification(QDBusConnection bus, NotificationTiming timing = {},
                                 QObject* parent = nullptr);

    // False, and nothing shown, when no server answers in time or it refuses the notification.
    bool show(const NotificationRequest& request);

  signals:
    // Once, when the notification is gone: closed by its time, by the user or by the server.
    void closed();
    void actionInvoked();

  private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

  private:
    void close();
    void end();

    QDBusConnection bus_;
    NotificationTiming timing_;
    QTimer* closeTimer_;
    uint id_ = 0;
    bool open_ = false;
};

} // namespace vq
