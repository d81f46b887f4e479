// SPDX-License-Identifier: GPL-3.0-or-later
// The popup named in a desktop entry's Exec line: found beside the viewer, bare where the PATH finds
// that very program, else its path quoted as the format requires.
#include "settings/ProgramCommand.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

void makeProgram(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    vqtest::writeBytes(path, "#!/bin/sh\n");
    ::chmod(path.c_str(), 0755);
}

TEST(ProgramCommand, AnArgumentIsQuotedAndEscapedOnlyAsTheFormatRequires) {
    struct Case {
        const char* argument;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/VEKQuoteDS", "/usr/bin/VEKQuoteDS"},
        {"/home/a b/VEKQuoteDS", "\"/home/a b/VEKQuoteDS\""},
        {"/x/100%/VEKQuoteDS", "/x/100%%/VEKQuoteDS"},
        {"/x/50% off/p", "\"/x/50%% off/p\""},
        // Escaped for the quotes, then each backslash once more for the string value.
        {"/a\"b$c`d", R"("/a\\"b\\$c\\`d")"},
        {"/a\\b", R"("/a\\\\b")"},
        {"/a\nb\tc", R"("/a\nb\tc")"},
        {"/it's/~me;(x)", "\"/it's/~me;(x)\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vq::execArgument(c.argument), c.exec) << c.argument;
}

TEST(ProgramCommand, ThePopupIsBareWhereThePathFindsThatVeryProgram) {
    vqtest::TempHome home;
    const std::string popup = home.file("my build/popup/VEKQuoteDS");
    makeProgram(popup);
    const std::string linked = home.file("bin");
    fs::create_directories(linked);
    fs::create_symlink(popup, linked + "/VEKQuoteDS");
    const std::string other = home.file("other/VEKQuoteDS");
    makeProgram(other);
    const std::string notAProgram = home.file("plain");
    fs::create_directories(notAProgram);
    vqtest::writeBytes(notAProgram + "/VEKQuoteDS", "not executable");

    const std::string quoted = "\"" + popup + "\"";
    EXPECT_EQ(vq::desktopExec(popup, home.file("my build/popup")), "VEKQuoteDS");
    EXPECT_EQ(vq::desktopExec(popup, "relative::" + notAProgram + ":" + linked), "VEKQuoteDS")
        << "through a link, past what is no program";
    EXPECT_EQ(vq::desktopExec(popup, home.file("other") + ":" + linked), quoted) << "another comes first";
    EXPECT_EQ(vq::desktopExec(popup, ""), quoted);
}

TEST(ProgramCommand, EachProgramIsBesideTheOtherInstalledAndInItsOwnFolderBuilt) {
    using vq::SuiteProgram;
    vqtest::TempHome home;
    fs::create_directories(home.file("build/viewer"));
    fs::create_directories(home.file("build/popup"));
    EXPECT_EQ(vq::suiteProgramPath(home.file("build/viewer"), SuiteProgram::Popup), "");
    EXPECT_EQ(vq::suiteProgramPath(home.file("build/popup"), SuiteProgram::Viewer), "");
    makeProgram(home.file("build/popup/VEKQuoteDS"));
    makeProgram(home.file("build/viewer/vekquote"));
    EXPECT_EQ(vq::suiteProgramPath(home.file("build/viewer"), SuiteProgram::Popup),
              home.file("build/popup/VEKQuoteDS"));
    EXPECT_EQ(vq::suiteProgramPath(home.file("build/popup"), SuiteProgram::Viewer),
              home.file("build/viewer/vekquote"));
    makeProgram(home.file("build/viewer/VEKQuoteDS"));
    makeProgram(home.file("build/popup/vekquote"));
    EXPECT_EQ(vq::suiteProgramPath(home.file("build/viewer"), SuiteProgram::Popup),
              home.file("build/viewer/VEKQuoteDS"));
    EXPECT_EQ(vq::suiteProgramPath(home.file("build/popup"), SuiteProgram::Viewer),
              home.file("build/popup/vekquote"));
}

} // namespace
