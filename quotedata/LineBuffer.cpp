#include "LineBuffer.h"

#include "LineEnds.h"

namespace vq {

LineBuffer::LineBuffer(std::string text) : text_(std::move(text)) {
    text_.resize(detail::textBeforeNul(text_).size());
    std::size_t count = 0;
    detail::forEachLine(text_, [&](const char*, const char*) { ++count; });
    lines_.reserve(count);
    detail::adviseHugePages(lines_.data(), count * sizeof(Span));
    const char* base = text_.data();
    detail::forEachLine(text_, [&](const char* begin, const char* end) {
        lines_.push_back({static_cast<std::size_t>(begin - base), static_cast<std::size_t>(end - begin)});
    });
}

LineBuffer::LineBuffer(const LineList& lines) {
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size();
    text_.reserve(total);
    lines_.reserve(lines.size());
    for (const auto& line : lines) {
        lines_.push_back({text_.size(), line.size()});
        text_ += line;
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

LineBuffer readLineBuffer(const std::string& path) {
    return LineBuffer(readFileBytes(path));
}

} // namespace vq
