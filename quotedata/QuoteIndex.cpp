// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteIndex.h"

#include "QuoteName.h"

#include <limits>
#include <stdexcept>

namespace vq {

namespace {
// Finds the quotes in the suite's layout and, in the same pass, which layout the file is in.
template <typename Lines> QuoteLayout findSuiteQuotes(const Lines& lines, QuoteIndex& index) {
    LayoutDetector layout;
    bool lastLineEmpty = false;
    bool newQuote = true;
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        layout.addLine(line);
        if (line.empty()) {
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
    return layout.layout();
}

template <typename Lines> void findFortuneQuotes(const Lines& lines, QuoteIndex& index) {
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    std::int32_t first = -1, last = -1; // the quote's first and last non-empty lines so far
    const auto endQuote = [&] {
        if (first >= 0) {
            index.QuoteStart.push_back(first);
            index.QuoteEnd.push_back(last + 1);
        }
        first = last = -1;
    };
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (isFortuneSeparator(line)) {
            endQuote();
        } else if (!line.empty()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    endQuote();
}

template <typename Lines> QuoteIndex indexLines(const Lines& lines) {
    if (lines.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too many lines for a quote index");
    QuoteIndex index;
    index.QuoteStart.clear();
    // Most files are in the suite's layout: a fortune file is indexed again by its own rules.
    index.layout = findSuiteQuotes(lines, index);
    if (index.layout == QuoteLayout::Fortune) {
        index.QuoteStart.clear();
        findFortuneQuotes(lines, index);
    }
    index.QuoteCount = static_cast<std::int32_t>(index.QuoteStart.size());
    const auto lineCount = static_cast<std::int32_t>(lines.size());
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
