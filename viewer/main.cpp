// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerProgram.h"

// Passes no `started` callback; the viewer's status becomes the process's.
int main(int argc, char** argv) {
    return vq::runViewer(argc, argv);
}
