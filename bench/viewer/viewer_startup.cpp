// Starts the viewer as the program does, waits until the main window is on screen with its first
// quote and its sorted list of names, and exits at once: the time of one run is the time to the
// first quote. Used by startup-ratio.sh; exits with 1 when no quote came up.

#include "Application.h"
#include "ApplicationTitle.h"
#include "HugePageHeap.h"
#include "VEKQuoteFm.h"
#include "ViewerStartup.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

int main(int argc, char** argv) {
    vq::useHugePagesForHeap();
    vq::Application app(argc, argv);
    vq::setApplicationTitle("VEK Quote");
    vq::createViewerWindows();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWindow* window = QuoteForm->windowHandle();
        if (!window || !window->isExposed())
            return;
        poll.stop();
        const bool ready = !QuoteForm->Display->toPlainText().isEmpty() &&
                           QuoteForm->QuoteList->count() == QuoteForm->QuoteCount &&
                           QuoteForm->QuoteCount > 0;
        // Tearing the windows down is no part of the time to the first quote: leave at once.
        std::_Exit(ready ? 0 : 1);
    });
    poll.start(1);
    app.exec();
    return 1;
}
