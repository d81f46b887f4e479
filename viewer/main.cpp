// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "PlatformChoice.h"
#include "ViewerWindows.h"

#include <QFile>
#include <QFileInfo>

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
    vq::applyWindowSystemChoice();
    vq::Application app(argc, argv);
    vq::identifyProgram(Viewer);
    vq::setApplicationTitle("VEK Quote");
    // As the open dialog gives it: a full path, so the next start finds it from any working folder.
    const QString file =
        commandLine.file.isEmpty() ? QString() : QFileInfo(commandLine.file).absoluteFilePath();
    int status = 0;
    {
        ViewerWindows viewer(QFile::encodeName(file).toStdString());
        status = app.exec();
    }
    return vq::Application::finish(status);
}
