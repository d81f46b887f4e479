// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the popup as VEKQuoteDS does, and exits as soon as its window is on screen (with its quote
// painted, with BENCH_UNTIL=painted; see ExitAtFirstPaint.h), so that a timer can measure the
// start-up alone.

#include "bench/support/ExitAtFirstPaint.h"
#include "popup/PopupProgram.h"
#include "popup/PopupWindow.h"

int main(int argc, char** argv) {
    return vq::runPopup(argc, argv, [](PopupWindow& window) {
        new vqbench::ExitAtFirstPaint(window.findChild<QWidget*>("Display"));
    });
}
