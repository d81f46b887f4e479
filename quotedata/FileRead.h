// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file into a buffer of the caller's choice.

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vq::detail {

// The file's bytes. Throws std::runtime_error("Cannot open file " + path) when it cannot be opened
// or read (missing, a folder, no permission, an empty name) or holds more than `limit` bytes.
template <typename Bytes>
Bytes readWholeFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    const auto fail = [&] { throw std::runtime_error("Cannot open file " + path); };
    if (path.empty())
        fail();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
        fail();

    // A regular file is read straight into a buffer of its size; anything else, or a file that
    // grows meanwhile, is read on in chunks until the end.
    Bytes bytes;
    std::size_t filled = 0;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        if (static_cast<std::size_t>(st.st_size) > limit)
            fail();
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1); // + 1: room to see the end at once
    }
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                fail();
            bytes.resize(filled + (1 << 16));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail();
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled > limit)
        fail();
    bytes.resize(filled);
    return bytes;
}

} // namespace vq::detail
