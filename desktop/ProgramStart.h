// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program of the suite from main() to its end; each program brings only its windows.

#include "desktop/ProgramDescription.h"

#include <functional>
#include <string>

namespace vq {

// Reads the command line and answers --help, --version and a wrong argument without a display;
// makes the application object on the window system chosen for it (WindowSystem.h) and names the
// program to the desktop. Then `run` makes the program's windows, runs the event loop
// (QApplication::exec) and gives its status, with `file` the FILE argument as a full path, its
// bytes as given (CommandLine.h), or empty when there is none. The program ends with that status
// once the windows are gone (Application::finish).
int runProgram(const ProgramDescription& program, int argc, char** argv,
               const std::function<int(const std::string& file)>& run);
// The same, with `prepare(file)` called first, before the application object is made: work that
// needs no window system runs there while nothing else does, and `run` finds it done or under way.
int runProgram(const ProgramDescription& program, int argc, char** argv,
               const std::function<void(const std::string& file)>& prepare,
               const std::function<int(const std::string& file)>& run);

} // namespace vq
