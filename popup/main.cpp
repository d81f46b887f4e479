// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupProgram.h"

// Hands the command line to runPopup, whose result becomes the exit status.
int main(int argc, char** argv) {
    return vq::runPopup(argc, argv);
}
