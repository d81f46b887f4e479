// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the popup exactly as VEKQuoteDS does, and quits as soon as the quote has been painted for
// the first time, so that a timer can measure the start-up alone.

#include "desktop/Application.h"
#include "popup/MnemonicLabel.h"
#include "popup/PopupWindow.h"

#include <QEvent>
#include <QTimer>

namespace {
class QuitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        // The paint itself still runs; the quit comes after it and the flush to the screen.
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    bool quitting_ = false;
};
} // namespace

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    PopupWindow window;
    QuitAfterFirstPaint quitter;
    window.findChild<QWidget*>("Display")->installEventFilter(&quitter);
    window.show();
    return app.exec();
}
