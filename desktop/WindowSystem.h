// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's window system plugins a program runs on.
//
// Under Wayland a program can neither place its windows nor keep one on top, and the viewer's
// remembered placement and the popup rely on both. So in a Wayland session that also offers X11
// (XWayland) the programs run through X11; with Wayland alone they run natively, without placement.
// A platform the user names in QT_QPA_PLATFORM or with -platform always wins.

#include <optional>
#include <string>
#include <vector>

namespace vq {

// The plugin to ask for, from the values of QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null or
// empty when unset); nothing when Qt's own choice stands.
std::optional<std::string> chooseWindowSystem(const char* qtQpaPlatform, const char* waylandDisplay,
                                              const char* display);

// The program's arguments for its application object, with that choice handed over as "-platform
// PLUGIN" right after the program's name. The choice goes to this process only: the environment
// stays as the program found it, so a program it starts (a browser from the About box) makes its
// own choice. A -platform of the user's own comes later and wins. Lives as long as the application
// object, which keeps the arguments.
class ApplicationArguments {
  public:
    ApplicationArguments(int argc, char** argv);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

  private:
    std::vector<std::string> added_;
    std::vector<char*> pointers_; // argv's and the added ones, then a null pointer, as argv ends
    int argc_ = 0;
};

// Whether the program runs natively on Wayland (not through XWayland); ask once the application
// object exists.
bool runsNativelyOnWayland();

// False where the window system keeps window positions to itself (native Wayland): a position
// read from a window there is not where the window is.
bool windowSystemPlacesWindows();

} // namespace vq
