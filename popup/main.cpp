// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ProgramStart.h"
#include "popup/PopupWindow.h"

#include <QApplication>

namespace {
const vq::ProgramDescription Popup{
    "VEKQuoteDS", "org.example.vekquote.popup",
    QT_TRANSLATE_NOOP(
        "vq::ProgramDescription",
        "Shows a random quote from the viewer's quote file on top of the other windows for 20 seconds\n"
        "or until it is double-clicked."),
    nullptr};
} // namespace

int main(int argc, char** argv) {
    return vq::runProgram(Popup, argc, argv, [](const std::string&) {
        PopupWindow window;
        window.show();
        return QApplication::exec();
    });
}
