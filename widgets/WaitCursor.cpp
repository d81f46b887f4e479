// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vq {

WaitCursor::WaitCursor() {
    // Qt keeps override cursors on a stack, so these objects may nest.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
WaitCursor::~WaitCursor() {
    // Pops one entry: of two nested objects, the first destroyed leaves the hourglass showing.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace vq
