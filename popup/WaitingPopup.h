// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One waiting popup per session: the popup that repeats owns a name on the session bus, and a popup
// started while it waits asks it to show its next quote now, and ends.
//
// The waiting popup also holds a lock on a file in the user's runtime folder ($XDG_RUNTIME_DIR), so
// that a start can tell in microseconds that nobody waits, where asking the bus costs a millisecond
// of a popup's start: the bus is asked only when the lock is held, or when there is no telling.

#include <QDBusConnection>
#include <QObject>

namespace vq {

// The name and the object a waiting popup is found under: the suite's desktop id for the popup.
inline constexpr const char* WaitingPopupService = "org.example.vekquote.popup";
inline constexpr const char* WaitingPopupPath = "/org/example/vekquote/popup";

// The waiting popup's lock as a start finds it: free (nobody waits), held by another popup (one
// waits, or will have its name in a moment), or not to be looked at (no runtime folder: only the bus
// can tell).
enum class WaitingLock { Free, HeldElsewhere, Unknown };

class WaitingPopup : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.vekquote.popup")

  public:
    explicit WaitingPopup(QObject* parent = nullptr) : QObject(parent) {}
    ~WaitingPopup() override;

    // Takes the lock: Free when this popup holds it now. A popup that will wait takes it at once,
    // so that a popup started from then on asks the bus, and the name when there is time for it.
    WaitingLock takeLock();
    // Takes the lock, unless taken, and the name on `bus`; false when another popup has either (or
    // the bus refuses).
    bool claim(QDBusConnection bus);
    // Whether this popup has the name.
    bool claimed() const { return claimed_; }

  public slots:
    // Called over the bus by a popup started while this one waits.
    Q_SCRIPTABLE void ShowNow();

  signals:
    void showNowAsked();

  private:
    void releaseLock();

    QDBusConnection bus_{QString()};
    bool claimed_ = false;
    int lock_ = -1; // the lock's file, held while this popup waits
};

// Looks at the lock without keeping it.
WaitingLock waitingLock();

// Asks the popup waiting on `bus` to show its next quote now; true when one took the call. Waits for
// the answer with the events of this program still served.
bool handOverToWaitingPopup(QDBusConnection bus);

} // namespace vq
