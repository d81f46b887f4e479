// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowSystem.h"

#include <QProcess>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A null pointer means the variable is unset, which the table keeps apart from an empty string. A
// plugin of nullopt means that nothing is chosen and Qt decides for itself.
struct ChoiceCase {
    const char* name;
    const char* qtQpaPlatform;
    const char* waylandDisplay;
    const char* display;
    std::optional<std::string> plugin;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowSystemChoice : public testing::TestWithParam<ChoiceCase> {};

// The values are passed in, so these cases do not depend on the session the tests run in. For
// example, wayland-0 with :0 gives xcb and wayland-0 alone gives wayland, but any non-empty
// platform of the user's gives nullopt.
TEST_P(WindowSystemChoice, FollowsTheThreeVariables) {
    const ChoiceCase& c = GetParam();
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

// Sets an environment variable for as long as it lives, null to unset it.
class ScopedVariable {
  public:
    // The old state is read in the initialisers, before the body changes the variable.
    ScopedVariable(const char* name, const char* value)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // An empty variable and an unset one both read as an empty QByteArray; the flag is what lets
    // each be put back as it was.
    ~ScopedVariable() {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    QByteArray old_;
    bool wasSet_;
};

std::vector<std::string> argumentsOf(vq::ApplicationArguments& arguments) {
    std::vector<std::string> list;
    for (int i = 0; i < arguments.argc(); ++i)
        list.emplace_back(arguments.argv()[i]);
    // The count leaves out the closing null pointer, which Qt may rely on as any reader of argv
    // does.
    EXPECT_EQ(arguments.argv()[arguments.argc()], nullptr) << "ends as argv ends";
    return list;
}

// Under Wayland with XWayland the choice goes to the application object as an argument, ahead of
// the user's own, and the environment that programs started from the suite inherit stays as it was.
TEST(WindowSystemChoice, GoesToTheApplicationObjectAndNotToTheEnvironment) {
    // The variables must be set before the arguments object is made, since the choice depends on
    // them.
    const ScopedVariable platform("QT_QPA_PLATFORM", nullptr), wayland("WAYLAND_DISPLAY", "wayland-0"),
        x11("DISPLAY", ":0");
    std::string program = "vekquote", theirs = "-platform", theirValue = "offscreen", file = "a.txt";
    char* argv[] = {program.data(), theirs.data(), theirValue.data(), file.data(), nullptr};
    // Four arguments become six: the chosen pair goes in right after the program's name. Qt lets a
    // later -platform replace an earlier one, so the user's offscreen still wins.
    vq::ApplicationArguments arguments(4, argv);
    EXPECT_EQ(argumentsOf(arguments),
              (std::vector<std::string>{"vekquote", "-platform", "xcb", "-platform", "offscreen", "a.txt"}));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    // Run without arguments, env prints the environment it inherited, which shows what a started
    // program really gets. The equals sign in the search keeps a longer name such as
    // QT_QPA_PLATFORMTHEME from matching.
    QProcess started;
    started.start(QStringLiteral("/usr/bin/env"), {});
    ASSERT_TRUE(started.waitForFinished(10000));
    EXPECT_FALSE(started.readAllStandardOutput().contains("QT_QPA_PLATFORM="));
}

TEST(WindowSystemChoice, LeavesTheArgumentsAsTheyAreWhenQtsOwnChoiceStands) {
    // DISPLAY can stay as the session has it: without the user's platform, a plugin would be
    // chosen either way, so only QT_QPA_PLATFORM can account for the unchanged list.
    const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen"), wayland("WAYLAND_DISPLAY", "wayland-0");
    std::string program = "vekquote";
    char* argv[] = {program.data(), nullptr};
    vq::ApplicationArguments arguments(1, argv);
    EXPECT_EQ(argumentsOf(arguments), (std::vector<std::string>{"vekquote"}));
}

} // namespace
