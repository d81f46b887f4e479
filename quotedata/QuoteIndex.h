#pragma once
// The quote index: where each quote of a line list starts, and the name of every quote.

#include "LineBuffer.h"
#include "LineList.h"
#include "NameTable.h"

#include <cstdint>
#include <vector>

namespace vq {

struct QuoteIndex {
    // Entry q is the first line of quote q for q < QuoteCount; entry QuoteCount is the number of
    // lines. The table grows with the file, so no quote is ever dropped.
    std::vector<std::int32_t> QuoteStart{0};
    std::int32_t QuoteCount = 0;
    // QuoteNames[q] is the name of quote q, in quote order.
    NameTable QuoteNames;

    // QuoteStart[k], or 0 for any k outside the table: a quote number left over from an earlier
    // file then names no lines, as an untouched slot of a fixed table would.
    std::int32_t startOf(std::int64_t k) const {
        return (k >= 0 && k < static_cast<std::int64_t>(QuoteStart.size())) ? QuoteStart[k] : 0;
    }
};

// Indexes a line list: the first non-empty line begins quote 0, and after it every run of two or
// more empty lines ends a quote; the next non-empty line begins the next one.
QuoteIndex buildQuoteIndex(const LineList& lines);
QuoteIndex buildQuoteIndex(const LineBuffer& lines);

} // namespace vq
