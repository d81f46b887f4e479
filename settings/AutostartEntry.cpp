// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AutostartEntry.h"

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "files/FileRead.h"
#include "files/RegularFile.h"
#include "settings/DesktopEntryText.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

namespace {

constexpr const char* Hidden = "Hidden";
constexpr const char* GnomeEnabled = "X-GNOME-Autostart-enabled";

std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

bool runsAtLogin(const std::string& bytes) {
    const DesktopEntryText entry(bytes);
    return entry.hasMainGroup() && !entry.isTrue(Hidden) && !entry.isFalse(GnomeEnabled);
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The user's entry as it stands at the end of its walk: nothing, a regular file, or a link. A link
// is followed only where it is the user's own.
struct UserEntry {
    std::optional<struct stat> found;
    bool isLink() const { return found && S_ISLNK(found->st_mode); }
};

UserEntry lookAt(const FileLocation& location) {
    UserEntry entry;
    struct stat st {};
    if (::fstatat(location.folder(), location.name().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        entry.found = st;
    else if (errno != ENOENT)
        location.fail(systemReason(errno));
    return entry;
}

// The folder made where it is missing, itself no link of another user's: it is walked as a file
// would be, and made in the folder the walk ends in.
void makeUserFolder(const std::string& folder, const std::string& failureMessage) {
    const auto parent = std::filesystem::path(folder).parent_path();
    std::error_code ignored; // a parent that cannot be made fails the walk below, with its reason
    std::filesystem::create_directories(parent, ignored);
    const FileLocation location(folder, failureMessage);
    if (::mkdirat(location.folder(), location.name().c_str(), 0700) != 0 && errno != EEXIST)
        location.fail(systemReason(errno));
}

// The text that the user's own link at `path` leads to, walked as any file of the suite is: where a
// link of another user's lies on the way, or nothing readable at its end, there is none, and the
// entry starts afresh rather than take another user's lines (an Exec= among them) as the user's.
std::optional<std::string> linkedText(const std::string& path) {
    try {
        const FileLocation target(path, "Cannot open file " + path);
        RegularFile file(target.folder(), target.name(), path);
        if (file.isOpen())
            return detail::readOpenedFile<std::string>(file);
    } catch (const FileFailure&) {
    }
    return std::nullopt;
}

} // namespace

AutostartFolders AutostartFolders::fromEnvironment() {
    AutostartFolders folders;
    std::string configHome = absoluteVariable("XDG_CONFIG_HOME");
    if (configHome.empty()) {
        const char* home = std::getenv("HOME");
        configHome = std::string(home ? home : "") + "/.config";
    }
    folders.user = configHome + "/autostart";
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    const std::string list = dirs && dirs[0] ? dirs : "/etc/xdg";
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto colon = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, colon - start);
        // As the XDG rules say, a relative folder is no folder of theirs.
        if (!folder.empty() && folder.front() == '/')
            folders.system.push_back(folder + "/autostart");
        start = colon + 1;
    }
    return folders;
}

AutostartEntry::AutostartEntry(AutostartFolders folders, std::string fileName, std::string freshEntry)
    : folders_(std::move(folders)), fileName_(std::move(fileName)), freshEntry_(std::move(freshEntry)) {}

std::string AutostartEntry::userPath() const {
    return folders_.user + "/" + fileName_;
}

bool AutostartEntry::systemEntryExists() const {
    for (const std::string& folder : folders_.system)
        if (exists(folder + "/" + fileName_))
            return true;
    return false;
}

bool AutostartEntry::isOn() const {
    const std::string path = userPath();
    // A link to nothing is no entry to the desktop either.
    if (exists(path)) {
        const FileLocation location(path, "Cannot open file " + path);
        RegularFile file(location.folder(), location.name(), path);
        return runsAtLogin(detail::readOpenedFile<std::string>(file));
    }
    for (const std::string& folder : folders_.system) {
        const std::string systemPath = folder + "/" + fileName_;
        if (!exists(systemPath))
            continue;
        // One the session cannot read either starts nothing, and hides those after it all the same.
        RegularFile file(systemPath);
        if (!file.isOpen())
            return false;
        try {
            return runsAtLogin(detail::readOpenedFile<std::string>(file));
        } catch (const FileFailure&) {
            return false;
        }
    }
    return false;
}

void AutostartEntry::setOn(bool on) const {
    const std::string path = userPath();
    const std::string failure = "Unable to write to " + path;
    makeUserFolder(folders_.user, failure);
    // The entry's own name is not followed: a link there is replaced or removed, never written
    // through, as it may lead to the installed entry that every user shares.
    const FileLocation location(path, failure, FileLocation::LastPart::NoLink);
    const UserEntry entry = lookAt(location);
    std::optional<std::string> bytes;
    if (entry.found) {
        if (entry.found->st_uid != ::geteuid())
            location.fail(entry.isLink() ? linkOfAnotherUserReason(path)
                                         : withArgument(BelongsToAnotherUser, path));
        if (!entry.isLink() && !S_ISREG(entry.found->st_mode))
            location.fail(notAFileReason(entry.found->st_mode));
        if (entry.isLink()) {
            bytes = linkedText(path);
        } else {
            RegularFile file(location.folder(), location.name(), path);
            if (!file.isOpen())
                location.fail(file.reason());
            bytes = detail::readOpenedFile<std::string>(file);
        }
    }

    const bool hide = !on && systemEntryExists();
    if (!on && !hide) {
        if (entry.found && ::unlinkat(location.folder(), location.name().c_str(), 0) != 0)
            location.fail(systemReason(errno));
        if (location.readableFolder() >= 0)
            ::fsync(location.readableFolder());
        return;
    }
    DesktopEntryText text(bytes ? *bytes : freshEntry_);
    if (on) {
        // Switching on is the user's own choice, over a Hidden=true the user once set too.
        text.remove(Hidden);
        text.set(GnomeEnabled, "true");
        // What an entry needs to start anything, where the user's lacks it.
        const DesktopEntryText fresh(freshEntry_);
        for (const char* key : {"Type", "Name", "Exec"})
            if (!text.value(key))
                text.set(key, fresh.value(key).value_or(""));
    } else {
        text.set(Hidden, "true");
    }
    // The link goes first, as a replacement never takes the place of one; rename(2) would, but the
    // moment without an entry is harmless where a write through the link is not.
    if (entry.isLink() && ::unlinkat(location.folder(), location.name().c_str(), 0) != 0)
        location.fail(systemReason(errno));
    replaceFile(location, text.bytes());
}

std::string popupAutostartText(const std::string& exec) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=VEK Quote Popup\n"
           "Exec=" +
           exec +
           "\n"
           "Icon=org.example.vekquote.popup\n"
           "Terminal=false\n"
           "StartupNotify=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

AutostartEntry popupAutostartEntry(const std::string& exec) {
    return AutostartEntry(AutostartFolders::fromEnvironment(), PopupAutostartFileName,
                          popupAutostartText(exec));
}

} // namespace vq
