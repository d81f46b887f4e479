// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/IconOnceShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vq {

IconOnceShown::IconOnceShown(std::function<void()> give, QObject* parent)
    : QObject(parent), give_(std::move(give)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool IconOnceShown::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (given_ || !widget || !widget->isWindow())
        return false;
    const bool titled = !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (event->type() == QEvent::Show && titled) {
        // Before the window is mapped: its title bar has the icon from the start.
        stopWatching();
        give_();
    } else if (event->type() == QEvent::Paint) {
        // After the frame now being painted.
        stopWatching();
        QTimer::singleShot(0, this, [this] { give_(); });
    }
    return false;
}

void IconOnceShown::stopWatching() {
    given_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
}

} // namespace vq
