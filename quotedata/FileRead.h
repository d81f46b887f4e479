// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file into a buffer of the caller's choice.

#include "FileFailure.h"
#include "RegularFile.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>
#include <unistd.h>

namespace vq::detail {

// The bytes of `file`, opened at `path`, as many as it held when it was opened: a file that grows
// meanwhile is not followed, one cut short meanwhile gives what is left. Throws
// FileFailure("Cannot open file " + path, reason) when it is no readable regular file, cannot be
// read, or holds more than `limit` bytes.
template <typename Bytes>
Bytes readOpenedFile(const RegularFile& file, const std::string& path,
                     std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    const auto fail = [&](const std::string& reason) {
        throw FileFailure("Cannot open file " + path, reason);
    };
    if (!file.isOpen())
        fail(file.reason());
    if (file.size() > limit)
        fail(systemReason(EFBIG));

    Bytes bytes;
    bytes.resize(file.size());
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(systemReason(errno));
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

// readOpenedFile of the file at `path`.
template <typename Bytes>
Bytes readWholeFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    return readOpenedFile<Bytes>(RegularFile(path), path, limit);
}

} // namespace vq::detail
