// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a whole file so that a crash or a full disk never leaves half of it behind, and so that
// the file stays what it was to everyone else: its owner, group, mode, ACLs and extended attributes.
//
// The new bytes go to a temporary file in the same folder, made under a name nobody can plant, and
// flushed to disk. Where renaming that file over the old one keeps all of the old file's properties
// (a file of the user's own with a single name, or any file for root), it is renamed and the folder
// flushed too, so that the rename itself survives a power loss. Where it cannot (a favourites file
// that another user of a shared folder owns, one of several hard links, a file the user may write in
// a sticky folder but not replace there), the file is written in place instead: a copy of its old
// bytes is flushed to disk beside it first, so that whatever moment a crash comes, every old byte is
// still on disk, and it is removed once the new bytes are.

#include "files/FileLocation.h"

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace vq {

// Writes `bytes` over the file at `path` (reached by FileLocation's rule), as FileReplacement does.
// On failure the file is left as it was and FileFailure(errorMessage, the system's reason) is
// thrown; by default "Cannot create file " + path.
void writeFileAtomically(const std::string& path, std::string_view bytes);
void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage);
// The same at a location already found (and locked).
void replaceFile(const FileLocation& target, std::string_view bytes);

// Whether the file at `target` can be replaced by a rename that keeps everything it is to others
// (always true for a file that does not exist yet).
bool renameKeepsFile(const FileLocation& target);

// Appends `bytes` to the end of the existing file at `target` in place, and flushes it: for a file
// that a rename would not keep, where only new bytes are added. On failure the file is cut back to
// the size it had, and FileFailure(target's failure message, reason) is thrown.
void appendToFile(const FileLocation& target, std::string_view bytes);

// The replacement of one file, written a piece at a time, for a file too big to be held whole: the
// pieces go to the temporary file as they come, and commit() puts it into place. After a failed
// write the rest is dropped and the file stays as it was; so it does when the replacement is
// destroyed without a commit.
class FileReplacement {
  public:
    // What stands at the target's name that the replacement may take the place of.
    enum class Replaces {
        // The file itself, kept in owner, group, mode, ACLs and attributes.
        TheFile,
        // A copy made anew (a backup): it is given `newFileMode`, takes the place only of a regular
        // file of the user's own, and is never written through a link.
        OnlyOwnCopy,
    };

    explicit FileReplacement(const FileLocation& target, Replaces replaces = Replaces::TheFile,
                             mode_t newFileMode = 0);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False once anything failed, from making the temporary file on.
    bool ok() const { return ok_; }
    // Why the file could not be written, in the system's words.
    const std::string& reason() const { return reason_; }

    void write(std::string_view bytes);
    // Flushes the new bytes to disk and puts them in the file's place; false when anything failed.
    bool commit();

  private:
    void fail(std::string reason);
    bool mayTakeThePlaceOf(const struct stat& existing);
    bool renameIntoPlace(const struct stat* existing);
    bool writeInPlace();
    void removeTemporary();

    const FileLocation& target_;
    Replaces replaces_;
    mode_t newFileMode_;
    int temporary_ = -1;
    std::string temporaryName_;
    bool ok_ = false;
    std::string reason_;
};

// Writes every byte to the open descriptor `fd`, going on after short writes; gives 0, or the errno
// of the write that failed.
int writeAllBytes(int fd, std::string_view bytes);

} // namespace vq
