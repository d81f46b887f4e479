// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the viewer as the program does on the quote file its settings name, waits until the main
// window is on screen with its first quote and its list of names, and prints what it got: the
// number of quotes, whether it is the placeholder, the seconds taken, the most memory held and how
// many failure boxes came up (each is answered at once, as a user pressing OK would).

#include "desktop/Application.h"
#include "desktop/ApplicationTitle.h"
#include "desktop/FailureDisplay.h"
#include "viewer/MainWindow.h"
#include "viewer/QuoteBook.h"
#include "viewer/ViewerWindows.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using vq::MainWindow;
using vq::ViewerWindows;

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    vq::Application app(argc, argv);
    vq::setApplicationTitle("VEK Quote");
    int boxes = 0;
    vq::setFailureSink([&](const QString&, const QString&, const QStringList&) {
        ++boxes;
        return 0;
    });
    ViewerWindows viewer;
    const MainWindow& window = viewer.mainWindow();
    const auto* pane = window.findChild<QPlainTextEdit*>("Display");
    const auto* list = window.findChild<QComboBox*>("QuoteList");

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWindow* handle = window.windowHandle();
        if (!handle || !handle->isExposed() || list->count() != viewer.book().count())
            return;
        poll.stop();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const bool placeholder =
            viewer.book().count() == 1 &&
            pane->toPlainText().startsWith(QString::fromLatin1(vq::QuoteBook::PlaceholderQuote));
        std::printf("quotes %d placeholder %d seconds %.2f peak_mb %.0f boxes %d\n", viewer.book().count(),
                    placeholder ? 1 : 0, seconds, static_cast<double>(usage.ru_maxrss) / 1024.0, boxes);
        std::fflush(stdout);
        std::_Exit(0);
    });
    poll.start(1);
    app.exec();
    return 1;
}
