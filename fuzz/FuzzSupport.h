// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: checks that stop the run with a message libFuzzer records as a
// finding, and a scratch folder for the readers that only take file names.

#include "LineList.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Unlike assert, stays on in every build type: a failed check is what the fuzzer is looking for.
#define FUZZ_CHECK(condition) ::vqfuzz::check(static_cast<bool>(condition), #condition, __FILE__, __LINE__)

namespace vqfuzz {

inline void check(bool ok, const char* what, const char* file, int line) {
    if (!ok) {
        std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
        std::abort();
    }
}

// A folder of this process's own, made on first use and removed at exit. It lies in /dev/shm when
// that can be written: the suite's writes flush to disk, which on a real disk would slow every
// execution to the speed of the disk.
const std::string& scratchFolder();
std::string scratchFile(const std::string& name);

void writeFile(const std::string& path, std::string_view bytes);
// The file's bytes, or nothing when it does not exist.
std::optional<std::string> readFile(const std::string& path);
void removeFile(const std::string& path);
// The names in a folder, sorted, without "." and "..".
std::vector<std::string> folderEntries(const std::string& folder);

// The layout rule written out plainly, for the targets that check readers against it: a fortune
// file is one whose "%" lines outnumber its runs of two or more empty lines.
bool referenceIsFortune(const vq::LineList& lines);

} // namespace vqfuzz
