// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of a text that arrives in pieces of any size, as a file is read: the rule of LineEnds.h
// applied across the cuts between pieces.

#include "quotedata/LineEnds.h"

#include <optional>
#include <string>
#include <string_view>

namespace vq {

// Splits text into lines on code units `Units` (ByteUnits or Utf16Units) by the rule of LineEnds.h,
// whatever the cuts between pieces: a CR LF split between two pieces is still one line end, a unit
// split between them still one unit. Every byte that is not part of a line end belongs to its line,
// NUL and lone surrogates included. A last line without a line end is a line; in UTF-16 an odd byte
// at the very end belongs to the last line, which is then the only line of an odd length.
template <typename Units> class LineSplitter {
    static_assert(Units::width == 1 || Units::width == 2);

  public:
    LineSplitter() = default;
    explicit LineSplitter(Units units) : units_(units) {}

    // Calls `onLine(bytes)` with every line that `piece` completes, without its line end.
    template <typename Emit> void feed(std::string_view piece, Emit&& onLine) {
        if constexpr (Units::width == 2) {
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
        }
        if (lfMayFollow_ && !piece.empty()) {
            if (units_.isLf(piece.data()))
                piece.remove_prefix(Units::width);
            lfMayFollow_ = false;
        }
        const char* const pieceEnd = piece.data() + piece.size();
        detail::forEachLine(piece, units_, [&](const char* begin, const char* end, const char* next) {
            const std::string_view line(begin, static_cast<std::size_t>(end - begin));
            if (end == pieceEnd) { // the next piece may go on with it
                partial_.append(line);
                return;
            }
            if (partial_.empty()) {
                onLine(line);
            } else {
                partial_.append(line);
                onLine(std::string_view(partial_));
                partial_.clear();
            }
            if (next == pieceEnd && static_cast<std::size_t>(next - end) == Units::width && units_.isCr(end))
                lfMayFollow_ = true;
        });
    }

    // The last line, when the text does not end with a line end.
    template <typename Emit> void finish(Emit&& onLine) {
        if constexpr (Units::width == 2) {
            if (oddByte_)
                partial_ += *oddByte_;
            oddByte_.reset();
        }
        if (!partial_.empty())
            onLine(std::string_view(partial_));
        partial_.clear();
    }

  private:
    Units units_;
    std::string partial_;
    bool lfMayFollow_ = false;
    // UTF-16 only: a first byte of a unit that the next piece completes, and the two put together.
    std::optional<char> oddByte_;
    std::string joined_;
};

} // namespace vq
