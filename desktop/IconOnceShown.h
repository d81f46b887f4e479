// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, given once its first window has been painted: making the icon's pictures
// (an SVG drawn at every size the window system asks for) is a good part of a small program's
// start and no part of what its first frame shows. A title bar or task bar shows the icon a moment
// later; the window managers take a new icon at any time. Watches every window of the program from
// its making until then.

#include <QObject>

#include <functional>

namespace vq {

class IconOnceShown : public QObject {
  public:
    // `give` gives the icon (giveProgramIcon), once.
    explicit IconOnceShown(std::function<void()> give, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> give_;
    bool given_ = false;
};

} // namespace vq
