// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteFileText.h"

#include "files/FileRead.h"

#include <string_view>
#include <utility>

namespace vq {

namespace {

// Reads an opened file onto the end of a block and looks for a byte order mark in the new bytes
// only. Without a mark they stay in the block; with one, the decoded text goes into the result and
// the block shrinks back. The public functions differ in who owns the block.
QuoteFileText appendOpenedQuoteFileText(RegularFile& file, BigString& block, std::size_t limit) {
    const std::size_t offset = block.size();
    detail::appendOpenedFile(file, block, limit);
    // Taken after the append, since growing the block may move its bytes.
    const std::string_view bytes = std::string_view(block).substr(offset);
    QuoteFileText read{{}, utf16OrderMark(bytes)};
    if (read.utf16) {
        // The file's bytes go as soon as their text is made: the two are held together only here.
        read.text = utf16ToUtf8<BigString>(bytes.substr(Utf16MarkSize), *read.utf16);
        block.resize(offset);
    }
    return read;
}

} // namespace

QuoteFileText appendQuoteFileText(const std::string& path, BigString& block, std::size_t limit) {
    RegularFile file(path);
    return appendOpenedQuoteFileText(file, block, limit);
}

QuoteFileText readQuoteFileText(RegularFile& file, std::size_t limit) {
    BigString bytes;
    QuoteFileText read = appendOpenedQuoteFileText(file, bytes, limit);
    // An 8-bit file's bytes are still in the local block, while a UTF-16 file's text is already in
    // the result.
    if (!read.utf16)
        read.text = std::move(bytes);
    return read;
}

QuoteFileText readQuoteFileText(const std::string& path, std::size_t limit) {
    RegularFile file(path);
    return readQuoteFileText(file, limit);
}

} // namespace vq
