// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteText.h"

#include "quotedata/LineEnds.h"
#include "quotedata/QuoteName.h"

namespace vq {

// Cuts raw bytes down to what the window shows: one function gathers a quote's lines within the
// limits, the other takes the file name off a path.
std::string shownQuoteText(std::string_view quote, TextLimits limits, bool keepEmptyLines) {
    std::string text;
    detail::forEachLine(quote, [&](const char* begin, const char* end) {
        const std::string_view line(begin, static_cast<std::size_t>(end - begin));
        if (line.empty() && !keepEmptyLines)
            return true;
        const std::size_t length = utf8CutAt(line, limits.line);
        // The 1 is the newline: with a total of 10 and 5 bytes held, a line of 4 still fits and
        // one of 5 does not.
        if (text.size() + length + 1 > limits.total)
            return false;
        text.append(line.substr(0, length));
        text += '\n';
        return true;
    });
    return text;
}

std::string nameFromFilename(std::string_view path) {
    // A path that ends in a separator gives an empty name.
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        return std::string(path.substr(slash + 1));
    if (const auto colon = path.rfind(':'); colon != std::string_view::npos)
        return std::string(path.substr(colon + 1));
    return std::string(path);
}

} // namespace vq
