// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's window system plugins a program runs on.
//
// Under Wayland a program can neither place its windows nor keep one on top, and the viewer's
// remembered placement and the popup rely on both. So in a Wayland session that also offers X11
// (XWayland) the programs run through X11; with Wayland alone they run natively, without placement.
// A platform the user names in QT_QPA_PLATFORM always wins.

#include <optional>
#include <string>

namespace vq {

// The plugin to ask for, from the values of QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null or
// empty when unset); nothing when Qt's own choice stands.
std::optional<std::string> chooseWindowSystem(const char* qtQpaPlatform, const char* waylandDisplay,
                                              const char* display);

// Applies that choice to this process's QT_QPA_PLATFORM. Call it before the application object
// is made.
void applyWindowSystemChoice();

// False where the window system keeps window positions to itself (native Wayland): a position
// read from a window there is not where the window is.
bool windowSystemPlacesWindows();

} // namespace vq
