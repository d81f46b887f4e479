// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a UTF-16 file, split on its 16-bit units and written back in its own encoding: the
// converter's copy and the favourites file keep every line of such a file as it was.

#include "quotedata/Utf16Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace vq {

// CR LF in the given byte order.
std::string_view utf16LineEnd(Utf16Order order);

// Splits UTF-16 bytes (the text after the byte order mark) that arrive in pieces of any size into
// lines: a line ends at the unit CR followed by LF, at a lone CR or at a lone LF, also when a unit
// or a CR LF pair is split between two pieces. Every other unit, U+0000 and lone surrogates
// included, belongs to its line. A last line without a line end is a line; an odd byte at the very
// end belongs to the last line, which is then the only line of an odd length.
class Utf16LineSplitter {
  public:
    explicit Utf16LineSplitter(Utf16Order order) : order_(order) {}

    // Calls `onLine(bytes)` with every line that `piece` completes, without its line end.
    template <typename Emit> void feed(std::string_view piece, Emit&& onLine) {
        if (oddByte_) {
            joined_.assign(1, *oddByte_);
            joined_.append(piece);
            piece = joined_;
            oddByte_.reset();
        }
        if (piece.size() % 2 != 0) {
            oddByte_ = piece.back();
            piece.remove_suffix(1);
        }
        std::size_t p = 0;
        if (lfMayFollow_ && !piece.empty()) {
            if (unitAt(piece, 0) == u'\n')
                p = 2;
            lfMayFollow_ = false;
        }
        std::size_t lineStart = p;
        for (; p < piece.size(); p += 2) {
            const char16_t u = unitAt(piece, p);
            if (u != u'\r' && u != u'\n')
                continue;
            const std::string_view line = piece.substr(lineStart, p - lineStart);
            if (partial_.empty()) {
                onLine(line);
            } else {
                partial_.append(line);
                onLine(std::string_view(partial_));
                partial_.clear();
            }
            if (u == u'\r') {
                if (p + 2 == piece.size())
                    lfMayFollow_ = true;
                else if (unitAt(piece, p + 2) == u'\n')
                    p += 2;
            }
            lineStart = p + 2;
        }
        if (lineStart < piece.size())
            partial_.append(piece.substr(lineStart));
    }

    // The last line, when the text does not end with a line end.
    template <typename Emit> void finish(Emit&& onLine) {
        if (oddByte_)
            partial_ += *oddByte_;
        oddByte_.reset();
        if (!partial_.empty())
            onLine(std::string_view(partial_));
        partial_.clear();
    }

  private:
    char16_t unitAt(std::string_view piece, std::size_t at) const {
        return utf16UnitAt(piece.data() + at, order_);
    }

    Utf16Order order_;
    std::string partial_;
    std::string joined_;
    std::optional<char> oddByte_;
    bool lfMayFollow_ = false;
};

// Appends `line` and CR LF in UTF-16. A line of an odd length (the last of a file cut short inside
// a unit) first gets a zero byte that makes its last unit whole: the byte is kept, and the units
// written after it stay in step.
void appendUtf16Line(std::string& out, std::string_view line, Utf16Order order);

// A UTF-16 file's bytes, byte order mark included, as written back by the line rules: the mark
// where it was, then every line followed by CR LF (appendUtf16Line).
std::string utf16LinesWithCrLf(std::string_view bytes, Utf16Order order);

} // namespace vq
