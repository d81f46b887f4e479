// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file into a buffer of the caller's choice.

#include "files/FileFailure.h"
#include "files/RegularFile.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>

namespace vq::detail {

// Appends the bytes of `file` to `bytes`, as many as it held when it was opened: a file that grows
// meanwhile is not followed, one cut short meanwhile gives what is left. Throws FileFailure("Cannot
// open file " + path, reason) when it is no readable regular file, cannot be read, or holds more
// than `limit` bytes; `bytes` is then as it was.
template <typename Bytes>
void appendOpenedFile(RegularFile& file, Bytes& bytes,
                      std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    if (!file.isOpen())
        file.fail(file.reason());
    if (file.size() > limit)
        file.fail(systemReason(EFBIG));

    const std::size_t start = bytes.size();
    bytes.resize(start + file.size());
    std::size_t filled = start;
    while (filled < bytes.size()) {
        const ssize_t n = file.read(bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0) {
            const int error = errno;
            bytes.resize(start);
            file.fail(systemReason(error));
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
}

// The bytes of `file`, by the rules of appendOpenedFile.
template <typename Bytes>
Bytes readOpenedFile(RegularFile& file, std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    Bytes bytes;
    appendOpenedFile(file, bytes, limit);
    return bytes;
}

// readOpenedFile of the file at `path`.
template <typename Bytes>
Bytes readWholeFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    RegularFile file(path);
    return readOpenedFile<Bytes>(file, limit);
}

} // namespace vq::detail
