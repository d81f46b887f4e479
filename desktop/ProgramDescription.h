// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each program of the suite tells about itself: on its command line, to the desktop.

namespace vq {

struct ProgramDescription {
    const char* command;   // the program file's name: "vekquote"
    const char* desktopId; // its desktop entry's and icon's name
    const char* summary;   // one sentence for --help
    const char* fileHelp;  // what a FILE argument does; null when the program takes none
};

// Names the program's desktop entry, which is also its application id under Wayland, so the
// desktop shows the entry's name and icon for its windows. Call it once the application object
// exists; the icon itself is given once the first window is on screen (AfterFirstFrame.h).
void identifyProgram(const ProgramDescription& program);
// Gives every window of the program, and every window made from now on, the entry's icon.
void giveProgramIcon(const ProgramDescription& program);

} // namespace vq
