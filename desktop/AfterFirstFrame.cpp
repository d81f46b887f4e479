// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vq {

AfterFirstFrame::AfterFirstFrame(std::function<void()> work, QObject* parent)
    : QObject(parent), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (seen_ || event->type() != QEvent::Paint || !widget || !widget->window()->isVisible())
        return false;
    // After the frame now being painted.
    seen_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { work_(); });
    return false;
}

} // namespace vq
