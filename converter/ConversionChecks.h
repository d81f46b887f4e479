// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the converter looks at before it rewrites a file, where a conversion would lose something the
// user may still need: the original kept in an earlier ".bak", or quotes already in the viewer's
// layout, which a second conversion would cut up.

#include <string>

namespace vq {

// Whether `path` + ".bak" is a file already. Only a regular file can be an earlier copy; a folder
// or anything else of that name fails the copy's writing with its reason, as before.
bool backupExists(const std::string& path);

// Whether the start of the file at `path` is in the viewer's layout (SuiteLayoutCheck.h); a file
// that cannot be read is in none.
bool fileIsInSuiteLayout(const std::string& path);

} // namespace vq
