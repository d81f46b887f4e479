// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/FavouritesAppend.h"

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "files/FileLock.h"
#include "files/FileRead.h"
#include "files/RegularFile.h"
#include "quotedata/CaseFold.h"
#include "quotedata/LineEnds.h"
#include "quotedata/LineList.h"
#include "quotedata/Utf16Lines.h"
#include "settings/SettingsFolder.h"
#include "viewer/FavouritesEncoding.h"

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

namespace vq {

namespace {
// Line breaks typed in the memo (LF from the edit box, or CR LF and lone CR from pasted text) all
// become CR LF, the line end of quote files. The memo is bytes of the favourites file's encoding:
// for a UTF-16 file (`utf16`) its line breaks are 16-bit units.
std::string withCrLf(std::string_view text, std::optional<Utf16Order> utf16) {
    const std::string_view lineEnd = utf16 ? utf16LineEnd(*utf16) : std::string_view("\r\n");
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 4);
    const auto line = [&](const char* begin, const char* end, const char* next) {
        out.append(begin, end);
        if (next != end)
            out += lineEnd;
    };
    if (utf16)
        detail::forEachLine(text, Utf16Units(*utf16), line);
    else
        detail::forEachLine(text, ByteUnits{}, line);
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

namespace {

// The favourites file as found for the append, by the same rule as readFavourites.
std::optional<std::string> readFavourites(const FileLocation& location) {
    RegularFile file(location.folder(), location.name(), location.path());
    if (file.problem() == FileProblem::Missing)
        return std::nullopt;
    return detail::readOpenedFile<std::string>(file);
}

std::string_view lineEndOf(const std::optional<Utf16Order>& utf16) {
    return utf16 ? utf16LineEnd(*utf16) : std::string_view("\r\n");
}

// The memo's lines and the two empty lines that close the quote.
std::string quoteLines(std::string_view memoText, const std::optional<Utf16Order>& utf16) {
    std::string out = withCrLf(memoText, utf16);
    for (int i = 0; i < 2; ++i)
        out += lineEndOf(utf16);
    return out;
}

bool endsWithLineEnd(std::string_view bytes, const std::optional<Utf16Order>& utf16) {
    if (!utf16)
        return bytes.ends_with('\r') || bytes.ends_with('\n');
    const std::size_t units = bytes.size() / 2;
    if (units < 2) // the byte order mark alone
        return true;
    const char16_t last = utf16UnitAt(bytes.data() + (units - 1) * 2, *utf16);
    return last == u'\r' || last == u'\n';
}

} // namespace

std::string appendFavourite(const std::optional<std::string>& fileBytes, std::string_view memoText) {
    // Every byte of the lines already there is kept, NULs and what follows them included: the file
    // is the user's, and only its line ends may change.
    const std::optional<Utf16Order> utf16 = fileBytes ? utf16OrderMark(*fileBytes) : std::nullopt;
    std::string out = !fileBytes ? std::string()
                      : utf16    ? utf16LinesWithCrLf(*fileBytes, *utf16)
                                 : linesWithCrLf(*fileBytes);
    return out + quoteLines(memoText, utf16);
}

std::string favouriteAfter(std::string_view fileBytes, std::string_view memoText) {
    const std::optional<Utf16Order> utf16 = utf16OrderMark(fileBytes);
    std::string out;
    if (!fileBytes.empty() && !endsWithLineEnd(fileBytes, utf16))
        out = lineEndOf(utf16);
    return out + quoteLines(memoText, utf16);
}

bool appendToFavourites(const std::string& path, const QString& memo) {
    const FileLocation location(path, "Cannot create file " + path);
    const FileLock lock(location);
    if (!lock.acquired())
        location.fail(FileLock::HeldElsewhere);
    const std::optional<std::string> file = readFavourites(location);
    const EncodedFavourite encoded = encodeFavourite(file, memo, path);
    // A file that a new one renamed into its place would not keep (another user's in a shared
    // folder, one with more than one name) gets the new bytes only, after its old ones. One made
    // UTF-8 is rewritten whole all the same, in place where it must be.
    if (file && !encoded.becameUtf8 && !renameKeepsFile(location))
        appendToFile(location, favouriteAfter(*file, encoded.memo));
    else
        replaceFile(location, appendFavourite(encoded.file, encoded.memo));
    return encoded.becameUtf8;
}

bool isFavouritesFile(std::string_view quoteFileName, std::string_view favouritesFile) {
    return equalIgnoringCase(quoteFileName, favouritesFile);
}

} // namespace vq
