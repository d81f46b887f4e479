// SPDX-License-Identifier: GPL-3.0-or-later
#include "FavouritesAppend.h"

#include "AtomicFile.h"
#include "CaseFold.h"
#include "FavouritesEncoding.h"
#include "FileFailure.h"
#include "FileLock.h"
#include "LineList.h"
#include "SettingsFolder.h"
#include "Utf16Lines.h"

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

namespace vq {

namespace {
// Line breaks typed in the memo (LF from the edit box, or CR LF and lone CR from pasted text) all
// become CR LF, the line end of quote files. The memo is bytes of the favourites file's encoding:
// for a UTF-16 file (`utf16`) its line breaks are 16-bit units.
std::string withCrLf(std::string_view text, std::optional<Utf16Order> utf16) {
    const std::size_t width = utf16 ? 2 : 1;
    const auto unitAt = [&](std::size_t i) -> char16_t {
        return utf16 ? utf16UnitAt(text.data() + i, *utf16) : static_cast<unsigned char>(text[i]);
    };
    const std::string_view lineEnd = utf16 ? utf16LineEnd(*utf16) : std::string_view("\r\n");
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 4);
    std::size_t i = 0;
    for (; i + width <= text.size(); i += width) {
        const char16_t u = unitAt(i);
        if (u == u'\r' || u == u'\n') {
            out += lineEnd;
            if (u == u'\r' && i + 2 * width <= text.size() && unitAt(i + width) == u'\n')
                i += width;
        } else {
            out.append(text.substr(i, width));
        }
    }
    out.append(text.substr(i));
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
    // Every byte of the lines already there is kept, NULs and what follows them included: the file
    // is the user's, and only its line ends may change.
    const std::optional<Utf16Order> utf16 = fileBytes ? utf16OrderMark(*fileBytes) : std::nullopt;
    std::string out = !fileBytes ? std::string()
                      : utf16    ? utf16LinesWithCrLf(*fileBytes, *utf16)
                                 : linesWithCrLf(*fileBytes);
    out += withCrLf(memoText, utf16);
    for (int i = 0; i < 2; ++i)
        out += utf16 ? utf16LineEnd(*utf16) : std::string_view("\r\n");
    return out;
}

bool appendToFavourites(const std::string& path, const QString& memo) {
    const FileLock lock(path);
    if (!lock.acquired())
        throw FileFailure("Cannot create file " + path, FileLock::HeldElsewhere);
    const EncodedFavourite encoded = encodeFavourite(readFavourites(path), memo, path);
    writeFileAtomically(path, appendFavourite(encoded.file, encoded.memo));
    return encoded.becameUtf8;
}

bool isFavouritesFile(std::string_view quoteFileName, std::string_view favouritesFile) {
    return equalIgnoringCase(quoteFileName, favouritesFile);
}

} // namespace vq
