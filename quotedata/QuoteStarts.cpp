// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteStarts.h"

namespace vq {

void QuoteStarts::push_back(std::uint32_t offset) {
    pending_[size_ % BlockSize] = offset;
    if (++size_ % BlockSize != 0)
        return;
    const std::uint32_t first = pending_.front();
    if (pending_.back() - first <= 0xFFFF) {
        blocks_.push_back({first, static_cast<std::uint32_t>(narrow_.size())});
        for (const std::uint32_t o : pending_)
            narrow_.push_back(static_cast<std::uint16_t>(o - first));
    } else {
        blocks_.push_back({first, static_cast<std::uint32_t>(wide_.size()) | Wide});
        wide_.insert(wide_.end(), pending_.begin(), pending_.end());
    }
}

void QuoteStarts::clear() {
    blocks_.clear();
    narrow_.clear();
    wide_.clear();
    size_ = 0;
}

std::size_t QuoteStarts::heldBytes() const {
    return blocks_.capacity() * sizeof(Block) + narrow_.capacity() * sizeof(std::uint16_t) +
           wide_.capacity() * sizeof(std::uint32_t) + sizeof(pending_);
}

} // namespace vq
