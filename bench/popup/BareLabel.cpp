// SPDX-License-Identifier: GPL-3.0-or-later
// What the popup's start is weighed against: a bare borderless Qt label on top of the other
// windows, with one line of text, written as any Qt program would write it and timed to the same
// mark as the popup (ExitAtFirstPaint.h). Used by startup-ratio.sh.

#include "bench/support/ExitAtFirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A small quote."), nullptr,
                 Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label.show();
    new vqbench::ExitAtFirstPaint(&label);
    return QApplication::exec();
}
