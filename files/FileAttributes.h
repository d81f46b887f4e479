// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file is to others besides its bytes, so that a replacement can be given all of it: owner,
// group, mode, and the extended attributes, which hold its ACLs too (system.posix_acl_access).

#include <sys/stat.h>
#include <sys/types.h>

namespace vq {

// Whether this process may give a file of its own the owner and group in `st` (it is root, or
// owns such a file and is in its group), and the file has no second name that a rename would
// leave behind with the old bytes.
bool mayRecreate(const struct stat& st);

// Gives the open file `to` the owner, group and mode in `st`, and exactly the extended attributes
// of the open file `from`; false when any of them cannot be set (security.* without the privilege,
// a file system without them), and `to` then must not take `from`'s place.
bool copyFileAttributes(int from, const struct stat& st, int to);

// The permissions a new file gets: 0666 less the umask.
mode_t newFilePermissions();

} // namespace vq
