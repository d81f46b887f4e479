// SPDX-License-Identifier: GPL-3.0-or-later
// The check every quote file passes: anything but a readable regular file is refused at once, with
// the reason the user is told, and a file is read only as far as it reached when it was opened.

#include "files/RegularFile.h"
#include "files/FileFailure.h"
#include "files/FileRead.h"
#include "quotedata/LineList.h"
#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

TEST(RegularFile, RefusesEveryPathThatIsNoRegularFileAtOnceWithItsReason) {
    vqtest::TempHome home;
    auto paths = vqtest::strangePaths(home.path());
    paths.push_back({"empty_name", "", std::strerror(ENOENT)});
    paths.push_back({"inside_a_file", home.file("file.txt") + "/x", std::strerror(ENOTDIR)});
    vqtest::writeBytes(home.file("file.txt"), "a");
    // A wait on the named pipe ends the test here.
    const vqtest::Watchdog watchdog(20);
    for (const auto& strange : paths) {
        SCOPED_TRACE(strange.kind);
        const vq::RegularFile file(strange.path);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.reason(), strange.reason);
        EXPECT_EQ(vq::quoteFileProblem(strange.path), strange.reason);
        try {
            vq::readFileBytes(strange.path);
            ADD_FAILURE() << "read";
        } catch (const vq::FileFailure& e) {
            EXPECT_EQ(e.message(), "Cannot open file " + strange.path);
            EXPECT_EQ(e.reason(), strange.reason);
            EXPECT_EQ(std::string(e.what()), e.message() + "\n" + e.reason());
        }
    }
}

TEST(RegularFile, RefusesAFileTheUserMayNotRead) {
    vqtest::TempHome home;
    const std::string path = home.file("secret.txt");
    vqtest::writeBytes(path, "hidden");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    const vqtest::ReadsAsOrdinaryUser ordinary;
    const vq::RegularFile file(path);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.problem(), vq::FileProblem::NoPermission);
    EXPECT_EQ(file.reason(), std::strerror(EACCES));
}

TEST(RegularFile, OpensAReadableFileAndTellsItsSize) {
    vqtest::TempHome home;
    const std::string path = home.file("quotes.txt");
    vqtest::writeBytes(path, "Fish swim.\r\n");
    const vq::RegularFile file(path);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.problem(), vq::FileProblem::None);
    EXPECT_EQ(file.reason(), "");
    EXPECT_EQ(file.size(), 12u);
    EXPECT_EQ(vq::quoteFileProblem(path), "");
}

// Another program writing to the file while it is read: the reader takes what was there when it
// opened the file, and never reads on after it, however much is added.
TEST(RegularFile, IsReadOnlyAsFarAsItReachedWhenOpened) {
    vqtest::TempHome home;
    const std::string path = home.file("growing.txt");
    vqtest::writeBytes(path, "first\r\n");
    {
        vq::RegularFile file(path);
        std::ofstream(path, std::ios::app | std::ios::binary) << std::string(100000, 'x');
        EXPECT_EQ(vq::detail::readOpenedFile<std::string>(file), "first\r\n");
    }
    {
        vqtest::writeBytes(path, "long enough to be cut\r\n");
        vq::RegularFile file(path);
        ASSERT_EQ(::truncate(path.c_str(), 4), 0);
        EXPECT_EQ(vq::detail::readOpenedFile<std::string>(file), "long") << "what is left, no failure";
    }
}

} // namespace
