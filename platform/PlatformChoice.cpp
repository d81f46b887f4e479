// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformChoice.h"

#include <QGuiApplication>

#include <cstdlib>

namespace vq {

namespace {
// Null is tested first, since getenv returns null for a variable that does not exist.
bool isSet(const char* value) {
    return value && *value;
}
} // namespace

std::optional<std::string> chooseWindowSystem(const char* qtQpaPlatform, const char* waylandDisplay,
                                              const char* display) {
    if (isSet(qtQpaPlatform) || !isSet(waylandDisplay))
        return std::nullopt;
    return isSet(display) ? "xcb" : "wayland";
}

void applyWindowSystemChoice() {
    // Overwriting is on because the variable may exist with an empty value, which
    // chooseWindowSystem treats as unset.
    if (const auto plugin = chooseWindowSystem(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                               std::getenv("DISPLAY")))
        setenv("QT_QPA_PLATFORM", plugin->c_str(), 1);
}

// Matched by prefix so that variants such as "wayland-egl" count too.
bool windowSystemPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace vq
