// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Appending a quote to the favourites file, kept apart from the dialog so it can be tested and run
// without a window.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace vq {

// InstallDir followed by "/FavQuote.txt". With no install folder the file lives in the user's data
// folder, since the root folder is no place a user can write.
std::string favouritesPath(const std::string& installDir);

// The favourites file's bytes, or nothing when it does not exist yet. A file that exists but cannot
// be read throws FileFailure("Cannot open file " + path, reason): taking it as empty would replace
// the user's favourites with the one new quote.
std::optional<std::string> readFavourites(const std::string& path);

// The file after one append: its earlier lines whole (a NUL byte is part of its line), each now
// ended by CR LF whatever ended it before, then the memo text with every line break written as
// CR LF, then two CR LF. An unedited quote thus becomes one more quote, followed by the two empty
// lines that close it. `memoText` is in the file's encoding: for a UTF-16 file (one that starts
// with a byte order mark) the lines are split and ended on 16-bit units in the mark's byte order
// (utf16LinesWithCrLf), and the memo is UTF-16 in that order too.
std::string appendFavourite(const std::optional<std::string>& fileBytes, std::string_view memoText);
// What an append in place adds after the existing file's bytes, which it leaves as they are: a
// line end where the last line has none, then the memo's lines and two line ends, as above.
std::string favouriteAfter(std::string_view fileBytes, std::string_view memoText);

// The whole append that the dialog's OK does. Under the favourites file's lock (FileLock), so two
// viewers appending at once both keep their quote: reads the file, turns `memo` into bytes by the
// file's own encoding (encodeFavourite: UTF-8 for a new file, and for a Windows-1252 file that
// cannot hold it) and replaces the file with the quote appended; a file that a replacement would
// not keep as it is to others (FileReplacement) gets favouriteAfter's bytes appended in place
// instead. A link on the way that another user owns is not followed. True when the file became
// UTF-8.
// Throws FileFailure("Cannot open file " + path, reason) when the file exists but cannot be read,
// and ("Cannot create file " + path, reason) when it cannot be written, when another program keeps
// the lock longer than a write waits, or when it is a UTF-16 file cut inside a character; the file
// is unchanged then.
bool appendToFavourites(const std::string& path, const QString& memo);

// Whether the quote file on show is the favourites file, so that the append must be reloaded. The
// two names are compared without regard to case in every script (equalIgnoringCase).
bool isFavouritesFile(std::string_view quoteFileName, std::string_view favouritesFile);

} // namespace vq
