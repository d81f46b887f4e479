// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a whole file so that a crash or a full disk never leaves half of it behind.

#include <memory>
#include <string>
#include <string_view>

class QSaveFile;

namespace vq {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk, gives it the permissions of
// the file it replaces and renames it over `path`. On failure `path` is left as it was and
// FileFailure(errorMessage, the system's reason) is thrown; by default "Cannot create file " + path.
void writeFileAtomically(const std::string& path, std::string_view bytes);
void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage);

// The same replacement written a piece at a time, for a file too big to be held whole: the pieces
// go to the temporary file as they come, and commit() renames it into place. After a failed write
// the rest is dropped, and the file at `path` stays as it was; so it does when the replacement is
// destroyed without a commit.
class FileReplacement {
  public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False once anything failed, from opening the temporary file on.
    bool ok() const { return ok_; }
    // Why the file could not be written, in the system's words.
    const std::string& reason() const { return reason_; }

    void write(std::string_view bytes);
    // Flushes the temporary file to disk and renames it over the file; false when anything failed.
    bool commit();

  private:
    void fail(std::string reason);

    std::unique_ptr<QSaveFile> file_;
    bool ok_ = false;
    std::string reason_;
};

// Writes every byte to the open descriptor `fd`, going on after short writes; gives 0, or the errno
// of the write that failed.
int writeAllBytes(int fd, std::string_view bytes);

} // namespace vq
