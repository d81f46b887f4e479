// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/ConversionChecks.h"

#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "files/RegularFile.h"
#include "quotedata/SuiteLayoutCheck.h"

#include <optional>
#include <sys/stat.h>

namespace vq {

namespace {
// The start the layout is told from: a few thousand quotes, read in a moment however big the file.
constexpr std::size_t LookedAtBytes = std::size_t{1} << 20;
} // namespace

bool backupExists(const std::string& path) {
    struct stat backup {};
    return ::lstat((path + ".bak").c_str(), &backup) == 0 && S_ISREG(backup.st_mode);
}

bool fileIsInSuiteLayout(const std::string& path) {
    // Looked at the way the conversion reads it: through no link of another user's.
    std::optional<RegularFile> opened;
    try {
        const FileLocation source(path, {});
        opened.emplace(source.folder(), source.name(), path);
    } catch (const FileFailure&) {
        return false; // the conversion itself says why
    }
    RegularFile& file = *opened;
    if (!file.isOpen())
        return false;
    std::string start(std::min(file.size(), LookedAtBytes), '\0');
    std::size_t got = 0;
    while (got < start.size()) {
        const ssize_t n = file.read(start.data() + got, start.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    start.resize(got);
    return isInSuiteLayout(start);
}

} // namespace vq
