// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each quote of a file starts, as rising byte offsets, packed: 64 offsets to a block, each
// kept as its distance from the block's first in 16 bits wherever the block spans less than 64 KiB,
// in full elsewhere. So the short quotes that come millions to a file cost about two bytes each,
// and long ones, which are few to a megabyte, four.

#include "quotedata/HugePageAllocator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vq {

class QuoteStarts {
  public:
    // Adds the next offset: never less than the one before. Inline, as a file of millions of
    // short quotes calls it for every other line.
    void push_back(std::uint32_t offset) {
        pending_[size_ % BlockSize] = offset;
        if (++size_ % BlockSize == 0)
            keepFullBlock();
    }
    void clear();
    // Room for `n` offsets in short blocks, so that the table need not grow until it holds them.
    void reserve(std::size_t n);

    std::size_t size() const { return size_; }
    std::uint32_t operator[](std::size_t k) const {
        const std::size_t b = k / BlockSize;
        if (b == blocks_.size())
            return pending_[k % BlockSize];
        const Block& block = blocks_[b];
        if (block.slot & Wide)
            return wide_[(block.slot & ~Wide) + k % BlockSize];
        return block.first + narrow_[block.slot + k % BlockSize];
    }

    std::size_t heldBytes() const;

    // The offsets of `parts`, one after the other: the tables of consecutive stretches of one text.
    // Made on up to `threads` threads, each entry written once, with room for one more offset.
    static QuoteStarts joined(const std::vector<const QuoteStarts*>& parts, std::size_t threads);

  private:
    static constexpr std::size_t BlockSize = 64;
    static constexpr std::uint32_t Wide = std::uint32_t{1} << 31;
    struct Block {
        std::uint32_t first; // the block's first offset
        std::uint32_t slot;  // where its entries begin in narrow_ or, marked Wide, in wide_
    };

    // Moves the pending offsets, a block's worth, into the packed tables.
    void keepFullBlock();

    BigVector<Block> blocks_; // every full block
    BigVector<std::uint16_t> narrow_;
    BigVector<std::uint32_t> wide_;
    std::array<std::uint32_t, BlockSize> pending_{}; // the offsets after the last full block
    std::size_t size_ = 0;
};

} // namespace vq
