// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The favourites file's encoding at an append: the quote goes in whole, whatever its script, and
// the quotes already there keep every character.

#include <QString>

#include <optional>
#include <string>

namespace vq {

struct EncodedFavourite {
    // The file's bytes as the append keeps them: as read, or transcoded to UTF-8; nothing for a
    // file that does not exist yet.
    std::optional<std::string> file;
    // The memo in the encoding of `file`.
    std::string memo;
    // Whether `file` is a Windows-1252 file made UTF-8 because the memo holds a character that
    // Windows-1252 has not.
    bool becameUtf8 = false;
};

// The memo in the file's own encoding (UTF-8 for a new file). A Windows-1252 file that cannot hold
// it becomes UTF-8, its bytes transcoded character by character, so nothing turns into "?". A
// UTF-16 file of an odd length ends in half a character: no unit can follow it without changing
// what it reads as, so it is refused with FileFailure("Cannot create file " + path, reason), and
// the caller leaves it as it is.
EncodedFavourite encodeFavourite(const std::optional<std::string>& fileBytes, const QString& memo,
                                 const std::string& path);

} // namespace vq
