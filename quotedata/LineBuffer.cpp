// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBuffer.h"

#include "FileRead.h"
#include "LineEnds.h"

#include <stdexcept>

namespace vq {

// Builds the table of offsets and lengths by which a LineBuffer finds its lines in one text. A
// text is cut at its first NUL, its lines are counted, then each is recorded; a list's lines are
// appended end to end with nothing between them. Comparison goes line by line, since equal lines
// may lie at different offsets.
LineBuffer::LineBuffer(BigString text) : text_(std::move(text)) {
    text_.resize(detail::textBeforeNul(text_).size());
    if (text_.size() > MaxText)
        throw std::length_error("text too long for a line buffer");
    std::size_t count = 0;
    detail::forEachLine(text_, [&](const char*, const char*) { ++count; });
    lines_.reserve(count);
    const char* base = text_.data();
    detail::forEachLine(text_, [&](const char* begin, const char* end) {
        lines_.push_back({static_cast<std::uint32_t>(begin - base), static_cast<std::uint32_t>(end - begin)});
    });
}

LineBuffer::LineBuffer(const LineList& lines) {
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size();
    if (total > MaxText)
        throw std::length_error("text too long for a line buffer");
    text_.reserve(total);
    lines_.reserve(lines.size());
    for (const auto& line : lines) {
        // "ab" and "c" become the text "abc" with the spans {0, 2} and {2, 1}.
        lines_.push_back({static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(line.size())});
        text_.append(line);
    }
}

bool operator==(const LineBuffer& a, const LineBuffer& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The limit refuses an oversized file before its bytes are read.
LineBuffer readLineBuffer(const std::string& path) {
    return LineBuffer(detail::readWholeFile<BigString>(path, LineBuffer::MaxText));
}

} // namespace vq
