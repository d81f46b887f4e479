// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry by the XDG rules, on folders of the test's own: what counts as on, what
// switching on and off leaves on disk, and that no write goes through a link someone else planted.
#include "settings/AutostartEntry.h"
#include "files/FileFailure.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The same file name is used in the user's folder and in both system folders, and that is what
// lets an entry in one folder override its namesake in the next.
constexpr const char* Name = "org.example.vekquote.popup.desktop";
// The expected bytes wherever switching on finds no user lines to keep. They come from the same
// function the program offers, so these tests check when that text is written, not its wording.
const std::string Fresh = vq::popupAutostartText("VEKQuoteDS");

// A user's entry of their own making: a comment, a translation, an Exec of theirs, and another group
// whose Hidden is not the entry's.
const std::string UsersOwn = "# mine\n[Desktop Entry]\nType=Application\nName=My popup\nName[de]=Mein\n"
                             "Exec=/opt/VEKQuoteDS --x\n\n[Desktop Action Other]\nHidden=true\n";
// One the user hid, with CR LF and blanks around "=".
const std::string UsersHidden = "[Desktop Entry]\r\nType=Application\r\nName=Mine\r\nHidden = true\r\n"
                                "Exec=VEKQuoteDS\r\n";
// Carries neither Hidden nor the GNOME key, so it reads as on, and it ends in a newline so that a
// test can append one more key to it.
const std::string System = "[Desktop Entry]\nType=Application\nName=Site popup\nExec=VEKQuoteDS\n";

class AutostartTest : public testing::Test {
  protected:
    // Must stay declared before the three paths, which are built from it as the members are
    // initialised in order.
    vqtest::TempHome home;
    // Not const, so that a test can point the next entry() at another folder. The environment test
    // expects this same path as the user's folder.
    std::string user = home.file("config/autostart");
    std::string system1 = home.file("xdg1/autostart");
    std::string system2 = home.file("xdg2/autostart");

    // Builds a new object on each call, so an isOn() after a setOn() has to find the new state on
    // disk and not in a member. The order of the list is the precedence: system1 is asked before
    // system2.
    vq::AutostartEntry entry() const { return vq::AutostartEntry({user, {system1, system2}}, Name, Fresh); }
    std::string userFile() const { return user + "/" + Name; }
    void put(const std::string& folder, const std::string& bytes) const {
        fs::create_directories(folder);
        vqtest::writeBytes(folder + "/" + Name, bytes);
    }
    // Gives nullopt when nothing at all has the entry's name, which differs from an empty file.
    // symlink_status looks at the link itself, so a link leading nowhere still counts as present.
    std::optional<std::string> userBytes() const {
        if (!fs::exists(fs::symlink_status(userFile())))
            return std::nullopt;
        return vqtest::readBytes(userFile());
    }
};

// One row of the table: what is on disk beforehand and what each direction must leave there. A
// nullopt means that the user has no file.
struct Start {
    const char* name;
    std::optional<std::string> user;
    bool system;
    bool on;                             // as read
    std::optional<std::string> afterOn;  // the user's file after switching on
    std::optional<std::string> afterOff; // and after switching off
};

// Switching on rewrites the user's lines and keeps the rest. In the hidden row the "Hidden = true"
// line goes, the GNOME key is added at the end of the group, and the line ends stay CR LF. In the
// row with both entries, switching off puts Hidden=true before the blank line that closes the
// [Desktop Entry] group, and the Hidden of the other group is left alone both times.
TEST_F(AutostartTest, ReadSwitchOnAndSwitchOffFromEveryStart) {
    const Start starts[] = {
        {"no entry", std::nullopt, false, false, Fresh, std::nullopt},
        {"user's entry", UsersOwn, false, true,
         "# mine\n[Desktop Entry]\nType=Application\nName=My popup\nName[de]=Mein\nExec=/opt/VEKQuoteDS --x\n"
         "X-GNOME-Autostart-enabled=true\n\n[Desktop Action Other]\nHidden=true\n",
         std::nullopt},
        {"user's entry, hidden", UsersHidden, false, false,
         "[Desktop Entry]\r\nType=Application\r\nName=Mine\r\nExec=VEKQuoteDS\r\n"
         "X-GNOME-Autostart-enabled=true\r\n",
         std::nullopt},
        // Removing the user's entry would bring the system one back: it is hidden instead.
        {"system entry", std::nullopt, true, true, Fresh, Fresh + "Hidden=true\n"},
        {"both", UsersOwn, true, true,
         "# mine\n[Desktop Entry]\nType=Application\nName=My popup\nName[de]=Mein\nExec=/opt/VEKQuoteDS --x\n"
         "X-GNOME-Autostart-enabled=true\n\n[Desktop Action Other]\nHidden=true\n",
         "# mine\n[Desktop Entry]\nType=Application\nName=My popup\nName[de]=Mein\nExec=/opt/VEKQuoteDS --x\n"
         "Hidden=true\n\n[Desktop Action Other]\nHidden=true\n"},
    };
    for (const Start& s : starts) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (on ? ", switched on" : ", switched off"));
            // Both directions must begin from the row's own state, so whatever the pass before
            // wrote is cleared. xdg2 needs no clearing because this test puts nothing there.
            fs::remove_all(home.file("config"));
            fs::remove_all(home.file("xdg1"));
            if (s.user)
                put(user, *s.user);
            if (s.system)
                put(system1, System);
            EXPECT_EQ(entry().isOn(), s.on);

            entry().setOn(on);
            EXPECT_EQ(entry().isOn(), on);
            EXPECT_EQ(userBytes(), on ? s.afterOn : s.afterOff);
            if (s.system) {
                EXPECT_EQ(vqtest::readBytes(system1 + "/" + Name), System);
            }
            // Twice is once.
            entry().setOn(on);
            // A second switch must add no second Hidden or GNOME line, and switching off again
            // must cope with a user file that is already gone.
            EXPECT_EQ(userBytes(), on ? s.afterOn : s.afterOff);
        }
    }
}

TEST_F(AutostartTest, TheFirstSystemFolderHidesTheLaterOnesAndGnomesSwitchCounts) {
    put(system1, System + "Hidden=true\n");
    put(system2, System);
    EXPECT_FALSE(entry().isOn()) << "the first system folder's entry is the one that counts";
    // With the first folder gone the search falls through to system2, whose entry is not hidden.
    fs::remove_all(home.file("xdg1"));
    EXPECT_TRUE(entry().isOn());

    // system2 still holds an entry that is on, so a false result here shows that the user's file
    // outranks it.
    put(user, System + "X-GNOME-Autostart-enabled=false\n");
    EXPECT_FALSE(entry().isOn()) << "switched off in GNOME's settings";
    entry().setOn(true);
    // The value false is replaced where it stands. A second line with the same key would make this
    // comparison fail.
    EXPECT_EQ(userBytes(), System + "X-GNOME-Autostart-enabled=true\n");
}

TEST_F(AutostartTest, AnEntryLackingWhatStartsAProgramGetsItWhenSwitchedOn) {
    put(user, "[Desktop Entry]\nHidden=true\n");
    entry().setOn(true);
    // The order is part of the expectation: Hidden is dropped, the GNOME key comes first, and then
    // the missing Type, Name and Exec follow.
    EXPECT_EQ(userBytes(), "[Desktop Entry]\nX-GNOME-Autostart-enabled=true\nType=Application\n"
                           "Name=VEK Quote Popup\nExec=VEKQuoteDS\n");
}

TEST_F(AutostartTest, TheFoldersComeFromTheEnvironmentByTheXdgRules) {
    // Of the four parts between the colons, the relative one and the empty one are dropped. The
    // two absolute ones keep their order and each gets "/autostart" added.
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(home.file("a") + ":relative::" + home.file("b")));
    vq::AutostartFolders folders = vq::AutostartFolders::fromEnvironment();
    EXPECT_EQ(folders.user, home.file("config/autostart"));
    EXPECT_EQ(folders.system, (std::vector<std::string>{home.file("a/autostart"), home.file("b/autostart")}));

    qputenv("XDG_CONFIG_DIRS", "");
    // A relative XDG_CONFIG_HOME is ignored, so the user's folder falls back to .config under
    // HOME.
    qputenv("XDG_CONFIG_HOME", "relative");
    // HOME belongs to the whole process, so it is changed just for the one call and put back
    // before the results are compared.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    folders = vq::AutostartFolders::fromEnvironment();
    qputenv("HOME", oldHome);
    EXPECT_EQ(folders.user, "/home/someone/.config/autostart");
    EXPECT_EQ(folders.system, (std::vector<std::string>{"/etc/xdg/autostart"}));
}

TEST_F(AutostartTest, SwitchingOnMakesTheMissingFolders) {
    // Neither this folder nor its parents exist yet. entry() reads the member when called, so the
    // assignment takes effect at once.
    user = home.file("fresh/config/autostart");
    entry().setOn(true);
    EXPECT_EQ(userBytes(), Fresh);
    EXPECT_TRUE(entry().isOn());
}

// The user's own link (to the entry installed for everybody, say) is replaced or removed, and what
// it leads to stays as it was.
TEST_F(AutostartTest, ALinkOfTheUsersOwnIsNeverWrittenThrough) {
    const std::string shared = home.file("shared.desktop");
    vqtest::writeBytes(shared, System);
    fs::create_directories(user);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        // Removes the link or file itself and not what a link leads to. On the second pass the
        // name is taken by the regular file the first pass left, and create_symlink fails on a
        // name in use.
        fs::remove(userFile());
        fs::create_symlink(shared, userFile());
        EXPECT_TRUE(entry().isOn());
        // Without a system entry, switching off would just delete the link. With one, the user's
        // entry has to stay and hide it, so the linked file's lines are copied into a regular file
        // with Hidden=true added.
        if (!on)
            put(system1, System);
        entry().setOn(on);
        EXPECT_EQ(vqtest::readBytes(shared), System);
        EXPECT_FALSE(fs::is_symlink(userFile()));
        EXPECT_EQ(userBytes(), on ? System + "X-GNOME-Autostart-enabled=true\n" : System + "Hidden=true\n");
    }
    fs::remove(userFile());
    fs::remove_all(home.file("xdg1"));
    fs::create_symlink(shared, userFile());
    // No system entry is left to hide, so the link is removed and no file takes its place.
    entry().setOn(false);
    EXPECT_FALSE(fs::exists(fs::symlink_status(userFile())));
    EXPECT_EQ(vqtest::readBytes(shared), System);
}

// Only root can give a link or a file to another user.
TEST_F(AutostartTest, WhatAnotherUserPlantedIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    constexpr uid_t Other = 4321;
    const std::string elsewhere = home.file("elsewhere");
    fs::create_directories(elsewhere);
    vqtest::writeBytes(elsewhere + "/" + Name, System);

    // The folder, then the entry, a link of another user's; then the entry another user's file.
    struct Planted {
        const char* name;
        std::string link;
        // Where the link leads. The case without a target plants a regular file instead of a link.
        std::string target;
    };
    fs::create_directories(home.file("config"));
    for (const Planted& p :
         {Planted{"folder", user, elsewhere}, Planted{"entry", userFile(), elsewhere + "/" + Name},
          Planted{"file", userFile(), ""}}) {
        SCOPED_TRACE(p.name);
        // remove_all does not follow links, so when user is itself the link to elsewhere, that
        // folder and its entry survive for the next case.
        fs::remove_all(user);
        if (p.target.empty()) {
            put(user, UsersOwn);
            ASSERT_EQ(::lchown(userFile().c_str(), Other, Other), 0);
        } else {
            fs::create_directories(fs::path(p.link).parent_path());
            fs::create_symlink(p.target, p.link);
            // lchown changes the owner of the link itself, where chown would follow it and change
            // the target.
            ASSERT_EQ(::lchown(p.link.c_str(), Other, Other), 0);
        }
        // Reading has to fail for the two planted links. For the plain file only the refusal to
        // write is checked.
        if (!p.target.empty()) {
            EXPECT_THROW(entry().isOn(), vq::FileFailure);
        }
        for (const bool on : {true, false}) {
            // Caught by hand because the message matters too: it names the user's entry even when
            // the folder above it is the planted link.
            try {
                entry().setOn(on);
                ADD_FAILURE() << "written";
            } catch (const vq::FileFailure& failure) {
                EXPECT_EQ(failure.message(), "Unable to write to " + userFile());
            }
        }
        EXPECT_EQ(vqtest::readBytes(elsewhere + "/" + Name), System);
        if (p.target.empty()) {
            EXPECT_EQ(vqtest::readBytes(userFile()), UsersOwn);
        }
    }
}

// The user's own link, to a file reached through another user's link: that file's lines, its command
// above all, never become the user's entry, which starts afresh instead.
TEST_F(AutostartTest, ALinkOfTheUsersOwnLendsNoLinesOfAFileBehindAnotherUsersLink) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    constexpr uid_t Other = 4321;
    const std::string planted = "[Desktop Entry]\nType=Application\nName=Planted\nExec=/tmp/planted --now\n";
    fs::create_directories(home.file("elsewhere"));
    vqtest::writeBytes(home.file("elsewhere/") + Name, planted);
    const std::string shared = home.file("shared");
    fs::create_symlink(home.file("elsewhere"), shared);
    // The path now runs from the user's link through the other user's link to the file. Just the
    // middle step changes owner, so looking at the first link or at the final file alone would not
    // reveal it.
    ASSERT_EQ(::lchown(shared.c_str(), Other, Other), 0);
    fs::create_directories(user);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        fs::remove(userFile());
        fs::create_symlink(shared + "/" + Name, userFile());
        // Gives switching off something to hide, so that a user file is written and its lines can
        // be compared. Without it the link would merely be removed.
        if (!on)
            put(system1, System);
        entry().setOn(on);
        EXPECT_FALSE(fs::is_symlink(userFile()));
        // Compare the test of the user's own link to a plain file, where the target's lines are
        // kept. Here none of them may appear, so both results are built on the fresh text.
        EXPECT_EQ(userBytes(), on ? Fresh : Fresh + "Hidden=true\n");
        EXPECT_EQ(vqtest::readBytes(home.file("elsewhere/") + Name), planted);
    }
}

} // namespace
