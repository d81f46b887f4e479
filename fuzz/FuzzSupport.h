// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: checks that stop the run with a message libFuzzer records as a
// finding, and a scratch folder for the readers that only take file names.

#include "quotedata/LineList.h"
#include "quotedata/Utf16Text.h"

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

// UTF-16 written out plainly, for the targets that read UTF-16 files. The mark: FF FE is little
// endian, FE FF big endian.
std::optional<vq::Utf16Order> referenceUtf16Mark(std::string_view bytes);
// UTF-16 bytes (after the mark) as UTF-8: a surrogate pair is one character, a lone surrogate and an
// odd last byte are U+FFFD each, every other unit is its own character (U+0000 a NUL byte).
std::string referenceUtf16ToUtf8(std::string_view bytes, vq::Utf16Order order);
// The lines of UTF-16 bytes (after the mark), as bytes: a line ends at the units CR LF, a lone CR
// or a lone LF; a last line without a line end is a line; an odd last byte belongs to the last line.
std::vector<std::string> referenceUtf16Lines(std::string_view bytes, vq::Utf16Order order);
// Those lines written back: every line, made whole units by a zero byte after an odd last byte,
// followed by CR LF in UTF-16.
std::string referenceUtf16Written(const std::vector<std::string>& lines, vq::Utf16Order order);

} // namespace vqfuzz
