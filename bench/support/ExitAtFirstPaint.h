// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends a benchmarked program at once when its window is on screen, so that the time of one run is
// the time of its start: either once the window is exposed, or once a chosen widget of it has been
// painted as well. Every start-up benchmark and the bare Qt programs they are weighed against wait
// through this one class, so that a ratio compares the programs and not the ways of waiting.
//
// The mark is read from BENCH_UNTIL: "exposed" (the default) or "painted". Tearing the windows
// down is no part of a start, so the process leaves with _Exit. It exits with 0 when the program
// was ready at the mark, with 1 when it was not or when the mark did not come within ten seconds.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>

namespace vqbench {

class ExitAtFirstPaint : public QObject {
  public:
    // `painted` is the widget whose first paint counts, inside a window already shown; `ready`
    // says whether the program shows what it must at the mark (its quote, its list of names).
    explicit ExitAtFirstPaint(
        QWidget* painted, std::function<bool()> ready = [] { return true; })
        : QObject(painted), painted_(painted), ready_(std::move(ready)),
          untilPainted_(qgetenv("BENCH_UNTIL") == "painted") {
        painted_->installEventFilter(this);
        // The exposure comes from the window system with no event a widget sees: asked for as
        // often as the timer allows.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] { exitWhenThere(); });
        poll->start(1);
        QTimer::singleShot(10000, this, [] { std::_Exit(1); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A paint counts when it draws the program ready; the exit waits until it is done and its
        // frame handed to the window system.
        if (watched == painted_ && event->type() == QEvent::Paint && !paintedReady_ && ready_()) {
            paintedReady_ = true;
            QTimer::singleShot(0, this, [this] { exitWhenThere(); });
        }
        return false;
    }

  private:
    void exitWhenThere() {
        const QWindow* handle = painted_->window()->windowHandle();
        if (!handle || !handle->isExposed())
            return;
        if (untilPainted_) {
            if (paintedReady_)
                std::_Exit(0);
            return;
        }
        std::_Exit(ready_() ? 0 : 1);
    }

    QWidget* painted_;
    std::function<bool()> ready_;
    bool untilPainted_;
    bool paintedReady_ = false;
};

} // namespace vqbench
