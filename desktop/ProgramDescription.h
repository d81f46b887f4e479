// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each program of the suite tells about itself: on its command line, to the desktop.

namespace vq {

struct ProgramDescription {
    const char* command;   // the program file's name: "vekquote"
    const char* desktopId; // its desktop entry's and icon's name
    const char* summary;   // one sentence for --help
    const char* fileHelp;  // what a FILE argument does; null when the program takes none
    // A program whose window has no title bar shows its icon nowhere at first (only a task bar or
    // a window switcher may), and gives it with giveProgramIcon once that window is on screen:
    // making the icon's pictures is a good part of a small program's start.
    bool iconOnceShown = false;
};

// Names the program's desktop entry, which is also its application id under Wayland, so the
// desktop shows the entry's name and icon for its windows; and gives its windows the entry's icon,
// unless the program gives it later. Call it once the application object exists.
void identifyProgram(const ProgramDescription& program);
// Gives every window of the program, and every window made from now on, the entry's icon.
void giveProgramIcon(const ProgramDescription& program);

} // namespace vq
