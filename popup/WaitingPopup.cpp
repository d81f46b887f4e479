// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/WaitingPopup.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace vq {

namespace {
// A waiting popup answers at once; one that does not is taken as not there.
constexpr int AnswerTimeoutMs = 2000;
} // namespace

WaitingPopup::~WaitingPopup() {
    if (!claimed_)
        return;
    bus_.unregisterService(QLatin1String(WaitingPopupService));
    bus_.unregisterObject(QLatin1String(WaitingPopupPath));
}

bool WaitingPopup::claim(QDBusConnection bus) {
    if (!bus.isConnected() ||
        !bus.registerObject(QLatin1String(WaitingPopupPath), this, QDBusConnection::ExportScriptableSlots))
        return false;
    // Not queued behind the owner: a popup that cannot have the name hands over and ends.
    const auto reply = bus.interface()->registerService(QLatin1String(WaitingPopupService),
                                                        QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QLatin1String(WaitingPopupPath));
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
