// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk as a user meets it: a small file system of its own (tmpfs) mounted on a folder, then
// filled up, so every write there fails with "No space left on device". Only root may mount one;
// elsewhere mounted() is false and the test skips.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace vqtest {

class FullFileSystem {
  public:
    explicit FullFileSystem(std::string folder) : folder_(std::move(folder)) {
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullFileSystem() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }

    // Takes every block that is left.
    void fill() const {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        // The last blocks that a whole write no longer fits.
        while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }
    void makeRoom() const { ::unlink(filler().c_str()); }

  private:
    std::string filler() const { return folder_ + "/filler"; }

    std::string folder_;
    bool mounted_ = false;
};

} // namespace vqtest
