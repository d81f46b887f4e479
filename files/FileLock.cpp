// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vq {

std::string lockFilePath(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".lock";
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    lock(AT_FDCWD, lockFilePath(path), wait);
}

FileLock::FileLock(const FileLocation& file, std::chrono::milliseconds wait) {
    lock(file.folder(), "." + file.name() + ".lock", wait);
}

void FileLock::lock(int folder, const std::string& lockName, std::chrono::milliseconds wait) {
    // O_NOFOLLOW: a link planted at the lock file's name must not make us create a file elsewhere.
    // O_NONBLOCK: nor may a named pipe planted there hold the program until someone writes to it.
    // 0666 less the umask: every user who may change the guarded file may open its lock.
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::openat(folder, lockName.c_str(), O_RDWR | O_CREAT | flags, 0666);
    // Another user's lock file, or one on a read-only mount: a read-only descriptor locks it as well.
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::openat(folder, lockName.c_str(), O_RDONLY | flags);
    if (fd < 0)
        return; // no lock file can be had here: go ahead as without locking
    // Only a regular file is a lock file; anything else planted at its name is no lock to be had.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }

    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(2);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            ::close(fd); // a file system without flock: go ahead as without locking
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::close(fd);
            acquired_ = false;
            return;
        }
        // flock has no timed wait; a short, growing pause keeps a waiting write prompt without
        // spinning while the other program's write runs.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing the last descriptor releases the lock
}

} // namespace vq
