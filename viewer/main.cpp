// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewerProgram.h"

int main(int argc, char** argv) {
    return vq::runViewer(argc, argv);
}
