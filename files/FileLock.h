// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An advisory lock held while a file is read, changed and replaced, so that two programs changing
// the same file at once both keep their change instead of the later one writing over the earlier.
//
// The lock is an flock on a lock file beside the file, ".<name>.lock". A lock on the file itself
// would not do: it belongs to the file's old inode and is gone the moment the file is replaced by
// a rename, so a third program would find the new file unlocked. The lock file stays in place for
// the next write. Only programs that take the lock are held back.
//
// Users who share a folder (a favourites file in a common InstallDir) share its lock files too: a
// lock file is made with the permissions the user's umask allows, as any other file, and a program
// that may not write it locks it through a read-only descriptor, which flock allows just the same.

#include "files/FileLocation.h"
#include "files/TranslatableText.h"

#include <chrono>
#include <string>

namespace vq {

class FileLock {
  public:
    // How long a write waits for another program's write to finish before it gives up.
    static constexpr std::chrono::milliseconds DefaultWait{5000};
    // Why a write that waited in vain did not go ahead, as its failure box says.
    static constexpr const char* HeldElsewhere =
        VQ_TRANSLATE_NOOP("vq::FileFailure", "Another program kept the file locked");

    // Waits up to `wait` for the lock that guards `path`. Where there is no lock to be had at all
    // (a folder that is missing or cannot be written, a file system without locks), the caller
    // goes ahead without one, as it would have without locking: its own write then succeeds or
    // reports its own failure.
    explicit FileLock(const std::string& path, std::chrono::milliseconds wait = DefaultWait);
    // The lock of the file at `file`, beside it in the folder it was found in: a file reached by
    // two names (a user's own link) has one lock.
    explicit FileLock(const FileLocation& file, std::chrono::milliseconds wait = DefaultWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False only when another holder kept the lock for the whole wait.
    bool acquired() const { return acquired_; }
    // True when the lock is really held (not merely gone without).
    bool held() const { return fd_ >= 0; }

  private:
    void lock(int folder, const std::string& lockName, std::chrono::milliseconds wait);

    int fd_ = -1;
    bool acquired_ = true;
};

// ".<name>.lock" in the folder of `path`.
std::string lockFilePath(const std::string& path);

} // namespace vq
