// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteStarts.h"

#include "quotedata/WorkInPieces.h"

#include <algorithm>

namespace vq {

// Packs rising offsets into blocks and merges several such tables into one. Offsets gather in
// pending_ until a block is full; it then moves to narrow_ or wide_, and blocks_ records which of
// them and where. Parts being joined may end in the middle of a block, so their packed blocks are
// not copied: JoinedReader reads the parts as one sequence, which is packed afresh.
void QuoteStarts::keepFullBlock() {
    const std::uint32_t first = pending_.front();
    // The offsets rise, so the last minus the first is the widest distance: from 1000 to 66535 it
    // is 65535 and fits 16 bits, to 66536 it does not.
    if (pending_.back() - first <= 0xFFFF) {
        blocks_.push_back({first, static_cast<std::uint32_t>(narrow_.size())});
        for (const std::uint32_t o : pending_)
            narrow_.push_back(static_cast<std::uint16_t>(o - first));
    } else {
        blocks_.push_back({first, static_cast<std::uint32_t>(wide_.size()) | Wide});
        wide_.insert(wide_.end(), pending_.begin(), pending_.end());
    }
}

// pending_ can keep its old offsets: size_ tells which of them count, and push_back overwrites
// them from the front.
void QuoteStarts::clear() {
    blocks_.clear();
    narrow_.clear();
    wide_.clear();
    size_ = 0;
}

// wide_ gets no room here, so blocks of long quotes still make it grow.
void QuoteStarts::reserve(std::size_t n) {
    blocks_.reserve(n / BlockSize + 1);
    narrow_.reserve(n);
}

std::size_t QuoteStarts::heldBytes() const {
    return blocks_.capacity() * sizeof(Block) + narrow_.capacity() * sizeof(std::uint16_t) +
           wide_.capacity() * sizeof(std::uint32_t) + sizeof(pending_);
}

namespace {

// Reads the offsets of several tables as one, from entry `k` on.
class JoinedReader {
  public:
    JoinedReader(const std::vector<const QuoteStarts*>& parts, const std::vector<std::size_t>& firstOf,
                 std::size_t k)
        : parts_(parts) {
        // Empty parts share their start with the part after them, and upper_bound passes them all:
        // for sizes 3, 0, 5 the starts are 0, 3, 3, 8, and k = 3 lands in part 2.
        part_ =
            static_cast<std::size_t>(std::upper_bound(firstOf.begin(), firstOf.end(), k) - firstOf.begin()) -
            1;
        k_ = k - firstOf[part_];
    }
    std::uint32_t next() {
        // A loop, as several empty parts may follow each other. It runs before the read, so taking
        // the very last entry does not step past the last part.
        while (k_ == parts_[part_]->size()) {
            ++part_;
            k_ = 0;
        }
        return (*parts_[part_])[k_++];
    }

  private:
    const std::vector<const QuoteStarts*>& parts_;
    std::size_t part_ = 0;
    std::size_t k_ = 0;
};

} // namespace

QuoteStarts QuoteStarts::joined(const std::vector<const QuoteStarts*>& parts, std::size_t threads) {
    std::vector<std::size_t> firstOf{0};
    for (const QuoteStarts* part : parts)
        firstOf.push_back(firstOf.back() + part->size());
    QuoteStarts all;
    all.size_ = firstOf.back();
    const std::size_t fullBlocks = all.size_ / BlockSize;
    // Which blocks are narrow decides where every entry goes: first each block's span, then the
    // slots in order, then the entries, each block on its own.
    all.blocks_.reserve(fullBlocks + 1);
    all.blocks_.resize(fullBlocks);
    workInPieces(fullBlocks, threads, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t b = begin; b < end; ++b) {
            const std::uint32_t first = JoinedReader(parts, firstOf, b * BlockSize).next();
            const std::uint32_t last = JoinedReader(parts, firstOf, b * BlockSize + BlockSize - 1).next();
            // For now the slot holds only the mark; its position is added below.
            all.blocks_[b] = {first, last - first <= 0xFFFF ? 0 : Wide};
        }
    });
    std::size_t narrow = 0;
    std::size_t wide = 0;
    // In block order on one thread, as each slot depends on the blocks of its kind before it:
    // narrow, wide, narrow get positions 0, 0 and 64.
    for (Block& block : all.blocks_) {
        std::size_t& used = (block.slot & Wide) != 0 ? wide : narrow;
        block.slot |= static_cast<std::uint32_t>(used);
        used += BlockSize;
    }
    // One more offset may complete the pending block, which then adds 64 entries to either table.
    all.narrow_.reserve(narrow + BlockSize);
    all.narrow_.resize(narrow);
    all.wide_.reserve(wide + BlockSize);
    all.wide_.resize(wide);
    workInPieces(fullBlocks, threads, [&](std::size_t, std::size_t begin, std::size_t end) {
        if (begin == end)
            return;
        JoinedReader reader(parts, firstOf, begin * BlockSize);
        for (std::size_t b = begin; b < end; ++b) {
            const Block block = all.blocks_[b];
            if (block.slot & Wide) {
                std::uint32_t* out = all.wide_.data() + (block.slot & ~Wide);
                for (std::size_t i = 0; i < BlockSize; ++i)
                    out[i] = reader.next();
            } else {
                std::uint16_t* out = all.narrow_.data() + block.slot;
                for (std::size_t i = 0; i < BlockSize; ++i)
                    out[i] = static_cast<std::uint16_t>(reader.next() - block.first);
            }
        }
    });
    // The rest stays pending, so push_back can go on from here: 130 offsets make two full blocks
    // and two pending entries.
    if (all.size_ % BlockSize != 0) {
        JoinedReader reader(parts, firstOf, fullBlocks * BlockSize);
        for (std::size_t i = 0; i < all.size_ % BlockSize; ++i)
            all.pending_[i] = reader.next();
    }
    return all;
}

} // namespace vq
