// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quote file's text as the viewer reads it: the bytes of an 8-bit file as they are, the text of a
// UTF-16 file as UTF-8, so that the index, the names, the search and the screen all work on one kind
// of text.

#include "files/RegularFile.h"
#include "quotedata/HugePageAllocator.h"
#include "quotedata/Utf16Text.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace vq {

struct QuoteFileText {
    // The file's bytes; for a UTF-16 file its text after the byte order mark, decoded by
    // Utf16Decoder (a lone surrogate or an odd last byte is U+FFFD).
    BigString text;
    // The file's byte order when it is UTF-16, told by its byte order mark; nothing for any other file.
    std::optional<Utf16Order> utf16;
};

// Throws FileFailure("Cannot open file " + path, reason) when the file is no readable regular file
// (RegularFile.h), cannot be read, or holds more than `limit` bytes; reads only as far as the file
// reached when it was opened.
QuoteFileText readQuoteFileText(const std::string& path,
                                std::size_t limit = std::numeric_limits<std::size_t>::max());
// The same for a file already opened, read through its descriptor: what was looked at is what is read.
QuoteFileText readQuoteFileText(RegularFile& file,
                                std::size_t limit = std::numeric_limits<std::size_t>::max());

// Reads the file at `path` as readQuoteFileText does, for files read one after another into one
// block: the bytes of an 8-bit file are appended to `block` and the result's text stays empty; a
// UTF-16 file gives its text in the result and leaves `block` as it was, as does a failure.
QuoteFileText appendQuoteFileText(const std::string& path, BigString& block,
                                  std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace vq
