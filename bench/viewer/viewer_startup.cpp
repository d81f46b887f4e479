// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the viewer as the program does, waits until the main window is on screen with its first
// quote and its whole list of names, and exits at once: the time of one run is the time to the
// first quote. Used by startup-ratio.sh; exits with 1 when no quote came up.

#include "viewer/MainWindow.h"
#include "viewer/ViewerProgram.h"
#include "viewer/ViewerWindows.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

using vq::MainWindow;
using vq::ViewerWindows;

int main(int argc, char** argv) {
    QTimer* poll = nullptr;
    vq::runViewer(argc, argv, [&](ViewerWindows& viewer) {
        const MainWindow& window = viewer.mainWindow();
        const auto* pane = window.findChild<QPlainTextEdit*>("Display");
        const auto* list = window.findChild<QComboBox*>("QuoteList");
        poll = new QTimer(&viewer.mainWindow());
        QObject::connect(poll, &QTimer::timeout, [&viewer, &window, pane, list, poll] {
            const QWindow* handle = window.windowHandle();
            if (!handle || !handle->isExposed())
                return;
            poll->stop();
            const bool ready = !pane->toPlainText().isEmpty() && list->count() == viewer.book().count() &&
                               viewer.book().count() > 0;
            // Tearing the windows down is no part of the time to the first quote: leave at once.
            std::_Exit(ready ? 0 : 1);
        });
        poll->start(1);
    });
    return 1;
}
