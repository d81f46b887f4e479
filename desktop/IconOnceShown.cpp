// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/IconOnceShown.h"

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
    if (given_ || event->type() != QEvent::Paint || !widget || !widget->window()->isVisible())
        return false;
    // After the frame now being painted, whichever window it is (a failure box may come first).
    given_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { give_(); });
    return false;
}

} // namespace vq
