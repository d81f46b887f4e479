// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteText.h"

#include "QuoteName.h"

#include <algorithm>

namespace vq {

std::string shownQuoteText(const LineBuffer& lines, std::int64_t first, std::int64_t end, TextLimits limits,
                           bool keepEmptyLines) {
    const auto count = static_cast<std::int64_t>(lines.size());
    // Clamping both ends keeps the indexing valid; a reversed range gives an empty text.
    first = std::max<std::int64_t>(first, 0);
    end = std::min(end, count);
    std::string text;
    for (std::int64_t i = first; i < end; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.empty() && !keepEmptyLines)
            continue;
        const std::size_t length = utf8CutAt(line, limits.line);
        // The 1 is for the newline. The first line that does not fit ends the text, even if a
        // later one would: with a total of 10, "abcd" takes 5 and "efghi" would make 11.
        if (text.size() + length + 1 > limits.total)
            break;
        text.append(line.substr(0, length));
        text += '\n';
    }
    return text;
}

std::string nameFromFilename(std::string_view path) {
    // A slash wins over a colon, so "C:\a\b.txt" gives "b.txt"; a path ending in a slash gives an
    // empty name.
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        return std::string(path.substr(slash + 1));
    if (const auto colon = path.rfind(':'); colon != std::string_view::npos)
        return std::string(path.substr(colon + 1));
    return std::string(path);
}

} // namespace vq
