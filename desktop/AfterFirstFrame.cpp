// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vq {

namespace {
constexpr int AfterFrameMs = 50;
} // namespace

AfterFirstFrame::AfterFirstFrame(std::function<void()> work, QObject* parent)
    : QObject(parent), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (seen_ || event->type() != QEvent::Paint || !widget || !widget->window()->isVisible())
        return false;
    // A moment after the frame now being painted: by then the window system has it on screen, and
    // the work does not compete with it for the processor or the connection to the display.
    seen_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(AfterFrameMs, this, [this] { work_(); });
    return false;
}

} // namespace vq
