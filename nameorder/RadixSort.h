// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries both sorts of many names sort, and the radix sort that orders them by their first
// ranks: both sorts order names by ranks some characters at a time, a radix sort on the first of
// them, then each run of names that share them by the next, so that no comparison walks a
// beginning that names share more than once.

#include "nameorder/NameOrder.h"
#include "quotedata/HugePageAllocator.h"

#include <cstddef>
#include <cstdint>

namespace vq {

// Read with the first ranks while the names are read in order: the ranks of the characters after
// them, which runs of names sharing their beginnings are sorted by next. Reading them later, name
// by name in sorted order, would miss the cache at every name.
inline constexpr std::size_t WordsAhead = 2;

struct SortEntry {
    std::uint64_t head;              // the first ranks of the name (later: those it is sorted by)
    std::uint64_t ahead[WordsAhead]; // the ranks of the characters after them, a word each
    std::uint32_t position;          // in the source; keeps equal names in their order
    std::uint32_t local : 31;        // in the names being sorted, where the full key is kept
    std::uint32_t ranked : 1;        // 1 when every character of the name has a rank
};
// A sort in one go holds an entry, the spare entry the radix sort moves it to and two positions.
static_assert(sizeof(SortEntry) + sizeof(SortEntry) + 2 * sizeof(std::uint32_t) <= SortBytesPerName);

// A stable sort by `head`, a digit at a time from the lowest; digits that all entries share are
// skipped. Long lists take 16-bit digits, half the passes over them for a table of counts that only
// they repay.
void radixSortByHead(BigVector<SortEntry>& entries);

} // namespace vq
