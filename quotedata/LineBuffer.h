// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quote file's text kept whole, with a table of where each line lies in it.
//
// Lines read exactly as a LineList of the same text, but the file costs two allocations instead of
// one per line, both in huge pages once they are large: the viewer holds files of tens of
// thousands of quotes this way and loads them in a fraction of the time.

#include "HugePageAllocator.h"
#include "LineList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vq {

class LineBuffer {
  public:
    // The longest text a buffer holds: lines are placed by 32-bit offsets.
    static constexpr std::size_t MaxText = std::numeric_limits<std::uint32_t>::max();

    LineBuffer() = default;
    // Splits `text` by the rules of splitLines; nothing after a NUL byte is kept. Throws
    // std::length_error for a text longer than MaxText.
    explicit LineBuffer(BigString text);
    explicit LineBuffer(std::string_view text) : LineBuffer(BigString(text)) {}
    // The given lines, each kept exactly as it is (a line may even hold a line end).
    LineBuffer(const LineList& lines); // NOLINT: lets a plain line list stand in wherever lines are read

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(text_).substr(lines_[i].begin, lines_[i].length);
    }
    // The text the lines were taken from, up to its first NUL byte.
    std::string_view text() const { return text_; }

    friend bool operator==(const LineBuffer& a, const LineBuffer& b);

  private:
    struct Span {
        std::uint32_t begin;
        std::uint32_t length;
    };
    BigString text_;
    BigVector<Span> lines_;
};

// Reads a file into a LineBuffer; throws like readFileBytes, and for a file of more than
// LineBuffer::MaxText bytes.
LineBuffer readLineBuffer(const std::string& path);

} // namespace vq
