// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "CommandLine.h"
#include "ConverterWindow.h"
#include "PlatformChoice.h"

#include <QFile>

namespace {
const vq::ProgramDescription Converter{
    "VEKQuoteCvt", "org.example.vekquote.converter",
    "Rewrites a file of quotes laid out one a line, with blank lines or with %% lines between them\n"
    "into the layout of VEK Quote, keeping the file as it was in FILE.bak.",
    "put FILE into the file name box, as the browse button does; nothing is converted before GO."};
} // namespace

int main(int argc, char** argv) {
    const vq::CommandLine commandLine = vq::readCommandLine(Converter, argc, argv);
    if (!commandLine.run)
        return vq::answerCommandLine(commandLine);
    vq::ApplicationArguments arguments(argc, argv);
    vq::Application app(arguments.argc(), arguments.argv());
    vq::identifyProgram(Converter);
    int status = 0;
    {
        ConverterWindow window;
        if (!commandLine.file.empty())
            window.chooseFile(
                QFile::decodeName(QByteArray::fromStdString(vq::absoluteFileName(commandLine.file))));
        window.show();
        status = app.exec();
    }
    return vq::Application::finish(status);
}
