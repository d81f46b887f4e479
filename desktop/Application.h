// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object of every program of the suite.

#include <QApplication>

namespace vq {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    // A last safety net: a failure that escapes a handler is shown, not fatal.
    bool notify(QObject* receiver, QEvent* event) override;

    // Ends the program with `status`; called once every window is gone. Natively on Wayland the
    // process ends right here: Qt 6.4's Wayland client can wait for ever on its event thread while
    // the application object closes the connection to the compositor, which would leave a program
    // without a window running. Nothing is lost by it there: every file is written by then, and the
    // clipboard is not handed on at exit on Wayland anyway.
    static int finish(int status);
};

} // namespace vq
