// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon for a program whose window has no title bar, which shows its icon nowhere at
// first: given once that window has been painted, so that making the icon's pictures is no part of
// the first frame; or, where a window with a title bar (a failure box) comes first, as that window
// shows, so that its title bar has the icon. Watches every window of the program from its making
// until then.

#include <QObject>

#include <functional>

namespace vq {

class IconOnceShown : public QObject {
  public:
    // `give` gives the icon (giveProgramIcon), once.
    explicit IconOnceShown(std::function<void()> give, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stopWatching();

    std::function<void()> give_;
    bool given_ = false;
};

} // namespace vq
