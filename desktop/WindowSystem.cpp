// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowSystem.h"

#include <QGuiApplication>

#include <cstdlib>

namespace vq {

namespace {
// Picks a Qt platform plugin from the environment and slips it into the arguments for the
// application object; once that object exists, the questions below go by the platform Qt really
// runs on.
bool isSet(const char* value) {
    return value && *value;
}
} // namespace

std::optional<std::string> chooseWindowSystem(const char* qtQpaPlatform, const char* waylandDisplay,
                                              const char* display) {
    if (isSet(qtQpaPlatform) || !isSet(waylandDisplay))
        return std::nullopt;
    // With WAYLAND_DISPLAY "wayland-0", a DISPLAY of ":0" gives "xcb", an empty one "wayland".
    return isSet(display) ? "xcb" : "wayland";
}

ApplicationArguments::ApplicationArguments(int argc, char** argv) {
    if (const auto plugin = chooseWindowSystem(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                               std::getenv("DISPLAY")))
        added_ = {"-platform", *plugin};
    for (int i = 0; i < argc; ++i) {
        // With "xcb" chosen, {prog, file} becomes {prog, -platform, xcb, file} and argc_ 4. The
        // pointers lead into added_'s strings, which must not change afterwards.
        pointers_.push_back(argv[i]);
        if (i == 0)
            for (std::string& argument : added_)
                pointers_.push_back(argument.data());
    }
    argc_ = static_cast<int>(pointers_.size());
    pointers_.push_back(nullptr);
}

bool runsNativelyOnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool windowSystemPlacesWindows() {
    return !runsNativelyOnWayland();
}

} // namespace vq
