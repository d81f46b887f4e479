// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window's designed size as its outer size, frame included.

#include <QObject>
#include <QSize>

class QWidget;

namespace vq {

// Sizes `window` to `outer` now and, once the window manager has told the frame's width (some time
// after the window is first shown), shrinks the inside by the frame so the whole keeps that size.
class OuterSize : public QObject {
  public:
    OuterSize(QWidget* window, QSize outer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QSize outer_;
    bool fitted_ = false;
};

} // namespace vq
