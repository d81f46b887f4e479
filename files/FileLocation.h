// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a file that the suite rewrites really is, found without following a link that another user
// may have planted.
//
// In a folder that others may write (a shared favourites folder, a group's quote folder, /tmp), a
// link at the name of a file the suite writes would make it write wherever the link points: into
// the user's own dotfiles, say. So every part of the path is looked at as it is walked, and a link
// is followed only when it belongs to the user or to root, as the kernel's protected_symlinks rule
// does for sticky folders; here it holds in every folder, since a group folder is just as open.
// The walk ends in the folder of the file, held open, and the file's name in it: every later step
// (the lock, the read, the write, the rename) goes through that folder, so nothing that is swapped
// in on the way can send a write elsewhere.

#include "files/TranslatableText.h"

#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace vq {

// Whether a link that belongs to `linkOwner` may be followed on behalf of `user`.
bool linkIsTrusted(uid_t linkOwner, uid_t user);

// The reason a path is refused when one of its parts is a link of another user's: this, with the
// link's path for %1.
inline constexpr const char* LinkOfAnotherUser =
    VQ_TRANSLATE_NOOP("vq::FileFailure", "%1 is a link owned by another user");
// The reasons a copy is not written over what is at its name: a link the user trusts (a copy is
// never written through one), or a file of another user's. %1 is the path.
inline constexpr const char* LinkNeverWrittenThrough =
    VQ_TRANSLATE_NOOP("vq::FileFailure", "%1 is a link, and a copy is never written through a link");
inline constexpr const char* BelongsToAnotherUser =
    VQ_TRANSLATE_NOOP("vq::FileFailure", "%1 belongs to another user");
std::string linkOfAnotherUserReason(const std::string& linkPath);

class FileLocation {
  public:
    // What is done with a link at the file's own name: a trusted one is followed (a settings file
    // linked into the user's dotfiles folder), or none at all (a new backup copy, which is never
    // written through a link).
    enum class LastPart { FollowTrustedLink, NoLink };

    // Walks `path`. Throws FileFailure(failureMessage, reason) when a part of it is a link of
    // another user's ("… is a link owned by another user"), a folder on the way cannot be entered
    // or is missing, or the name is no file name at all. The file itself need not exist.
    // `user` is whose links are trusted; by default the user the program runs as.
    FileLocation(const std::string& path, const std::string& failureMessage,
                 LastPart lastPart = LastPart::FollowTrustedLink, uid_t user = ::geteuid());
    ~FileLocation();
    FileLocation(FileLocation&& other) noexcept;
    FileLocation& operator=(FileLocation&&) = delete;
    FileLocation(const FileLocation&) = delete;
    FileLocation& operator=(const FileLocation&) = delete;

    // The path as the caller gave it, for messages.
    const std::string& path() const { return path_; }
    // The message the caller's failures carry.
    const std::string& failureMessage() const { return failureMessage_; }
    // The folder the file is in (a descriptor for the *at calls) and its name there, which is no
    // link when the walk followed the last one.
    int folder() const { return folder_; }
    const std::string& name() const { return name_; }
    // The folder opened for reading, so that it can be flushed to disk after a rename; -1 where it
    // may be entered but not read.
    int readableFolder() const { return readableFolder_; }
    // Whose links were trusted on the way.
    uid_t user() const { return user_; }

    // Throws FileFailure(failureMessage, reason).
    [[noreturn]] void fail(const std::string& reason) const;

  private:
    std::string path_;
    std::string failureMessage_;
    int folder_ = -1;
    int readableFolder_ = -1;
    std::string name_;
    uid_t user_;
};

} // namespace vq
