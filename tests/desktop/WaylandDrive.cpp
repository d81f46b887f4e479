// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one program's windows on the window system the environment names and ends them as their
// user would: the viewer by closing its window, the converter by its Exit button, the popup by a
// double-click. Input goes in through Qt's window system interface, the path a compositor's events
// take, so the program's own handling decides what happens. (A compositor without a seat, as
// weston's headless one, gives no window the keyboard, so the viewer's Ctrl+X cannot reach it
// there: its window is closed as the compositor closes one.) Exit status 0 when the program ended
// by itself after the input; otherwise a message says what went wrong.

#include "converter/ConverterWindow.h"
#include "desktop/Application.h"
#include "desktop/FailureDisplay.h"
#include "desktop/WindowSystem.h"
#include "popup/PopupWindow.h"
#include "viewer/ViewerWindows.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

using vq::ViewerWindows;

constexpr int ShowLimitMs = 10000;
constexpr int EndLimitMs = 10000;

QWidget* topLevelNamed(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

// Where the drive is, for the message when it is stuck past every limit of its own (a modal loop or
// a blocked call in the window system keeps Qt's timers from ending it).
const char* volatile stage = "starting";
constexpr unsigned StuckLimitS = 25;

void reportStuck(int) {
    const char* parts[] = {"wayland_drive: stuck while ", stage, "\n"};
    for (const char* part : parts)
        if (::write(STDERR_FILENO, part, std::strlen(part)) < 0)
            break;
    ::_exit(3);
}

int fail(const char* message) {
    std::fprintf(stderr, "wayland_drive: %s (platform %s)\n", message,
                 qPrintable(QGuiApplication::platformName()));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return fail("usage: wayland_drive viewer|converter|popup");
    const char* program = argv[1];
    std::signal(SIGALRM, reportStuck);
    ::alarm(StuckLimitS);
    vq::ApplicationArguments arguments(argc, argv);
    stage = "connecting to the window system";
    vq::Application app(arguments.argc(), arguments.argv());
    // A failure box would wait for a click that never comes; its text is what matters here.
    bool failureShown = false;
    vq::setFailureSink([&](const QString&, const QString& text, const QStringList&) {
        std::fprintf(stderr, "wayland_drive: failure box: %s\n", qPrintable(text));
        failureShown = true;
        return -1;
    });

    std::unique_ptr<ViewerWindows> viewer;
    std::unique_ptr<QWidget> owned;
    QWidget* window = nullptr;
    stage = "creating the windows";
    if (std::strcmp(program, "viewer") == 0) {
        viewer = std::make_unique<ViewerWindows>();
        window = topLevelNamed("QuoteForm");
    } else if (std::strcmp(program, "converter") == 0) {
        owned = std::make_unique<ConverterWindow>();
        window = owned.get();
        window->show();
    } else if (std::strcmp(program, "popup") == 0) {
        owned = std::make_unique<PopupWindow>();
        window = owned.get();
        window->show();
    }
    if (!window)
        return fail("no such program or no main window");
    if (failureShown)
        return fail("the program showed a failure");
    stage = "waiting for the window to be shown";
    if (!QTest::qWaitForWindowExposed(window, ShowLimitMs))
        return fail("the window was never shown");
    stage = "waiting for the program to end after the input";

    QWindow* surface = window->windowHandle();
    QTimer::singleShot(0, window, [&] {
        if (std::strcmp(program, "viewer") == 0) {
            surface->close();
        } else if (std::strcmp(program, "converter") == 0) {
            const auto* exit = window->findChild<QPushButton*>("QuitButton");
            QTest::mouseClick(surface, Qt::LeftButton, {}, exit->mapTo(window, exit->rect().center()));
        } else {
            const auto* text = window->findChild<QWidget*>("Display");
            QTest::mouseDClick(surface, Qt::LeftButton, {}, text->mapTo(window, text->rect().center()));
        }
    });
    QTimer::singleShot(EndLimitMs, &app, [&] { app.exit(2); });
    const int status = app.exec();
    if (status != 0)
        return fail("the program did not end after the input");
    // The programs' own way out, with their windows gone first.
    stage = "ending as the programs end";
    viewer.reset();
    owned.reset();
    return vq::Application::finish(0);
}
