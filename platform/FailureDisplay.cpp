// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureDisplay.h"

#include "ApplicationTitle.h"

#include <QApplication>
#include <QMessageBox>

namespace vq {

namespace {
// Built on first use and empty until setFailureSink fills it; an empty sink means the message box
// is used.
FailureSink& sink() {
    static FailureSink s;
    return s;
}
} // namespace

QString withFullStop(const QString& message) {
    // Letters and digits sort above "." (0x2E) and gain a stop; a closing "!" (0x21), ")" (0x29)
    // or "." itself does not.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void showFailure(const QString& message) {
    const QString text = withFullStop(message);
    if (sink()) {
        sink()(applicationTitle(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    // Blocks in its own event loop until the user closes the box, so guarded returns only after
    // that.
    box.exec();
}

void showFailure(const std::exception& failure) { showFailure(QString::fromLocal8Bit(failure.what())); }

void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
}

void setFailureSink(FailureSink s) { sink() = std::move(s); }

} // namespace vq
