// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/popup/FakeNotificationServer.h"

#include <QDBusMessage>

#include <stdexcept>

namespace vqtest {

namespace {
// Puts a recording notification server on a test's bus. Constructing the server starts a thread,
// moves the exported object into it and only then registers it, so bus calls run in that thread
// while the test reads what was recorded from its own. One mutex guards the two records and the id
// counter that both sides reach. Teardown undoes this in reverse, and a pressed action is sent as
// signals built by hand.
const QString Name = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

std::vector<NotifyCall> NotificationServerObject::notified() const {
    // The copy is made under the lock, because the server's thread may be appending a call at the
    // same moment; the caller can then read its copy without locking.
    const QMutexLocker lock(&mutex_);
    return notified_;
}

std::vector<uint> NotificationServerObject::closed() const {
    const QMutexLocker lock(&mutex_);
    return closed_;
}

QStringList NotificationServerObject::GetCapabilities() {
    // Needs no lock: the list is const and is set before the object reaches the other thread.
    return capabilities_;
}

uint NotificationServerObject::Notify(const QString& appName, uint replacesId, const QString& icon,
                                      const QString& summary, const QString& body, const QStringList& actions,
                                      const QVariantMap& hints, int expireTimeout) {
    // Held until the return, since the record and the id counter both change here.
    const QMutexLocker lock(&mutex_);
    // Recorded before the answer is chosen, so a test sees the call even when it is answered with
    // an error or not at all.
    notified_.push_back({appName, replacesId, icon, summary, body, actions, hints, expireTimeout});
    if (answer_ == ServerAnswer::WithError)
        sendErrorReply(QDBusError::Failed, QStringLiteral("no room"));
    else if (answer_ == ServerAnswer::Never)
        setDelayedReply(true);
    // Counts up from 40, so the first notification has id 41. After an error reply or a delayed
    // one, Qt D-Bus does not send this value, though the id is used up all the same.
    return ++lastId_;
}

void NotificationServerObject::CloseNotification(uint id) {
    const QMutexLocker lock(&mutex_);
    closed_.push_back(id);
}

QString NotificationServerObject::GetServerInformation(QString& vendor, QString& version,
                                                       QString& specVersion) {
    // Qt D-Bus sends the return value as the first output and the non-const references after it,
    // so the caller gets name, vendor, version and specification version in that order.
    vendor = QStringLiteral("test");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
}

FakeNotificationServer::FakeNotificationServer(QDBusConnection bus, QStringList capabilities,
                                               ServerAnswer answer)
    : bus_(std::move(bus)), object_(new NotificationServerObject(std::move(capabilities), answer)) {
    // Must come before registering: Qt D-Bus runs the slots in the thread the object lives in. The
    // object has no parent, which moveToThread requires.
    object_->moveToThread(&thread_);
    thread_.start();
    // The object is registered before the name, so a client that sees the name taken also finds
    // the object behind it.
    if (!bus_.registerObject(Path, object_, QDBusConnection::ExportAllSlots) || !bus_.registerService(Name))
        throw std::runtime_error("cannot serve notifications on the test's bus");
}

FakeNotificationServer::~FakeNotificationServer() {
    // The name goes first, then the object, so no new calls come in; the thread is then stopped
    // and waited for, and only after that may the object be deleted from this thread.
    bus_.unregisterService(Name);
    bus_.unregisterObject(Path);
    thread_.quit();
    thread_.wait();
    delete object_;
}

void FakeNotificationServer::invokeAction(uint id, const QString& key) {
    // Name serves here as the interface, which for notifications is spelled like the service. The
    // id is sent as given and is not checked against the recorded calls.
    QDBusMessage signal = QDBusMessage::createSignal(Path, Name, QStringLiteral("ActionInvoked"));
    signal << id << key;
    bus_.send(signal);
    // Servers close the notification whose action was pressed.
    QDBusMessage closed = QDBusMessage::createSignal(Path, Name, QStringLiteral("NotificationClosed"));
    closed << id << uint{2};
    // Sent after ActionInvoked, so a listener that drops a notification once it is closed has
    // already heard of the action.
    bus_.send(closed);
}

} // namespace vqtest
