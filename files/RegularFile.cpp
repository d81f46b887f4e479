// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include "files/FileFailure.h"
#include "files/TranslatableText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

namespace {

// Tests only the kinds that have a wording of their own. A regular file's mode would also come out
// as Other, so callers rule out S_ISREG first.
FileProblem problemOfKind(mode_t mode) {
    if (S_ISDIR(mode))
        return FileProblem::Folder;
    if (S_ISFIFO(mode))
        return FileProblem::NamedPipe;
    if (S_ISSOCK(mode))
        return FileProblem::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileProblem::Device;
    return FileProblem::Other;
}

// ENOTDIR counts as Missing because a part of the path that is no folder means nothing can exist
// below it. ELOOP and I/O errors become Other, and reason() then words them from the kept errno.
FileProblem problemOfError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileProblem::Missing;
    case EACCES:
    case EPERM:
        return FileProblem::NoPermission;
    case EISDIR:
        return FileProblem::Folder;
    default:
        return FileProblem::Other;
    }
}

} // namespace

RegularFile::RegularFile(const std::string& path) : path_(path) {
    if (path.empty()) {
        problem_ = FileProblem::Missing;
        error_ = ENOENT;
        return;
    }
    open(AT_FDCWD, path.c_str(), 0, 0);
}

RegularFile::RegularFile(int folder, const std::string& name, const std::string& path) : path_(path) {
    // The name was reached through trusted links only; should a link stand there now, it is not
    // followed.
    open(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, O_NOFOLLOW);
}

void RegularFile::open(int folder, const char* name, int statFlags, int openFlags) {
    // Keeps the errno beside the kind, since reason() needs the number for its text. Refusals by
    // kind leave error_ at 0, which is how reason() tells the two apart.
    const auto refuse = [this](int error) {
        problem_ = problemOfError(error);
        error_ = error;
    };
    // Looked at before it is opened: opening a device may itself do something (a tape rewinds, a
    // line hangs up), and opening a named pipe waits for a writer.
    struct stat st {};
    if (::fstatat(folder, name, &st, statFlags) != 0) {
        refuse(errno);
        return;
    }
    // Only reached with AT_SYMLINK_NOFOLLOW; with flags 0 fstatat has already gone through the
    // link. ELOOP is also what openat gives for a link under O_NOFOLLOW, so both looks refuse with
    // the same reason.
    if (S_ISLNK(st.st_mode)) {
        refuse(ELOOP);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        problem_ = problemOfKind(st.st_mode);
        return;
    }
    // Should the path have become something else since, O_NONBLOCK keeps the open from waiting and
    // the second look refuses it.
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | openFlags);
    if (fd < 0) {
        refuse(errno);
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        // A regular mode here means that fstat itself failed and st still holds the first look's
        // result, so errno has the reason. Otherwise the path was swapped, and the new kind is the
        // reason.
        if (S_ISREG(st.st_mode))
            refuse(error);
        else
            problem_ = problemOfKind(st.st_mode);
        return;
    }
    fd_ = fd;
    size_ = unread_ = static_cast<std::size_t>(st.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

ssize_t RegularFile::read(char* into, std::size_t count) {
    for (;;) {
        // With unread_ at 0 this asks for 0 bytes and returns 0, so the end is reported even if
        // the file has grown since.
        const ssize_t n = ::read(fd_, into, std::min(count, unread_));
        if (n >= 0) {
            unread_ -= static_cast<std::size_t>(n);
            return n;
        }
        if (errno != EINTR)
            return n;
    }
}

bool RegularFile::seek(std::size_t offset) {
    // An offset equal to size_ is allowed and makes the next read return 0. A larger one must be
    // stopped here: lseek would accept it, and size_ - offset would wrap around. With size 100,
    // offset 40 leaves 60 unread. On failure unread_ is unchanged.
    if (offset > size_ || ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(offset))
        return false;
    unread_ = size_ - offset;
    return true;
}

void RegularFile::fail(const std::string& reason) const {
    throw FileFailure("Cannot open file " + path_, reason);
}

namespace {

std::string reasonOf(FileProblem problem) {
    switch (problem) {
    case FileProblem::Folder:
        return VQ_TRANSLATE_NOOP("vq::FileFailure", "Is a folder, not a file");
    case FileProblem::Device:
        return VQ_TRANSLATE_NOOP("vq::FileFailure", "Is a device, not a file");
    case FileProblem::NamedPipe:
        return VQ_TRANSLATE_NOOP("vq::FileFailure", "Is a named pipe, not a file");
    case FileProblem::Socket:
        return VQ_TRANSLATE_NOOP("vq::FileFailure", "Is a socket, not a file");
    default:
        return VQ_TRANSLATE_NOOP("vq::FileFailure", "Not a regular file");
    }
}

} // namespace

std::string RegularFile::reason() const {
    switch (problem_) {
    case FileProblem::None:
        return {};
    case FileProblem::Missing:
    case FileProblem::NoPermission:
    case FileProblem::Other:
        // Other arises both from an errno and from an unknown kind of file; only the first has a
        // system text. A Folder found through EISDIR takes the default branch and its fixed
        // wording.
        return error_ != 0 ? systemReason(error_) : reasonOf(problem_);
    default:
        return reasonOf(problem_);
    }
}

std::string notAFileReason(mode_t mode) {
    return reasonOf(problemOfKind(mode));
}

std::string quoteFileProblem(const std::string& path) {
    // The temporary closes its descriptor at the end of this statement; the reason is returned by
    // value and outlives it.
    return RegularFile(path).reason();
}

} // namespace vq
