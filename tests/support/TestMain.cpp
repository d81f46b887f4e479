// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Application.h"

#include <gtest/gtest.h>

// Runs the tests inside one vq::Application, on Qt's offscreen platform unless the environment
// names another.
int main(int argc, char** argv) {
    // The one place the tests choose their window system: offscreen, so that they need no display
    // and show nothing, unless whoever runs them names another (QT_QPA_PLATFORM=xcb to watch them).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    vq::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
