// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks which Qt platform plugin chooseWindowSystem picks from three values, given as plain
// strings so that the real environment plays no part. Each row of the table becomes one test named
// after it. A platform named by the user leaves nothing to choose; otherwise a Wayland display
// gives "xcb" when an X11 display is there too, and "wayland" when it is not.
struct ChoiceCase {
    const char* name;
    const char* qtQpaPlatform;
    const char* waylandDisplay;
    const char* display;
    // An empty optional means that no plugin is forced.
    std::optional<std::string> plugin;
};

// GoogleTest finds this through the namespace of ChoiceCase and shows the row's name when it
// fails.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowSystemChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoice, FollowsTheThreeVariables) {
    const ChoiceCase& c = GetParam();
    // Comparing optionals tells "no choice" from a plugin with an empty name.
    EXPECT_EQ(vq::chooseWindowSystem(c.qtQpaPlatform, c.waylandDisplay, c.display), c.plugin);
}

// Every combination of the three variables set or unset, then values that are set but empty, which
// count as unset.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowSystemChoice,
    testing::Values(ChoiceCase{"none_set", nullptr, nullptr, nullptr, std::nullopt},
                    ChoiceCase{"x11_only", nullptr, nullptr, ":0", std::nullopt},
                    ChoiceCase{"wayland_only_runs_natively", nullptr, "wayland-0", nullptr, "wayland"},
                    ChoiceCase{"wayland_with_xwayland_runs_through_x11", nullptr, "wayland-0", ":0", "xcb"},
                    ChoiceCase{"users_platform_alone", "offscreen", nullptr, nullptr, std::nullopt},
                    ChoiceCase{"users_platform_on_x11", "offscreen", nullptr, ":0", std::nullopt},
                    ChoiceCase{"users_platform_on_wayland", "xcb", "wayland-0", nullptr, std::nullopt},
                    ChoiceCase{"users_wayland_over_xwayland", "wayland", "wayland-0", ":0", std::nullopt},
                    ChoiceCase{"empty_platform_is_unset", "", "wayland-0", ":0", "xcb"},
                    ChoiceCase{"empty_wayland_display_is_unset", nullptr, "", ":0", std::nullopt},
                    ChoiceCase{"empty_display_is_unset", nullptr, "wayland-0", "", "wayland"}),
    [](const auto& info) { return info.param.name; });

} // namespace
