// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notification server of the test's own on a test's bus: it offers the capabilities it is given,
// records every Notify and CloseNotification, and can press a notification's action. It answers
// from a thread of its own, so a program that waits for its answers gets them.

#include <QDBusConnection>
#include <QDBusContext>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <vector>

namespace vqtest {

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

enum class ServerAnswer { Normally, WithError, Never };

class NotificationServerObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    NotificationServerObject(QStringList capabilities, ServerAnswer answer)
        : capabilities_(std::move(capabilities)), answer_(answer) {}

    std::vector<NotifyCall> notified() const;
    std::vector<uint> closed() const;

  public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

  private:
    const QStringList capabilities_;
    const ServerAnswer answer_;
    mutable QMutex mutex_;
    std::vector<NotifyCall> notified_;
    std::vector<uint> closed_;
    uint lastId_ = 40;
};

class FakeNotificationServer {
  public:
    FakeNotificationServer(QDBusConnection bus, QStringList capabilities,
                           ServerAnswer answer = ServerAnswer::Normally);
    ~FakeNotificationServer();

    std::vector<NotifyCall> notified() const { return object_->notified(); }
    std::vector<uint> closed() const { return object_->closed(); }
    // As the server does when the user presses the action `key` of notification `id`.
    void invokeAction(uint id, const QString& key);

  private:
    QDBusConnection bus_;
    QThread thread_;
    NotificationServerObject* object_;
};

} // namespace vqtest
