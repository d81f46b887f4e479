#pragma once
// A quote file's text kept whole, with a table of where each line lies in it.
//
// Lines read exactly as a LineList of the same text, but the file costs two allocations instead of
// one per line: the viewer holds files of tens of thousands of quotes this way and loads them in
// a fraction of the time.

#include "LineList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class LineBuffer {
  public:
    LineBuffer() = default;
    // Splits `text` by the rules of splitLines; nothing after a NUL byte is kept.
    explicit LineBuffer(std::string text);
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
        std::size_t begin;
        std::size_t length;
    };
    std::string text_;
    std::vector<Span> lines_;
};

// Reads a file into a LineBuffer; throws like readFileBytes.
LineBuffer readLineBuffer(const std::string& path);

} // namespace vq
