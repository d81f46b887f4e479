// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "CommandLine.h"
#include "PlatformChoice.h"
#include "PopupWindow.h"

namespace {
const vq::ProgramDescription Popup{
    "VEKQuoteDS", "org.example.vekquote.popup",
    "Shows a random quote from the viewer's quote file on top of the other windows for 20 seconds\n"
    "or until it is double-clicked.",
    nullptr};
} // namespace

int main(int argc, char** argv) {
    const vq::CommandLine commandLine = vq::readCommandLine(Popup, argc, argv);
    if (!commandLine.run)
        return vq::answerCommandLine(commandLine);
    vq::ApplicationArguments arguments(argc, argv);
    vq::Application app(arguments.argc(), arguments.argv());
    vq::identifyProgram(Popup);
    int status = 0;
    {
        PopupWindow window;
        window.show();
        status = app.exec();
    }
    return vq::Application::finish(status);
}
