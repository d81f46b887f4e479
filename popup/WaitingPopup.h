// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One waiting popup per session: the popup that repeats owns a name on the session bus, and a popup
// started while it waits asks it to show its next quote now, and ends.

#include <QDBusConnection>
#include <QObject>

namespace vq {

// The name and the object a waiting popup is found under: the suite's desktop id for the popup.
inline constexpr const char* WaitingPopupService = "org.example.vekquote.popup";
inline constexpr const char* WaitingPopupPath = "/org/example/vekquote/popup";

class WaitingPopup : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.vekquote.popup")

  public:
    explicit WaitingPopup(QObject* parent = nullptr) : QObject(parent) {}
    ~WaitingPopup() override;

    // Takes the name on `bus`; false when another popup has it (or the bus refuses).
    bool claim(QDBusConnection bus);

  public slots:
    // Called over the bus by a popup started while this one waits.
    Q_SCRIPTABLE void ShowNow();

  signals:
    void showNowAsked();

  private:
    QDBusConnection bus_{QString()};
    bool claimed_ = false;
};

// Asks the popup waiting on `bus` to show its next quote now; true when one took the call. Waits for
// the answer with the events of this program still served.
bool handOverToWaitingPopup(QDBusConnection bus);

} // namespace vq
