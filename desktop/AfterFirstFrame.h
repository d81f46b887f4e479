// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work a program's start need not wait for, done once its first window has been painted: the
// program's icon (an SVG drawn at every size the window system asks for; a title bar or task bar
// shows it a moment later, and window managers take a new icon at any time), or the popup's name on
// the session bus. Watches every window of the program from its making until then, whichever
// window comes first (a failure box may).

#include <QObject>

#include <functional>

namespace vq {

class AfterFirstFrame : public QObject {
  public:
    // `work` runs once, from the event loop, a moment after the first frame.
    explicit AfterFirstFrame(std::function<void()> work, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> work_;
    bool seen_ = false;
};

} // namespace vq
