#include "QuoteIndex.h"

#include "QuoteName.h"

namespace vq {

namespace {
template <typename Lines> QuoteIndex indexLines(const Lines& lines) {
    QuoteIndex index;
    index.QuoteStart.clear();
    bool LastLineEmpty = false;
    bool newQuote = true;
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.empty()) {
            // Empty lines pair up: every second one of a run opens the way for a new quote.
            if (LastLineEmpty) {
                LastLineEmpty = false;
                newQuote = true;
            } else {
                LastLineEmpty = true;
            }
            continue;
        }
        LastLineEmpty = false;
        if (newQuote) {
            index.QuoteNames.push_back(quoteName(line, index.QuoteCount));
            index.QuoteStart.push_back(i);
            ++index.QuoteCount;
            newQuote = false;
        }
    }
    index.QuoteStart.push_back(lineCount);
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
