// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AtomicFile.h"

#include "files/FileAttributes.h"
#include "files/FileFailure.h"
#include "files/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vq {

namespace {

// A name beside the file that no other user can have put there first: the file is made with
// O_EXCL, and a name already taken is passed over. The dot keeps it out of a folder of quotes.
int makeTemporary(int folder, const std::string& beside, mode_t mode, std::string& name) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = "." + beside + ".";
        for (int i = 0; i < 8; ++i)
            name += letters[pick(seed)];
        const int fd =
            ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Copies the open file `from`, from its start, over the open file `to` from its start, and cuts
// `to` to that length; gives 0 or the errno of what failed.
int copyOver(int from, int to) {
    std::string piece(std::size_t{1} << 20, '\0');
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(from, piece.data(), piece.size(), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        for (std::size_t done = 0; done < static_cast<std::size_t>(n);) {
            const ssize_t w = ::pwrite(to, piece.data() + done, static_cast<std::size_t>(n) - done, at);
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += static_cast<std::size_t>(w);
            at += w;
        }
    }
    return ::ftruncate(to, at) == 0 ? 0 : errno;
}

void flushFolder(const FileLocation& target) {
    // A folder that may be entered but not read cannot be flushed by us; its rename stands all the
    // same, as it did before folders were flushed at all.
    if (target.readableFolder() >= 0)
        ::fsync(target.readableFolder());
}

} // namespace

int writeAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write (the disk filled up in the middle) says why only at the next try.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

FileReplacement::FileReplacement(const FileLocation& target, Replaces replaces, mode_t newFileMode)
    : target_(target), replaces_(replaces), newFileMode_(newFileMode) {
    // A copy that could not take its place is refused before anything is written.
    struct stat existing {};
    if (replaces_ == Replaces::OnlyOwnCopy &&
        ::fstatat(target_.folder(), target_.name().c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
        !mayTakeThePlaceOf(existing))
        return;
    // Nobody else can read the new bytes before they have the old file's permissions.
    temporary_ = makeTemporary(target_.folder(), target_.name(), 0600, temporaryName_);
    if (temporary_ < 0)
        fail(systemReason(errno));
    else
        ok_ = true;
}

FileReplacement::~FileReplacement() {
    if (temporary_ >= 0) {
        ::close(temporary_);
        removeTemporary();
    }
}

void FileReplacement::fail(std::string reason) {
    ok_ = false;
    reason_ = std::move(reason);
}

void FileReplacement::removeTemporary() {
    if (!temporaryName_.empty())
        ::unlinkat(target_.folder(), temporaryName_.c_str(), 0);
    temporaryName_.clear();
}

void FileReplacement::write(std::string_view bytes) {
    if (!ok_ || bytes.empty())
        return;
    // The system's own reason for a short write (a full disk, a file size limit) is kept.
    if (const int error = writeAllBytes(temporary_, bytes))
        fail(systemReason(error));
}

bool FileReplacement::mayTakeThePlaceOf(const struct stat& existing) {
    const std::string& path = target_.path();
    if (S_ISLNK(existing.st_mode)) {
        fail(linkIsTrusted(existing.st_uid, target_.user()) ? withArgument(LinkNeverWrittenThrough, path)
                                                            : linkOfAnotherUserReason(path));
        return false;
    }
    if (!S_ISREG(existing.st_mode)) {
        fail(notAFileReason(existing.st_mode));
        return false;
    }
    if (replaces_ == Replaces::OnlyOwnCopy && existing.st_uid != ::geteuid()) {
        fail(withArgument(BelongsToAnotherUser, path));
        return false;
    }
    return true;
}

bool FileReplacement::commit() {
    if (!ok_)
        return false;
    if (::fsync(temporary_) != 0) {
        fail(systemReason(errno));
        return false;
    }
    struct stat existing {};
    if (::fstatat(target_.folder(), target_.name().c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            fail(systemReason(errno));
            return false;
        }
        return renameIntoPlace(nullptr);
    }
    if (!mayTakeThePlaceOf(existing))
        return false;
    if (replaces_ == Replaces::OnlyOwnCopy || mayRecreate(existing))
        return renameIntoPlace(&existing);
    return writeInPlace();
}

bool FileReplacement::renameIntoPlace(const struct stat* existing) {
    const int folder = target_.folder();
    const char* name = target_.name().c_str();
    if (!existing || replaces_ == Replaces::OnlyOwnCopy) {
        if (::fchmod(temporary_, replaces_ == Replaces::OnlyOwnCopy ? newFileMode_ : newFilePermissions()) !=
            0) {
            fail(systemReason(errno));
            return false;
        }
    } else {
        const int old = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const bool kept = old >= 0 && copyFileAttributes(old, *existing, temporary_);
        if (old >= 0)
            ::close(old);
        // Attributes a new file of ours cannot be given (security.*, another file system's): the
        // old file is kept and written in place.
        if (!kept)
            return writeInPlace();
    }
    // Where nothing stood, nothing that appears meanwhile is taken over.
    int renamed = existing ? ::renameat(folder, temporaryName_.c_str(), folder, name)
                           : ::renameat2(folder, temporaryName_.c_str(), folder, name, RENAME_NOREPLACE);
    if (renamed != 0 && !existing && errno == EINVAL) // a file system that cannot refuse so
        renamed = ::renameat(folder, temporaryName_.c_str(), folder, name);
    if (renamed != 0) {
        fail(systemReason(errno));
        return false;
    }
    temporaryName_.clear();
    ::close(std::exchange(temporary_, -1));
    flushFolder(target_);
    return true;
}

bool FileReplacement::writeInPlace() {
    const int folder = target_.folder();
    const int file = ::openat(folder, target_.name().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        fail(systemReason(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(S_ISREG(st.st_mode) ? systemReason(errno) : notAFileReason(st.st_mode));
        ::close(file);
        return false;
    }
    // The old bytes, on disk beside the file before the first of them is overwritten.
    std::string keptName;
    const int kept = makeTemporary(folder, target_.name(), 0600, keptName);
    int error = kept < 0 ? errno : copyOver(file, kept);
    if (kept < 0)
        keptName.clear(); // not ours to remove
    if (error == 0 && ::fsync(kept) != 0)
        error = errno;
    if (error == 0) {
        flushFolder(target_);
        error = copyOver(temporary_, file);
        if (error == 0 && ::fsync(file) != 0)
            error = errno;
        // A write that failed half-way puts the old bytes back; should even that fail, their copy
        // stays where it is.
        if (error != 0 && (copyOver(kept, file) != 0 || ::fsync(file) != 0))
            keptName.clear();
    }
    if (!keptName.empty())
        ::unlinkat(folder, keptName.c_str(), 0);
    if (kept >= 0)
        ::close(kept);
    ::close(file);
    if (error != 0) {
        fail(systemReason(error));
        return false;
    }
    ::close(std::exchange(temporary_, -1));
    removeTemporary();
    flushFolder(target_);
    return true;
}

bool renameKeepsFile(const FileLocation& target) {
    struct stat st {};
    if (::fstatat(target.folder(), target.name().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && mayRecreate(st);
}

void appendToFile(const FileLocation& target, std::string_view bytes) {
    const int file = ::openat(target.folder(), target.name().c_str(),
                              O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        target.fail(systemReason(errno));
    struct stat st {};
    if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string reason = S_ISREG(st.st_mode) ? systemReason(errno) : notAFileReason(st.st_mode);
        ::close(file);
        target.fail(reason);
    }
    int error = writeAllBytes(file, bytes);
    if (error == 0 && ::fsync(file) != 0)
        error = errno;
    if (error != 0 && ::ftruncate(file, st.st_size) == 0) // no half quote after the old ones
        ::fsync(file);
    ::close(file);
    if (error != 0)
        target.fail(systemReason(error));
}

void replaceFile(const FileLocation& target, std::string_view bytes) {
    FileReplacement file(target);
    file.write(bytes);
    if (!file.commit())
        target.fail(file.reason());
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    writeFileAtomically(path, bytes, "Cannot create file " + path);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage) {
    replaceFile(FileLocation(path, errorMessage), bytes);
}

} // namespace vq
