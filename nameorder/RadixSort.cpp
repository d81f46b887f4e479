// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/RadixSort.h"

#include <algorithm>
#include <vector>

namespace vq {

// Orders the entries by counting passes between two tables. Each pass must keep the order of the
// one before, so the scatter reads the entries front to back.
void radixSortByHead(BigVector<SortEntry>& entries) {
    const int bits = entries.size() < (std::size_t{1} << 16) ? 8 : 16;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    BigVector<SortEntry> spare(entries.size());
    // Digit d is counted at d + 1, so after summing, start[d] is the first place for d: counts 2,
    // 3 give starts 0, 2.
    std::vector<std::size_t> start((std::size_t{1} << bits) + 1);
    for (int shift = 0; shift < 64; shift += bits) {
        std::fill(start.begin(), start.end(), 0);
        for (const SortEntry& e : entries)
            ++start[((e.head >> shift) & mask) + 1];
        // Also skips every pass of an empty list, as start[0] is 0.
        if (std::any_of(start.begin(), start.end(), [&](std::size_t n) { return n == entries.size(); }))
            continue;
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (const SortEntry& e : entries)
            spare[start[(e.head >> shift) & mask]++] = e;
        entries.swap(spare);
    }
}

} // namespace vq
