// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/LineList.h"

#include "files/FileRead.h"
#include "quotedata/LineEnds.h"

namespace vq {

// Converts between raw text and lists of lines, leaving it to detail::forEachLine to say where a
// line ends. Splitting and CR LF rewriting walk the text twice, first to count lines, then to fill
// storage reserved from that count. Reading a list from disk cuts at the first NUL, while
// linesWithCrLf keeps it.
LineList splitLines(std::string_view text, NulByte nul) {
    if (nul == NulByte::EndsText)
        text = detail::textBeforeNul(text);

    // Counting first costs little and spares the list every reallocation.
    std::size_t count = 0;
    detail::forEachLine(text, [&](const char*, const char*) { ++count; });
    LineList lines;
    lines.reserve(count);
    detail::forEachLine(text, [&](const char* begin, const char* end) { lines.emplace_back(begin, end); });
    return lines;
}

std::string joinLines(const LineList& lines) {
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string linesWithCrLf(std::string_view text) {
    std::size_t lines = 0;
    detail::forEachLine(text, [&](const char*, const char*) { ++lines; });
    std::string out;
    // An upper bound, since the old line ends are counted too: "a\nb" reserves 3 + 2 * 2 = 7 bytes
    // and fills 6.
    out.reserve(text.size() + lines * 2);
    detail::forEachLine(text, [&](const char* begin, const char* end) {
        out.append(begin, end);
        out += "\r\n";
    });
    return out;
}

std::string readFileBytes(const std::string& path) {
    return detail::readWholeFile<std::string>(path);
}

LineList readLineList(const std::string& path) {
    return splitLines(readFileBytes(path));
}

} // namespace vq
