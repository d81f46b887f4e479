// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the viewer as the program does on the quote file its settings name, waits until the main
// window is on screen with its first quote, then until its list of names is whole, and prints what
// it got: the number of quotes, whether it is the placeholder, the seconds to the first quote and to
// the whole list, the most memory held and how many failure boxes came up (each is answered at once,
// as a user pressing OK would).

#include "desktop/FailureDisplay.h"
#include "viewer/MainWindow.h"
#include "viewer/QuoteBook.h"
#include "viewer/ViewerProgram.h"
#include "viewer/ViewerWindows.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

using vq::MainWindow;
using vq::ViewerWindows;

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const auto secondsSinceStart = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int boxes = 0;
    vq::setFailureSink([&](const QString&, const QString&, const QStringList&) {
        ++boxes;
        return 0;
    });
    double firstQuote = -1;
    std::unique_ptr<QTimer> poll;
    // As the program runs, from its command line on, so that the book is read while Qt starts.
    return vq::runViewer(argc, argv, [&](ViewerWindows& viewer) {
        const MainWindow& window = viewer.mainWindow();
        const auto* pane = window.findChild<QPlainTextEdit*>("Display");
        const auto* list = window.findChild<QComboBox*>("QuoteList");
        poll = std::make_unique<QTimer>();
        QObject::connect(poll.get(), &QTimer::timeout, [&, pane, list] {
            const QWindow* handle = window.windowHandle();
            // A book of no quotes (a file of NUL bytes) shows an empty pane.
            if (!handle || !handle->isExposed() ||
                (pane->toPlainText().isEmpty() && viewer.book().count() != 0))
                return;
            if (firstQuote < 0)
                firstQuote = secondsSinceStart();
            if (list->count() != viewer.book().count())
                return;
            poll->stop();
            const double names = secondsSinceStart();
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            const bool placeholder =
                viewer.book().count() == 1 &&
                pane->toPlainText().startsWith(QString::fromLatin1(vq::QuoteBook::PlaceholderQuote));
            std::printf("quotes %d placeholder %d first_quote %.3f names %.3f peak_mb %.0f boxes %d\n",
                        viewer.book().count(), placeholder ? 1 : 0, firstQuote, names,
                        static_cast<double>(usage.ru_maxrss) / 1024.0, boxes);
            std::fflush(stdout);
            std::_Exit(0);
        });
        poll->start(1);
    });
}
