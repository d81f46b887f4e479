// SPDX-License-Identifier: GPL-3.0-or-later
// What a waiting popup is weighed against: a bare Qt window with one line of text, idling in its
// event loop until it is ended. Used by waiting.sh.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A small quote."));
    label.show();
    return QApplication::exec();
}
