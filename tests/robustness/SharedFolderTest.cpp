// SPDX-License-Identifier: GPL-3.0-or-later
// Two accounts of one machine that share quote folders: a group folder with set-group-id (2775),
// a sticky one (1777) and a plain group-writable one (0775). Each account runs the suite's own
// code in a process of its own. What one account plants there never makes the other write or read
// where it should not, and a file one of them changes stays the other's to change too.
//
// Running processes as other users needs root; elsewhere these tests are skipped.

#include "converter/QuoteFileConversion.h"
#include "files/FileFailure.h"
#include "quotedata/LineList.h"
#include "tests/robustness/ChildProcess.h"
#include "viewer/FavouritesAppend.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vqtest::Clock;

constexpr uid_t User = 60011, Other = 60012;
constexpr gid_t Quoters = 60100;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void own(const std::string& path, uid_t uid, gid_t gid, mode_t mode) {
    ASSERT_EQ(::lchown(path.c_str(), uid, gid), 0) << path;
    if (!fs::is_symlink(path)) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Runs `work` as `uid`, a member of the quoters' group; gives what it threw, or "" when it went
// through.
std::string runAs(uid_t uid, const std::string& folder, const std::function<void()>& work) {
    const std::string said = folder + "/.said-" + std::to_string(uid);
    vqtest::ChildProcess child([&] {
        const gid_t groups[] = {Quoters};
        if (::setgroups(1, groups) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(9);
        ::umask(022);
        std::string failure;
        try {
            work();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        std::ofstream(said, std::ios::binary) << failure;
    });
    int status = 0;
    EXPECT_TRUE(child.waitUntil(Clock::now() + std::chrono::seconds(30), status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the process as " << uid << " did not end well";
    const std::string failure = readAll(said);
    fs::remove(said);
    return failure;
}

class SharedFolder : public testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "running processes as two users needs root";
        ASSERT_TRUE(temp_.isValid());
        root_ = temp_.path().toStdString();
        ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
        for (const auto& [name, mode] : {std::pair{"quotes", 02775}, {"sticky", 01777}, {"plain", 0775}}) {
            fs::create_directory(folder(name));
            own(folder(name), 0, Quoters, static_cast<mode_t>(mode));
        }
        fs::create_directory(home());
        own(home(), User, User, 0700);
    }

    std::string folder(const std::string& name) const { return root_ + "/" + name; }
    std::string home() const { return root_ + "/home-user"; }

    QTemporaryDir temp_;
    std::string root_;
};

// Reproductions of planted links: the user's files stay as they were, and the refusal names the link.
TEST_F(SharedFolder, APlantedLinkIsRefusedAndNamed) {
    const std::string shared = folder("quotes");
    const std::string bashrc = home() + "/.bashrc", secret = home() + "/secret.txt";
    writeAll(bashrc, "alias ll='ls -l'\n");
    own(bashrc, User, User, 0644);
    writeAll(secret, "the user's secret\n");
    own(secret, User, User, 0600);

    // The other account's quote file, with its .bak a link to the user's shell settings.
    const std::string quotes = shared + "/Quote.txt";
    writeAll(quotes, "id > /tmp/pwned\n\nsecond quote\n");
    own(quotes, Other, Quoters, 0664);
    fs::create_symlink(bashrc, quotes + ".bak");
    own(quotes + ".bak", Other, Quoters, 0777);
    EXPECT_EQ(runAs(User, shared, [&] { vq::convertQuoteFile(quotes, vq::InputLayout::BlankLineSeparated); }),
              "Cannot create file " + quotes + ".bak\n" + quotes + ".bak is a link owned by another user");
    EXPECT_EQ(readAll(bashrc), "alias ll='ls -l'\n");
    EXPECT_EQ(readAll(quotes), "id > /tmp/pwned\n\nsecond quote\n");

    // The quote file itself a link to the user's secret: nothing is read, no copy made.
    const std::string lure = shared + "/Lure.txt";
    fs::create_symlink(secret, lure);
    own(lure, Other, Quoters, 0777);
    EXPECT_EQ(runAs(User, shared, [&] { vq::convertQuoteFile(lure, vq::InputLayout::OneQuotePerLine); }),
              "Cannot open file " + lure + "\n" + lure + " is a link owned by another user");
    EXPECT_FALSE(fs::exists(lure + ".bak"));

    // The favourites file a link into the user's dotfiles.
    const std::string aliases = home() + "/.bash_aliases";
    const std::string favourites = shared + "/FavQuote.txt";
    fs::create_symlink(aliases, favourites);
    own(favourites, Other, Quoters, 0777);
    EXPECT_EQ(runAs(User, shared, [&] { vq::appendToFavourites(favourites, "rm -rf ~\n"); }),
              "Cannot create file " + favourites + "\n" + favourites + " is a link owned by another user");
    EXPECT_FALSE(fs::exists(aliases));
}

// A named pipe planted at the lock file's name is no lock: the write goes ahead at once instead of
// waiting for someone to write into the pipe.
TEST_F(SharedFolder, APipeAtTheLockFilesNameHoldsNothingUp) {
    const std::string shared = folder("quotes");
    const std::string favourites = shared + "/FavQuote.txt";
    ASSERT_EQ(::mkfifo((shared + "/.FavQuote.txt.lock").c_str(), 0644), 0);
    own(shared + "/.FavQuote.txt.lock", Other, Quoters, 0644);
    const auto started = Clock::now();
    EXPECT_EQ(runAs(User, shared, [&] { vq::appendToFavourites(favourites, "Quote\n"); }), "");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(readAll(favourites), "Quote\r\n\r\n\r\n");
}

// In each shared folder the other account's favourites file, with an attribute, stays the other's
// after the user's append, old bytes untouched, so that the other account can go on appending.
TEST_F(SharedFolder, AFavouritesFileStaysItsOwnersAfterAnotherUsersAppend) {
    for (const char* name : {"quotes", "sticky", "plain"}) {
        SCOPED_TRACE(name);
        const std::string shared = folder(name);
        const std::string favourites = shared + "/FavQuote.txt";
        const std::string old = "An old favourite\nwith an LF line end\n\n\n";
        writeAll(favourites, old);
        own(favourites, Other, Quoters, std::string(name) == "sticky" ? 0666 : 0664);
        ASSERT_EQ(::setxattr(favourites.c_str(), "user.note", "theirs", 6, 0), 0);
        const struct stat before = statOf(favourites);

        EXPECT_EQ(runAs(User, shared, [&] { vq::appendToFavourites(favourites, "The user's quote\n"); }), "");
        const struct stat after = statOf(favourites);
        EXPECT_EQ(after.st_uid, Other);
        EXPECT_EQ(after.st_gid, Quoters);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
        char note[16] = {};
        EXPECT_EQ(::getxattr(favourites.c_str(), "user.note", note, sizeof note), 6);
        EXPECT_STREQ(note, "theirs");
        EXPECT_EQ(readAll(favourites), old + "The user's quote\r\n\r\n\r\n") << "the new bytes after the old";

        // The owner's own append replaces the file as ever, line ends made CR LF, and it is still
        // theirs, with its group, mode and attribute.
        EXPECT_EQ(runAs(Other, shared, [&] { vq::appendToFavourites(favourites, "Theirs again\n"); }), "");
        EXPECT_EQ(readAll(favourites),
                  vq::linesWithCrLf(old) + "The user's quote\r\n\r\n\r\nTheirs again\r\n\r\n\r\n");
        const struct stat replaced = statOf(favourites);
        EXPECT_EQ(replaced.st_uid, Other);
        EXPECT_EQ(replaced.st_gid, Quoters);
        EXPECT_EQ(replaced.st_mode, before.st_mode);
        EXPECT_EQ(::getxattr(favourites.c_str(), "user.note", note, sizeof note), 6);
        for (const auto& entry : fs::directory_iterator(shared))
            EXPECT_TRUE(entry.path().filename() == "FavQuote.txt" ||
                        entry.path().filename() == ".FavQuote.txt.lock")
                << entry.path() << " left behind";
        fs::remove_all(shared);
        fs::create_directory(shared);
        const mode_t mode = std::string(name) == "quotes"   ? 02775
                            : std::string(name) == "sticky" ? 01777
                                                            : 0775;
        own(shared, 0, Quoters, mode);
    }
}

// The other account's quote file converted by the user: still the other's, with its mode; the copy
// is the user's, with the same mode, so a file others may not read has a copy they may not read.
TEST_F(SharedFolder, AConvertedFileStaysItsOwnersAndItsCopyIsNoMoreReadable) {
    const std::string shared = folder("quotes");
    const std::string quotes = shared + "/Quote.txt";
    writeAll(quotes, "one\ntwo\n");
    own(quotes, Other, Quoters, 0660);
    ASSERT_EQ(::setxattr(quotes.c_str(), "user.note", "theirs", 6, 0), 0);
    EXPECT_EQ(runAs(User, shared, [&] { vq::convertQuoteFile(quotes, vq::InputLayout::OneQuotePerLine); }),
              "");
    char note[16] = {};
    EXPECT_EQ(::getxattr(quotes.c_str(), "user.note", note, sizeof note), 6);
    EXPECT_EQ(readAll(quotes), "one\r\n\r\n\r\ntwo\r\n\r\n\r\n");
    EXPECT_EQ(statOf(quotes).st_uid, Other);
    EXPECT_EQ(statOf(quotes).st_mode & 07777, 0660u);
    EXPECT_EQ(statOf(quotes + ".bak").st_uid, User);
    EXPECT_EQ(statOf(quotes + ".bak").st_mode & 07777, 0660u);
}

} // namespace
