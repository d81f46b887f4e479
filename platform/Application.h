#pragma once
// The application object of every program of the suite.

#include <QApplication>

namespace vq {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // A last safety net: a failure that escapes a handler is shown, not fatal.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vq
