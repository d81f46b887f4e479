// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Application.h"

#include "desktop/Accessibility.h"
#include "desktop/FailureDisplay.h"
#include "desktop/WindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vq {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    installAccessibleInterfaces();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
    // Reached only after a caught std::exception, and reports the event as not handled; other
    // thrown types pass through.
    return false;
}

int Application::finish(int status) {
    if (runsNativelyOnWayland()) {
        // _Exit runs no destructors or exit handlers and need not flush stdio, so buffered output
        // is written first.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace vq
