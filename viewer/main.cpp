#include "Application.h"
#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "PlatformChoice.h"
#include "ViewerWindows.h"

namespace {
const vq::ProgramDescription Viewer{
    "vekquote", "org.example.vekquote",
    "Shows quotes from a quote file: at random, by number, by name or by a text they hold.", nullptr};
} // namespace

int main(int argc, char** argv) {
    const vq::CommandLine commandLine = vq::readCommandLine(Viewer, argc, argv);
    if (!commandLine.run)
        return vq::answerCommandLine(commandLine);
    vq::applyWindowSystemChoice();
    vq::Application app(argc, argv);
    vq::identifyProgram(Viewer);
    vq::setApplicationTitle("VEK Quote");
    ViewerWindows viewer;
    return app.exec();
}
