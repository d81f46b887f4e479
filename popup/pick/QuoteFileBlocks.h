// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's quote file read in blocks of whole lines through one small buffer, so that starting
// the popup costs no memory in proportion to the file: it opens at every log-in, and a quote file
// of tens of thousands of quotes must not slow it down.

#include "files/RegularFile.h"
#include "quotedata/Utf16Text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace vq {

using LineViews = std::vector<std::string_view>;

// Appends the lines of `text` to `lines`, by the rules of the line list (vq::splitLines): a line
// ends at CR LF, a lone CR or a lone LF; a NUL byte ends the text; a last line without a line end
// is still a line, and a line end at the very end adds no empty line.
void splitLineViews(std::string_view text, LineViews& lines);

class QuoteFileBlocks {
  public:
    // A UTF-16 file (one that starts with a byte order mark) is given as UTF-8 without the mark,
    // decoded as vq::Utf16Decoder does, a piece at a time like any other file. A UTF-8 byte order
    // mark at the start of the text is left out, as QuoteFile leaves it out.
    //
    // Throws FileFailure("Cannot open file " + path), without a reason, when the file is no readable regular
    // file (RegularFile.h: missing, a folder, a device, a named pipe, no permission, an empty name),
    // never waiting to find out; so does a later read error. Only the bytes the file held when it
    // was opened are read, in every pass.
    explicit QuoteFileBlocks(const std::string& path, std::size_t bufferSize = 1 << 16);
    QuoteFileBlocks(const QuoteFileBlocks&) = delete;
    QuoteFileBlocks& operator=(const QuoteFileBlocks&) = delete;

    // The next bytes of the file, ending right after a line end (never between the CR and the LF of
    // a pair) or at the end of the file, so that the lines of successive blocks are the lines of
    // the file and no UTF-8 sequence is cut. False at the end of the file. The block stays valid
    // until the next call; a line longer than the buffer grows it.
    bool next(std::string_view& block);

    // Back to the first byte, for another pass.
    void rewind();

  private:
    [[noreturn]] void fail() const;
    // Reads on into buffer_ from end_, decoding UTF-16; returns how many bytes it put there, 0 at
    // the end of the file, or -1 with errno set, as read does.
    ssize_t readText();

    RegularFile file_;
    std::string buffer_; // unread bytes are buffer_[begin_, end_)
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool atStart_ = true; // no block given yet since the file was opened or rewound
    std::optional<Utf16Order> utf16_;
    std::optional<Utf16Decoder> decoder_;
    std::string raw_; // UTF-16 bytes as read, before they are decoded into buffer_
};

} // namespace vq
