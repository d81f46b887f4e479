// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's showings: one, as it has always been, or one every so many minutes while the options
// say so. Between showings nothing is on screen and no quote is held: one timer waits, to the
// next showing. Each showing reads the options again, and a popup whose options no longer repeat
// ends at its next due time without showing.

#include "popup/DesktopNotification.h"
#include "popup/ShowingQuote.h"
#include "popup/pick/PopupQuote.h"
#include "settings/PopupSettings.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class PopupWindow;
class QTimer;

namespace vq {

struct PopupShowingsContext {
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    RandomDraw draw;                // by default seeded from the clock
    QDBusConnection bus{QString()}; // where notifications go; not connected: always the window
    NotificationTiming notificationTiming;
    bool nativeWayland = false; // "Automatic" then takes the notification
    // Sees each window once it is shown.
    std::function<void(PopupWindow&)> windowShown;
    // Opens the viewer on a quote's file; by default the suite's viewer (OpenInViewer.h).
    std::function<void(const std::string& file)> openInViewer;
};

class PopupShowings : public QObject {
    Q_OBJECT

  public:
    explicit PopupShowings(PopupShowingsContext context, QObject* parent = nullptr);
    ~PopupShowings() override;

    // The first showing: at once, or for a popup that repeats, at the end of quiet hours it was
    // started in.
    void start();
    // Shows the next quote now, unless one is on show.
    void showNow();
    // Where notifications go from the next showing on.
    void setBus(QDBusConnection bus) { context_.bus = std::move(bus); }

    bool isShowing() const { return showing_; }
    // When the next showing is due; nothing while one is on show or once the popup has ended.
    std::optional<QDateTime> nextDue() const;

  signals:
    // The popup has nothing more to show: the program ends.
    void finished();

  private:
    void due();
    // Reads the options and shows now, or waits for the end of the quiet hours; at `Due` a popup
    // switched off meanwhile ends instead.
    enum Moment { Start, Due };
    void showOrWait(Moment moment);
    void show();
    bool showAsNotification(const std::string& path, const QDateTime& now);
    void showWindow(std::function<PopupDrawn()> quote);
    void showingEnded();
    void waitUntil(const QDateTime& time);

    PopupShowingsContext context_;
    PopupSettings settings_; // as read for the last showing
    QTimer* next_;
    QDateTime nextDue_;
    bool showing_ = false;
    QPointer<PopupWindow> window_;
};

} // namespace vq
