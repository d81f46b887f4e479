// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ProgramStart.h"

#include "desktop/AfterFirstFrame.h"
#include "desktop/Application.h"
#include "desktop/CommandLine.h"
#include "desktop/Translations.h"
#include "desktop/WindowSystem.h"

#include <QCoreApplication>

namespace vq {

int runProgram(const ProgramDescription& program, int argc, char** argv,
               const std::function<int(const std::string& file)>& run) {
    return runProgram(program, argc, argv, {}, run);
}

int runProgram(const ProgramDescription& program, int argc, char** argv,
               const std::function<void(const std::string& file)>& prepare,
               const std::function<int(const std::string& file)>& run) {
    const CommandLine commandLine = readCommandLine(program, argc, argv);
    if (!commandLine.run) {
        // --help and a wrong argument in the session's language, still without a display.
        QCoreApplication texts(argc, argv);
        installTranslations(texts);
        return answerCommandLine(readCommandLine(program, argc, argv));
    }
    // As the open dialog gives it: a full path, so the next start finds it from any working folder.
    const std::string file = commandLine.file.empty() ? std::string() : absoluteFileName(commandLine.file);
    if (prepare)
        prepare(file);
    ApplicationArguments arguments(argc, argv);
    Application app(arguments.argc(), arguments.argv());
    identifyProgram(program);
    AfterFirstFrame icon([&program] { giveProgramIcon(program); });
    installTranslations(app);
    // The windows are gone when `run` returns, before the application object.
    const int status = run(file);
    return Application::finish(status);
}

} // namespace vq
