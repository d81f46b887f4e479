// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one check every quote file passes before it is remembered or read: it must be a regular file
// this user can read. Anything else is refused with the reason, and refused without blocking: a
// named pipe would hold the program until someone writes into it, and a device such as /dev/zero
// never ends. The file is opened once and read through the same descriptor, so what was checked is
// what is read, and it is read only up to the size it had when it was opened. Every reader of a
// quote file fails the same way: "Cannot open file " followed by the name.

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace vq {

// Why a path is no readable regular file.
enum class FileProblem { None, Missing, Folder, Device, NamedPipe, Socket, NoPermission, Other };

class RegularFile {
  public:
    // Opens `path` for reading without ever waiting: a path that is no regular file is not opened
    // at all.
    explicit RegularFile(const std::string& path);
    // Opens `name` in the open folder `folder` the same way, never through a link; `path` names it
    // in messages.
    RegularFile(int folder, const std::string& name, const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    const std::string& path() const { return path_; }
    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // The file's size when it was opened: the most that is read of it.
    std::size_t size() const { return size_; }

    // Reads on from where the last read ended, at most `count` bytes and never past the size the
    // file had when it was opened, going on after a signal. Gives how many bytes it read, 0 at the
    // end, or -1 with errno set, as read(2) does.
    ssize_t read(char* into, std::size_t count);
    // The next read starts at byte `offset`; false when the file cannot be wound there.
    bool seek(std::size_t offset);

    // Throws the failure of a file that cannot be read: FileFailure("Cannot open file " + path,
    // reason), the reason on a line of its own where the caller gives one.
    [[noreturn]] void fail(const std::string& reason) const;

    FileProblem problem() const { return problem_; }
    // The reason as the user reads it, empty when the file is open: "No such file or directory",
    // "Is a folder, not a file", "Permission denied", ...
    std::string reason() const;

  private:
    void open(int folder, const char* name, int statFlags, int openFlags);

    std::string path_;
    int fd_ = -1;
    std::size_t size_ = 0;
    std::size_t unread_ = 0; // of size_, from where the next read starts
    FileProblem problem_ = FileProblem::None;
    int error_ = 0; // errno behind Missing, NoPermission and Other
};

// Why a file of the kind in `mode` is no regular file, as the user reads it ("Is a folder, not a
// file", ...); for a writer that finds such a thing where it writes, too.
std::string notAFileReason(mode_t mode);

// Opens and closes `path`: nothing when it can be read as a quote file, else the reason.
std::string quoteFileProblem(const std::string& path);

} // namespace vq
