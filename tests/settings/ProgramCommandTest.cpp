// SPDX-License-Identifier: GPL-3.0-or-later
// The popup named in a desktop entry's Exec line: found beside the viewer, bare where the PATH finds
// that very program in a system folder, else its path quoted as the format requires.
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

// The system's own programs stand in for an installed popup, as a test writes nothing there.
TEST(ProgramCommand, AProgramIsBareOnlyWhereTheFirstOnThePathIsThatVeryFileInASystemFolder) {
    vqtest::TempHome home;
    const std::string popup = home.file("my build/popup/VEKQuoteDS");
    makeProgram(popup);
    fs::create_directories(home.file("bin"));
    fs::create_symlink(popup, home.file("bin/VEKQuoteDS"));
    fs::create_symlink("/usr/bin/env", home.file("bin/env"));
    makeProgram(home.file("other/env"));
    fs::create_directories(home.file("plain"));
    vqtest::writeBytes(home.file("plain/env"), "not executable");

    struct Case {
        const char* name;
        std::string program;
        std::string searchPath;
        std::string exec;
    };
    const std::string quotedPopup = "\"" + popup + "\"";
    const Case cases[] = {
        {"a system folder", "/usr/bin/env", "/usr/bin", "env"},
        {"written with a slash, past what is relative or no program", "/usr/bin/env",
         "relative::" + home.file("plain") + ":/usr/bin/", "env"},
        {"another comes first", "/usr/bin/env", home.file("other") + ":/usr/bin", "/usr/bin/env"},
        // The session at log-in may lack a folder that the user's shell adds.
        {"the very file, through a folder of the user's", "/usr/bin/env", home.file("bin") + ":/usr/bin",
         "/usr/bin/env"},
        {"a build folder", popup, home.file("my build/popup"), quotedPopup},
        {"a link in ~/bin", popup, home.file("bin"), quotedPopup},
        {"nothing on the path", popup, "", quotedPopup},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vq::desktopExec(c.program, c.searchPath), c.exec) << c.name;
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
