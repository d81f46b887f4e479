// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a whole file so that a crash or a full disk never leaves half of it behind.

#include <string>
#include <string_view>

namespace vq {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk, gives it the permissions of
// the file it replaces and renames it over `path`. On failure `path` is left as it was and
// FileFailure(errorMessage, the system's reason) is thrown; by default "Cannot create file " + path.
void writeFileAtomically(const std::string& path, std::string_view bytes);
void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage);

// Writes every byte to the open descriptor `fd`, going on after short writes; gives 0, or the errno
// of the write that failed.
int writeAllBytes(int fd, std::string_view bytes);

} // namespace vq
