// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteHistory.h"

namespace vq {

// Keeps a bounded queue of quote numbers. A capacity of 0 becomes 1, so a full queue has an entry
// for push() to drop.
QuoteHistory::QuoteHistory(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

void QuoteHistory::push(std::int32_t quoteNo) {
    if (entries_.size() == capacity_)
        entries_.pop_front();
    entries_.push_back(quoteNo);
}

std::optional<std::int32_t> QuoteHistory::takeBack() {
    if (entries_.size() < 2)
        return std::nullopt;
    entries_.pop_back();
    // From 1, 2, 3 this hands out 2 and leaves 1.
    const std::int32_t previous = entries_.back();
    entries_.pop_back();
    return previous;
}

} // namespace vq
