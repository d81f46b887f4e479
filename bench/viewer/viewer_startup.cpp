// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the viewer as the program does, waits until the main window is on screen with its first
// quote and its whole list of names (exposed, or with the quote pane painted too: BENCH_UNTIL,
// see ExitAtFirstPaint.h), and exits at once: the time of one run is the time to the first quote.
// Used by startup-ratio.sh; exits with 1 when no quote came up.

#include "bench/support/ExitAtFirstPaint.h"
#include "viewer/MainWindow.h"
#include "viewer/ViewerProgram.h"
#include "viewer/ViewerWindows.h"

#include <QComboBox>
#include <QPlainTextEdit>

using vq::ViewerWindows;

int main(int argc, char** argv) {
    return vq::runViewer(argc, argv, [](ViewerWindows& viewer) {
        const auto* pane = viewer.mainWindow().findChild<QPlainTextEdit*>("Display");
        const auto* list = viewer.mainWindow().findChild<QComboBox*>("QuoteList");
        new vqbench::ExitAtFirstPaint(pane->viewport(), [&viewer, pane, list] {
            return !pane->toPlainText().isEmpty() && viewer.book().count() > 0 &&
                   list->count() == viewer.book().count();
        });
    });
}
