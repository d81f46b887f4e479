// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ExitCountdown.h"

#include "desktop/FailureDisplay.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace vq {

// Counts seconds down in a label: start() shows the number and starts the timer, each timeout
// lowers it until zero emits expired(), and cancel(), also reached by a click on the label, ends
// the count without that signal.
ExitCountdown::ExitCountdown(QLabel* label, QWidget* window) : QObject(window), label_(label) {
    timer_ = new QTimer(window);
    timer_->setObjectName("Timer");
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { guarded([this] { tick(); }); });
    label_->installEventFilter(this);
}

void ExitCountdown::start(int seconds) {
    secondsLeft_ = seconds;
    label_->setText(QString::number(secondsLeft_));
    label_->show();
    // Starting a running timer restarts its interval, so a new count's first second is whole:
    // start(3) expires after three ticks.
    timer_->start();
}

void ExitCountdown::cancel() {
    timer_->stop();
    label_->hide();
}

bool ExitCountdown::isRunning() const {
    return timer_->isActive();
}

void ExitCountdown::tick() {
    --secondsLeft_;
    label_->setText(QString::number(secondsLeft_));
    if (secondsLeft_ == 0) {
        // Stopped before the signal, so slots find isRunning() false and no tick goes below zero.
        timer_->stop();
        emit expired();
    }
}

bool ExitCountdown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the label, after dragging off it, leaves the count running.
        if (mouse->button() == Qt::LeftButton && label_->rect().contains(mouse->position().toPoint()))
            guarded([this] { cancel(); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vq
