// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupProgram.h"

#include "desktop/AfterFirstFrame.h"
#include "desktop/ProgramStart.h"
#include "desktop/WindowSystem.h"
#include "popup/PopupShowings.h"
#include "popup/PopupWindow.h"
#include "popup/WaitingPopup.h"
#include "settings/IniFile.h"
#include "settings/PopupSettings.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QThread>

#include <optional>

namespace vq {

namespace {

const ProgramDescription Popup{
    .command = "VEKQuoteDS",
    .desktopId = "org.example.vekquote.popup",
    .summary = QT_TRANSLATE_NOOP("vq::ProgramDescription",
                                 "Shows a random quote from the viewer's quote file on top of the other "
                                 "windows for 20 seconds\nor until it is double-clicked."),
    .fileHelp = nullptr};

// Hands the showing over to the waiting popup. One that holds the lock takes its name on the bus
// once its first window is painted, so while the lock is held elsewhere the call is tried again
// for a moment before this popup goes on by itself.
bool handOver(const QDBusConnection& bus, bool lockHeldElsewhere) {
    constexpr int Tries = 20;
    for (int attempt = 0; attempt < (lockHeldElsewhere ? Tries : 1); ++attempt) {
        if (attempt > 0)
            QThread::msleep(100);
        if (handOverToWaitingPopup(bus))
            return true;
    }
    return false;
}

} // namespace

int runPopup(int argc, char** argv, const std::function<void(PopupWindow&)>& started) {
    return runProgram(Popup, argc, argv, [&](const std::string&) {
        // The popup ends when its showings do, not when a window closes: a repeating one has none
        // between showings.
        QApplication::setQuitOnLastWindowClosed(false);

        // One waiting popup a session: a popup started while one waits hands its showing over.
        const PopupSettings settings = readPopupSettings(IniFile(settingsFilePath(keys::SettingsFile)));
        const bool repeats = settings.repeatMinutes > 0;
        // The bus only when it is needed before the first frame: to hand over, or to show a
        // notification. A popup that will wait takes its name on the bus once its window is on
        // screen, so that with a window it starts as fast as one shown once.
        WaitingPopup waiting;
        const WaitingLock lock = repeats ? waiting.takeLock() : waitingLock();
        const bool lockHeld = lock == WaitingLock::HeldElsewhere;
        const bool mayHandOver = lock != WaitingLock::Free;
        QDBusConnection bus{QString()};
        if (mayHandOver || settings.showAs != PopupShowAs::Window)
            bus = QDBusConnection::sessionBus();
        if (mayHandOver && bus.isConnected() && !(repeats && waiting.claim(bus)) && handOver(bus, lockHeld))
            return 0;

        PopupShowingsContext context;
        context.bus = bus;
        context.nativeWayland = runsNativelyOnWayland();
        context.windowShown = started;
        PopupShowings showings(std::move(context));
        QObject::connect(&waiting, &WaitingPopup::showNowAsked, &showings, &PopupShowings::showNow);
        QObject::connect(&showings, &PopupShowings::finished, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        if (repeats && bus.isConnected())
            waiting.claim(bus);
        const auto claimName = [&] {
            const QDBusConnection later = QDBusConnection::sessionBus();
            waiting.claim(later);
            showings.setBus(later);
        };
        // Watching from before the first showing, so that a failure box it may bring counts too.
        std::optional<AfterFirstFrame> claimLater;
        if (repeats && !waiting.claimed() && !lockHeld)
            claimLater.emplace(claimName);
        showings.start();
        // Started in its quiet hours, it has no window to wait for.
        if (claimLater && showings.nextDue())
            claimName();
        return QApplication::exec();
    });
}

} // namespace vq
