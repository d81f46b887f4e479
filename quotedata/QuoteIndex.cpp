#include "QuoteIndex.h"

#include "QuoteName.h"

#include <limits>
#include <stdexcept>

namespace vq {

namespace {
template <typename Lines> QuoteIndex indexLines(const Lines& lines) {
    if (lines.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too many lines for a quote index");
    QuoteIndex index;
    index.QuoteStart.clear();
    bool lastLineEmpty = false;
    bool newQuote = true;
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 0; i < lineCount; ++i) {
        if (lines[static_cast<std::size_t>(i)].empty()) {
            // Empty lines pair up: every second one of a run opens the way for a new quote.
            if (lastLineEmpty) {
                lastLineEmpty = false;
                newQuote = true;
            } else {
                lastLineEmpty = true;
            }
            continue;
        }
        lastLineEmpty = false;
        if (newQuote) {
            index.QuoteStart.push_back(i);
            newQuote = false;
        }
    }
    index.QuoteCount = static_cast<std::int32_t>(index.QuoteStart.size());
    index.QuoteStart.push_back(lineCount);

    // The names go into a table sized once: a name is at most its first line, " [", the number
    // and "]".
    std::size_t bytes = 0;
    for (std::int32_t q = 0; q < index.QuoteCount; ++q)
        bytes += lines[static_cast<std::size_t>(index.QuoteStart[static_cast<std::size_t>(q)])].size() + 14;
    index.QuoteNames.reserve(static_cast<std::size_t>(index.QuoteCount), bytes);
    for (std::int32_t q = 0; q < index.QuoteCount; ++q) {
        appendQuoteName(index.QuoteNames.text(),
                        lines[static_cast<std::size_t>(index.QuoteStart[static_cast<std::size_t>(q)])], q);
        index.QuoteNames.endName();
    }
    return index;
}
} // namespace

QuoteIndex buildQuoteIndex(const LineList& lines) {
    return indexLines(lines);
}
QuoteIndex buildQuoteIndex(const LineBuffer& lines) {
    return indexLines(lines);
}

} // namespace vq
