// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupProgram.h"

#include "desktop/ProgramStart.h"
#include "popup/PopupWindow.h"

#include <QApplication>

namespace vq {

namespace {

const ProgramDescription Popup{
    .command = "VEKQuoteDS",
    .desktopId = "org.example.vekquote.popup",
    .summary = QT_TRANSLATE_NOOP("vq::ProgramDescription",
                                 "Shows a random quote from the viewer's quote file on top of the other "
                                 "windows for 20 seconds\nor until it is double-clicked."),
    .fileHelp = nullptr};

} // namespace

int runPopup(int argc, char** argv, const std::function<void(PopupWindow&)>& started) {
    return runProgram(Popup, argc, argv, [&](const std::string&) {
        PopupWindow window;
        window.show();
        if (started)
            started(window);
        return QApplication::exec();
    });
}

} // namespace vq
