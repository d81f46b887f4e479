// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exit countdown of the main window: a red number at the right of the toolbar that counts the
// seconds down and closes the window at zero. Nothing in the viewer starts it today; every
// command that cancels it hides the number for the rest of the run.

#include <QObject>

class QLabel;
class QTimer;
class QWidget;

namespace vq {

class ExitCountdown : public QObject {
    Q_OBJECT
  public:
    // `label` shows the seconds left; its click cancels. The tick timer belongs to `window`.
    ExitCountdown(QLabel* label, QWidget* window);

    void start(int seconds);
    // Stops the count and hides the number for good.
    void cancel();
    bool isRunning() const;

  signals:
    void expired();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tick();

    QLabel* label_;
    QTimer* timer_;
    int secondsLeft_ = 0;
};

} // namespace vq
