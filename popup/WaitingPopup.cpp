// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/WaitingPopup.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace vq {

namespace {
// A waiting popup answers at once; one that does not is taken as not there.
constexpr int AnswerTimeoutMs = 2000;

// The waiting popup's lock file in the user's runtime folder, opened; -1 when there is none to be
// had. The folder is the user's alone (0700 by the XDG rules), and a link there is not followed.
int openLockFile() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return -1;
    const std::string path = std::string(runtime) + "/" + WaitingPopupService + ".lock";
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Takes `fd`'s lock when it is free.
WaitingLock tryLock(int fd) {
    if (fd < 0)
        return WaitingLock::Unknown;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return WaitingLock::Free;
    return errno == EWOULDBLOCK ? WaitingLock::HeldElsewhere : WaitingLock::Unknown;
}
} // namespace

WaitingLock waitingLock() {
    const int fd = openLockFile();
    const WaitingLock lock = tryLock(fd);
    if (fd >= 0)
        ::close(fd); // and with it the lock, if this took it
    return lock;
}

WaitingLock WaitingPopup::takeLock() {
    if (lock_ >= 0)
        return WaitingLock::Free;
    const int fd = openLockFile();
    const WaitingLock lock = tryLock(fd);
    if (lock == WaitingLock::Free)
        lock_ = fd;
    else if (fd >= 0)
        ::close(fd);
    return lock;
}

void WaitingPopup::releaseLock() {
    if (lock_ >= 0)
        ::close(lock_);
    lock_ = -1;
}

WaitingPopup::~WaitingPopup() {
    releaseLock();
    if (!claimed_)
        return;
    bus_.unregisterService(QLatin1String(WaitingPopupService));
    bus_.unregisterObject(QLatin1String(WaitingPopupPath));
}

bool WaitingPopup::claim(QDBusConnection bus) {
    if (claimed_)
        return true;
    if (!bus.isConnected())
        return false;
    // The lock first, so that a popup started meanwhile asks the bus and finds the name taken.
    if (takeLock() == WaitingLock::HeldElsewhere)
        return false;
    if (!bus.registerObject(QLatin1String(WaitingPopupPath), this, QDBusConnection::ExportScriptableSlots)) {
        releaseLock();
        return false;
    }
    // Not queued behind the owner: a popup that cannot have the name hands over and ends.
    const auto reply = bus.interface()->registerService(QLatin1String(WaitingPopupService),
                                                        QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QLatin1String(WaitingPopupPath));
        releaseLock();
        return false;
    }
    bus_ = bus;
    claimed_ = true;
    return true;
}

void WaitingPopup::ShowNow() {
    emit showNowAsked();
}

bool handOverToWaitingPopup(QDBusConnection bus) {
    if (!bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(WaitingPopupService), QLatin1String(WaitingPopupPath),
                                       QLatin1String(WaitingPopupService), QStringLiteral("ShowNow"));
    // Nothing is started for the name: only a popup already waiting may take the call.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::BlockWithGui, AnswerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace vq
