// SPDX-License-Identifier: GPL-3.0-or-later
// Files in folders that others may write: which links are followed on the way to a file the suite
// rewrites, and what a replacement keeps of the file it replaces.

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vq::FileLocation;

// A user the test process is not: links of the test's own then count as another user's.
constexpr uid_t Stranger = 60002;

struct Sight {
    ino_t inode;
    mode_t mode;
};

Sight look(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return {st.st_ino, st.st_mode};
}

std::string attribute(const std::string& path, const char* name) {
    char value[256];
    const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
}

std::size_t entriesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string failureOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const vq::FileFailure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

TEST(LinkRule, FollowsOnlyTheUsersOwnLinksAndRoots) {
    EXPECT_TRUE(vq::linkIsTrusted(1000, 1000));
    EXPECT_TRUE(vq::linkIsTrusted(0, 1000));
    EXPECT_FALSE(vq::linkIsTrusted(1001, 1000));
    EXPECT_TRUE(vq::linkIsTrusted(0, 0));
    EXPECT_FALSE(vq::linkIsTrusted(1000, 0)) << "root follows no user's link either";
}

// The walk, with the test's own links standing for another user's: each place a link can stand on
// the way is refused, named in the reason, while the same links are followed for their owner.
TEST(FileLocationWalk, RefusesAnotherUsersLinkWhereverItStands) {
    vqtest::TempHome home;
    fs::create_directories(home.file("real/inner"));
    vqtest::writeBytes(home.file("real/inner/FavQuote.txt"), "mine");
    fs::create_directory_symlink(home.file("real"), home.file("shared"));
    fs::create_symlink("inner/FavQuote.txt", home.file("real/linked.txt"));

    struct Case {
        std::string path, refusedLink;
    };
    const Case cases[] = {
        {home.file("real/linked.txt"), home.file("real/linked.txt")},
        {home.file("shared/inner/FavQuote.txt"), home.file("shared")},
        {home.file("shared/linked.txt"), home.file("shared")},
    };
    const uid_t me = ::geteuid();
    for (const Case& c : cases) {
        if (me == 0) { // root's own links are trusted for everyone, so give them away
            ASSERT_EQ(::lchown(c.refusedLink.c_str(), Stranger, Stranger), 0);
        }
        const uid_t asUser = me == 0 ? 1000 : Stranger;
        EXPECT_EQ(failureOf([&] {
                      FileLocation(c.path, "Unable to write to " + c.path,
                                   FileLocation::LastPart::FollowTrustedLink, asUser);
                  }),
                  "Unable to write to " + c.path + "\n" + c.refusedLink + " is a link owned by another user");
        const uid_t owner = me == 0 ? Stranger : me;
        const FileLocation followed(c.path, "", FileLocation::LastPart::FollowTrustedLink, owner);
        EXPECT_EQ(followed.name(), "FavQuote.txt") << c.path;
        if (me == 0) {
            ASSERT_EQ(::lchown(c.refusedLink.c_str(), 0, 0), 0);
        }
    }
    // A copy's own name is never followed, whoever owns the link.
    const FileLocation copy(home.file("real/linked.txt"), "", FileLocation::LastPart::NoLink);
    EXPECT_EQ(copy.name(), "linked.txt");
}

// A user's own link (a settings file kept in a dotfiles folder) stays a link; its target gets the
// new bytes and keeps its mode.
TEST(FileReplacementKeeps, TheUsersOwnLinkAndItsTargetsMode) {
    vqtest::TempHome home;
    fs::create_directory(home.file("dotfiles"));
    vqtest::writeBytes(home.file("dotfiles/vekquote.ini"), "old");
    ::chmod(home.file("dotfiles/vekquote.ini").c_str(), 0640);
    fs::create_symlink(home.file("dotfiles/vekquote.ini"), home.file("vekquote.ini"));

    vq::writeFileAtomically(home.file("vekquote.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(home.file("vekquote.ini")));
    EXPECT_EQ(vqtest::readBytes(home.file("dotfiles/vekquote.ini")), "new");
    EXPECT_EQ(look(home.file("dotfiles/vekquote.ini")).mode & 07777, 0640u);
    EXPECT_EQ(entriesIn(home.file("dotfiles")), 1u) << "nothing left beside the target";
}

// Extended attributes and ACLs survive a replacement, and a file with a second name is written
// in place, so both names see the new bytes and no copy of the old ones is left behind.
TEST(FileReplacementKeeps, AttributesAclsAndHardLinks) {
    vqtest::TempHome home;
    const std::string file = home.file("FavQuote.txt");
    vqtest::writeBytes(file, "old bytes");
    ::chmod(file.c_str(), 0660);
    ASSERT_EQ(::setxattr(file.c_str(), "user.note", "kept", 4, 0), 0)
        << "the file system takes no attributes";
    ASSERT_EQ(std::system(("setfacl -m u:" + std::to_string(Stranger) + ":rw '" + file + "'").c_str()), 0)
        << "setfacl (package acl) is needed";
    const std::string aclBefore = attribute(file, "system.posix_acl_access");

    vq::writeFileAtomically(file, "new bytes");
    EXPECT_EQ(vqtest::readBytes(file), "new bytes");
    EXPECT_EQ(attribute(file, "user.note"), "kept");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), aclBefore);
    EXPECT_EQ(look(file).mode & 07777, 0660u);

    const std::string second = home.file("also-here.txt");
    ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
    const ino_t inode = look(file).inode;
    vq::writeFileAtomically(file, "third, longer bytes");
    vq::writeFileAtomically(file, "4th");
    EXPECT_EQ(look(file).inode, inode) << "written in place";
    EXPECT_EQ(vqtest::readBytes(second), "4th");
    EXPECT_EQ(attribute(file, "user.note"), "kept");
    EXPECT_EQ(entriesIn(home.path()), 2u) << "no copy of the old bytes is left once the new ones are on disk";
}

// A copy (a backup) takes the place of nothing but a regular file of the user's own, is never
// written through a link, and gets the permissions it is given.
TEST(FileReplacementCopy, IsANewFileWithTheGivenPermissions) {
    vqtest::TempHome home;
    const std::string victim = home.file("victim.txt");
    vqtest::writeBytes(victim, "the user's own file");
    fs::create_symlink(victim, home.file("own-link.bak"));
    fs::create_directory(home.file("folder.bak"));
    vqtest::writeBytes(home.file("old.bak"), "old copy");

    const auto copyTo = [&](const std::string& name) {
        const FileLocation at(home.file(name), "Cannot create file " + home.file(name),
                              FileLocation::LastPart::NoLink);
        vq::FileReplacement copy(at, vq::FileReplacement::Replaces::OnlyOwnCopy, 0600);
        copy.write("copied");
        if (!copy.commit())
            at.fail(copy.reason());
    };
    EXPECT_EQ(failureOf([&] { copyTo("own-link.bak"); }),
              "Cannot create file " + home.file("own-link.bak") + "\n" + home.file("own-link.bak") +
                  " is a link, and a copy is never written through a link");
    EXPECT_EQ(vqtest::readBytes(victim), "the user's own file");
    EXPECT_EQ(failureOf([&] { copyTo("folder.bak"); }),
              "Cannot create file " + home.file("folder.bak") + "\nIs a folder, not a file");

    ::umask(0);
    copyTo("new.bak");
    copyTo("old.bak");
    ::umask(022);
    for (const char* name : {"new.bak", "old.bak"}) {
        EXPECT_EQ(vqtest::readBytes(home.file(name)), "copied");
        EXPECT_EQ(look(home.file(name)).mode & 07777, 0600u) << name;
    }
}

// Root's view of a link planted by another user: refused for every write of the suite's own, and
// the file it points at is never touched.
TEST(PlantedLink, IsNeverWrittenThrough) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link owned by another user can only be made by root";
    vqtest::TempHome home;
    const std::string victim = home.file("bashrc");
    vqtest::writeBytes(victim, "the user's shell settings");
    const std::string planted = home.file("FavQuote.txt");
    fs::create_symlink(victim, planted);
    ASSERT_EQ(::lchown(planted.c_str(), Stranger, Stranger), 0);

    EXPECT_EQ(failureOf([&] { vq::writeFileAtomically(planted, "id > /tmp/pwned"); }),
              "Cannot create file " + planted + "\n" + planted + " is a link owned by another user");
    EXPECT_EQ(vqtest::readBytes(victim), "the user's shell settings");
    EXPECT_TRUE(fs::is_symlink(planted));
}

} // namespace
