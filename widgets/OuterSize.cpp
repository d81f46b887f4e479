// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/OuterSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vq {

// Corrects a window's size once: the constructor sets it, then eventFilter waits for a show or
// move at which the frame is known and sets fitted_.
OuterSize::OuterSize(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {
    window_->resize(outer_);
    window_->installEventFilter(this);
}

bool OuterSize::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (!fitted_ && watched == window_ && (type == QEvent::Show || type == QEvent::Move) &&
        window_->windowHandle()) {
        const QMargins frame = window_->windowHandle()->frameMargins();
        if (!frame.isNull()) {
            fitted_ = true;
            // A 400 by 300 window with a 30 pixel title bar and no other margins gets 400 by 270
            // inside.
            window_->resize(outer_.width() - frame.left() - frame.right(),
                            outer_.height() - frame.top() - frame.bottom());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vq
