// SPDX-License-Identifier: GPL-3.0-or-later
#include "FavouritesAppend.h"

#include "AtomicFile.h"
#include "FileLock.h"
#include "LineList.h"
#include "SettingsFolder.h"
#include "TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

namespace vq {

namespace {
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Line breaks typed in the memo (LF from the edit box, or CR LF and lone CR from pasted text) all
// become CR LF, the line end of quote files.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

std::string favouritesPath(const std::string& installDir) {
    return (installDir.empty() ? userDataFolder() : installDir) + "/FavQuote.txt";
}

std::optional<std::string> readFavourites(const std::string& path) {
    try {
        return readFileBytes(path);
    } catch (const std::exception&) {
        // Only a file that is not there counts as empty; anything else that stands at the path,
        // or a path that cannot even be looked at, must be left alone.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
            return std::nullopt;
        throw;
    }
}

std::string appendFavourite(const std::optional<std::string>& fileBytes, std::string_view memoText) {
    std::string out = fileBytes ? joinLines(splitLines(*fileBytes)) : std::string();
    out += withCrLf(memoText);
    out += "\r\n\r\n";
    return out;
}

void appendToFavourites(const std::string& path, const QString& memo) {
    const FileLock lock(path);
    if (!lock.acquired())
        throw std::runtime_error("Cannot create file " + path);
    const std::optional<std::string> file = readFavourites(path);
    const TextEncoding encoding = file ? detectEncoding(*file) : TextEncoding::Utf8;
    writeFileAtomically(path, appendFavourite(file, encodeText(memo, encoding)));
}

bool isFavouritesFile(std::string_view quoteFileName, std::string_view favouritesFile) {
    return std::ranges::equal(quoteFileName, favouritesFile,
                              [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
}

} // namespace vq
