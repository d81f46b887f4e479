// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "PlatformChoice.h"
#include "ViewerWindows.h"

#include <string>

namespace {
const vq::ProgramDescription Viewer{
    "vekquote", "org.example.vekquote",
    "Shows quotes from a quote file: at random, by number, by name or by a text they hold.",
    "open FILE as the quote file; it is remembered for the next start, as a file chosen with Open."};
} // namespace

int main(int argc, char** argv) {
    const vq::CommandLine commandLine = vq::readCommandLine(Viewer, argc, argv);
    if (!commandLine.run)
        return vq::answerCommandLine(commandLine);
    vq::ApplicationArguments arguments(argc, argv);
    vq::Application app(arguments.argc(), arguments.argv());
    vq::identifyProgram(Viewer);
    vq::setApplicationTitle("VEK Quote");
    // As the open dialog gives it: a full path, so the next start finds it from any working folder.
    const std::string file =
        commandLine.file.empty() ? std::string() : vq::absoluteFileName(commandLine.file);
    int status = 0;
    {
        vq::ViewerWindows viewer(file);
        status = app.exec();
    }
    return vq::Application::finish(status);
}
