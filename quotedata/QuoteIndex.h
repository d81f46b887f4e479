// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quote index: where each quote of a line list lies, and the name of every quote.

#include "LineBuffer.h"
#include "LineList.h"
#include "NameTable.h"
#include "QuoteLayout.h"

#include <cstdint>
#include <vector>

namespace vq {

// The lines from `first` up to `end` (not included).
struct LineRange {
    std::int64_t first;
    std::int64_t end;
};

struct QuoteIndex {
    QuoteLayout layout = QuoteLayout::Suite;
    // Entry q is the first line of quote q for q < QuoteCount; entry QuoteCount is the number of
    // lines. The table grows with the file, so no quote is ever dropped.
    std::vector<std::int32_t> QuoteStart{0};
    // In the fortune layout only: entry q is the line after the last non-empty line of quote q.
    std::vector<std::int32_t> QuoteEnd;
    std::int32_t QuoteCount = 0;
    // QuoteNames[q] is the name of quote q, in quote order.
    NameTable QuoteNames;

    // QuoteStart[k], or 0 for any k outside the table: a quote number left over from an earlier
    // file then names no lines, as an untouched slot of a fixed table would.
    std::int32_t startOf(std::int64_t k) const {
        return (k >= 0 && k < static_cast<std::int64_t>(QuoteStart.size())) ? QuoteStart[k] : 0;
    }

    // The lines of quote q. In the suite's layout they run up to the next quote, the empty lines
    // after it included; in the fortune layout they end with the quote's last non-empty line.
    LineRange linesOf(std::int64_t q) const {
        if (layout == QuoteLayout::Suite)
            return {startOf(q), startOf(q + 1)};
        const bool known = q >= 0 && q < static_cast<std::int64_t>(QuoteEnd.size());
        return {startOf(q), known ? QuoteEnd[static_cast<std::size_t>(q)] : 0};
    }

    // Whether the empty lines of a quote are part of what it shows: in fortune files they are, in
    // the suite's layout they only pair up to end quotes.
    bool showsEmptyLines() const { return layout == QuoteLayout::Fortune; }
};

// Indexes a line list in the layout it is written in (see LayoutDetector).
//
// Suite layout: the first non-empty line begins quote 0, and after it every run of two or more
// empty lines ends a quote; the next non-empty line begins the next one.
//
// Fortune layout: every "%" line ends a quote. A quote runs from its first non-empty line to its
// last one, the empty lines between them kept; a quote without a non-empty line is no quote.
QuoteIndex buildQuoteIndex(const LineList& lines);
QuoteIndex buildQuoteIndex(const LineBuffer& lines);

} // namespace vq
