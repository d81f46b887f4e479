// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the suite's programs: --help, --version, an optional file name, and Qt's own
// options (-style, -platform, ...), which are left for the application object. It is read before
// the application object is made, so --help and --version work without a display.

#include "desktop/ProgramDescription.h"

#include <QString>
#include <QStringList>

#include <string>

namespace vq {

struct CommandLine {
    bool run = true; // false: print `output` and `error`, then end with `exitStatus`
    int exitStatus = 0;
    std::string output; // for standard output
    std::string error;  // for standard error, one line
    std::string file;   // the FILE argument's bytes as given; empty when there is none
};

// `arguments` holds the program's path first, as argv does.
CommandLine readCommandLine(const ProgramDescription& program, const QStringList& arguments);
// Every argument is read as a file name is (FileNameText.h), so the file keeps the very bytes of
// its argument, also when they are no valid UTF-8: it names the file it names.
CommandLine readCommandLine(const ProgramDescription& program, int argc, char** argv);

// A file name as the open dialog gives it: a full path, so the next start finds it from any working
// folder; "." and ".." parts are taken out by the name alone, so links are not followed. The bytes
// stay as they are.
std::string absoluteFileName(const std::string& name);

// Prints what the command line asked for and gives the status the program ends with.
int answerCommandLine(const CommandLine& commandLine);

} // namespace vq
