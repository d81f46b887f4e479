// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/AsciiRankOrder.h"

#include "nameorder/CharacterRanks.h"
#include "nameorder/Collation.h"
#include "nameorder/RadixSort.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

namespace vq {

namespace {

// Below one name without ranks in this many, such names are placed among the sorted ranked ones.
constexpr std::size_t FewUnranked = 16;

// The order: two names whose characters all have ranks and whose ranks differ go by their ranks;
// any other two by their full sort keys; names with equal keys by their positions. Every way of
// sorting below gives exactly that order.
template <typename Source> class Sorter {
  public:
    Sorter(const Source& names, const UCollator* collator, std::size_t budget)
        : names_(names), collator_(collator), ranks_(collator), budget_(budget) {}

    // Sorts the names at positions[0] to positions[n - 1]; with `ascending`, those positions are
    // 0 to n - 1 in order.
    void sort(std::uint32_t* positions, std::size_t n, bool ascending) {
        if (n < 2)
            return;
        if (n <= budget_ / SortBytesPerName && n < (std::size_t{1} << 31))
            sortInOneGo(positions, n);
        else
            sortInBuckets(positions, n, ascending);
    }

    // ICU gave no key for some name: the order is not to be trusted.
    bool failed() const { return failed_; }

  private:
    // All names in one table of sort entries, which takes SortBytesPerName a name.
    void sortInOneGo(std::uint32_t* positions, std::size_t n) {
        BigVector<SortEntry> entries;
        entries.reserve(n);
        // Full sort keys, made when first needed: at once for names without ranks, else only for
        // the rare comparison that the ranks cannot settle.
        constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
        std::vector<std::uint32_t> keyOffset, keyLength;
        std::vector<std::uint8_t> keys;
        const auto ensureKey = [&](const SortEntry& e) {
            if (keyOffset.empty()) {
                keyOffset.assign(n, none);
                keyLength.assign(n, 0);
            }
            if (keyOffset[e.local] != none)
                return;
            const std::size_t offset = keys.size();
            if (!appendSortKey(collator_, names_.text(e.position), keys) || keys.size() >= none) {
                failed_ = true;
                keys.resize(offset);
            }
            keyOffset[e.local] = static_cast<std::uint32_t>(offset);
            keyLength[e.local] = static_cast<std::uint32_t>(keys.size() - offset);
        };

        for (std::size_t i = 0; i < n; ++i) {
            const auto& name = names_.rankable(positions[i]);
            const auto head = ranks_.head(name);
            SortEntry entry{
                head.value_or(0), {}, positions[i], static_cast<std::uint32_t>(i), head ? 1u : 0u};
            if (head)
                for (std::size_t depth = 1; depth <= WordsAhead; ++depth)
                    entry.ahead[depth - 1] = ranks_.word(name, depth);
            entries.push_back(entry);
            if (!head)
                ensureKey(entries.back());
        }
        // The ranks of a ranked name from `depth` words on.
        const auto word = [&](const SortEntry& e, std::size_t depth) {
            return depth <= WordsAhead ? e.ahead[depth - 1] : ranks_.word(names_.rankable(e.position), depth);
        };

        // Names whose ranks are all equal, and names without ranks, are ordered by their full keys.
        const auto byKey = [&](const SortEntry& a, const SortEntry& b) {
            ensureKey(a);
            ensureKey(b);
            const std::uint8_t* k = keys.data();
            if (const int c = compareSortKeys(k + keyOffset[a.local], keyLength[a.local],
                                              k + keyOffset[b.local], keyLength[b.local]);
                c != 0)
                return c < 0;
            return a.position < b.position;
        };
        // Only ranked names, the usual case: sorted eight ranks at a time, a radix sort on the first
        // eight, then each run that shares them by the next eight, and so on; so no comparison
        // walks a prefix that names share more than once.
        const auto sortRanked = [&] {
            radixSortByHead(entries);
            struct Run {
                std::size_t begin, end, depth;
            };
            std::vector<Run> runs;
            const auto splitRuns = [&](std::size_t begin, std::size_t end, std::size_t depth) {
                for (std::size_t i = begin; i < end;) {
                    std::size_t j = i + 1;
                    while (j < end && entries[j].head == entries[i].head)
                        ++j;
                    if (j - i > 1) {
                        // A word that ends in a zero holds the end of its names: they rank alike.
                        if ((entries[i].head & 0xFF) == 0)
                            std::sort(entries.begin() + i, entries.begin() + j, byKey);
                        else
                            runs.push_back({i, j, depth + 1});
                    }
                    i = j;
                }
            };
            splitRuns(0, entries.size(), 0);
            while (!runs.empty()) {
                const Run run = runs.back();
                runs.pop_back();
                for (std::size_t i = run.begin; i < run.end; ++i)
                    entries[i].head = word(entries[i], run.depth);
                std::sort(entries.begin() + run.begin, entries.begin() + run.end,
                          [](const SortEntry& a, const SortEntry& b) { return a.head < b.head; });
                splitRuns(run.begin, run.end, run.depth);
            }
        };
        // Where some names need their full keys anyway: ranks where both names have them.
        const auto inOrder = [&](const SortEntry& a, const SortEntry& b) {
            if (a.ranked && b.ranked) {
                if (a.head != b.head)
                    return a.head < b.head;
                for (std::size_t depth = 1;; ++depth) {
                    const std::uint64_t x = word(a, depth);
                    const std::uint64_t y = word(b, depth);
                    if (x != y)
                        return x < y;
                    if ((x & 0xFF) == 0)
                        break;
                }
            }
            return byKey(a, b);
        };

        const auto unranked = static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const SortEntry& e) { return !e.ranked; }));
        if (unranked == 0) {
            sortRanked();
        } else if (unranked * FewUnranked < n) {
            // A few names without ranks among many (a tab or an accent here and there, as in the
            // fortune collections) would send every comparison down the slow way. Instead the
            // ranked names are sorted as usual, and each other one is put in its place among them
            // by a binary search, which builds full keys for a few dozen ranked names only.
            std::vector<SortEntry> others;
            others.reserve(unranked);
            std::size_t kept = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (entries[i].ranked)
                    entries[kept++] = entries[i];
                else
                    others.push_back(entries[i]);
            }
            entries.resize(kept);
            sortRanked();
            std::sort(others.begin(), others.end(), byKey);
            std::vector<std::size_t> place(others.size());
            for (std::size_t j = 0; j < others.size(); ++j)
                place[j] = static_cast<std::size_t>(
                    std::lower_bound(entries.begin(), entries.end(), others[j], inOrder) - entries.begin());
            // Merged from the back, into the room the others leave at the end.
            entries.resize(n);
            std::size_t to = n, from = kept;
            for (std::size_t j = others.size(); j-- > 0;) {
                while (from > place[j])
                    entries[--to] = entries[--from];
                entries[--to] = others[j];
            }
        } else {
            std::sort(entries.begin(), entries.end(), inOrder);
        }
        for (std::size_t i = 0; i < n; ++i)
            positions[i] = entries[i].position;
    }

    // One name as the bucketing looks at it.
    struct Probe {
        std::uint32_t position = 0;
        bool ranked = false;
        std::string ranks;      // when ranked: the rank of every character
        std::uint64_t head = 0; // and the first eight of them, as head() gives them
        bool keyMade = false;
        std::vector<std::uint8_t> key; // the full sort key, once needed
    };

    void load(Probe& probe, std::uint32_t position) {
        probe.position = position;
        probe.ranked = ranks_.rankString(names_.rankable(position), probe.ranks);
        probe.head = 0;
        if (probe.ranked)
            for (std::size_t k = 0; k < 8 && k < probe.ranks.size(); ++k)
                probe.head |= std::uint64_t{static_cast<std::uint8_t>(probe.ranks[k])} << (8 * (7 - k));
        probe.keyMade = false;
    }
    const std::vector<std::uint8_t>& keyOf(Probe& probe) {
        if (!probe.keyMade) {
            probe.key.clear();
            if (!appendSortKey(collator_, names_.text(probe.position), probe.key))
                failed_ = true;
            probe.keyMade = true;
        }
        return probe.key;
    }
    bool less(Probe& a, Probe& b) {
        if (a.ranked && b.ranked) {
            if (a.head != b.head)
                return a.head < b.head;
            if (const int c = a.ranks.compare(b.ranks); c != 0)
                return c < 0;
        }
        const auto& x = keyOf(a);
        const auto& y = keyOf(b);
        if (const int c = compareSortKeys(x.data(), x.size(), y.data(), y.size()); c != 0)
            return c < 0;
        return a.position < b.position;
    }

    // Too many names for one table: names drawn from all over the list part it into buckets, each
    // name is put in its bucket (one byte a name says which), and each bucket is sorted on its own.
    void sortInBuckets(std::uint32_t* positions, std::size_t n, bool ascending) {
        // Buckets of half the budget each, as far as 256 buckets go; a bucket that comes out too big
        // is parted again.
        const std::size_t perBucket = std::max<std::size_t>(budget_ / 2 / SortBytesPerName, 1);
        const std::size_t buckets = std::clamp<std::size_t>((n + perBucket - 1) / perBucket, 2, 256);

        // 32 names a bucket, one from each stretch of the list, at a place that varies from stretch
        // to stretch so that no regular pattern of the file can line up with the draw.
        std::vector<std::uint32_t> splitters;
        {
            const std::size_t drawn = std::min(n, buckets * 32);
            std::vector<Probe> sample(drawn);
            std::uint64_t state = 0x9E3779B97F4A7C15u;
            for (std::size_t k = 0; k < drawn; ++k) {
                const std::size_t from = k * n / drawn, to = (k + 1) * n / drawn;
                state = state * 6364136223846793005u + 1442695040888963407u;
                load(sample[k], positions[from + static_cast<std::size_t>((state >> 33) % (to - from))]);
            }
            std::vector<std::size_t> sorted(drawn);
            std::iota(sorted.begin(), sorted.end(), std::size_t{0});
            std::sort(sorted.begin(), sorted.end(),
                      [&](std::size_t a, std::size_t b) { return less(sample[a], sample[b]); });
            for (std::size_t b = 1; b < buckets; ++b)
                splitters.push_back(sample[sorted[b * drawn / buckets]].position);
        }
        std::vector<Probe> bounds(splitters.size());
        for (std::size_t b = 0; b < splitters.size(); ++b)
            load(bounds[b], splitters[b]);

        // Name i goes into the bucket of the first bound above it.
        std::vector<std::uint8_t> bucketOf(n);
        std::vector<std::size_t> start(buckets + 1, 0);
        Probe probe;
        for (std::size_t i = 0; i < n; ++i) {
            load(probe, positions[i]);
            std::size_t low = 0, high = bounds.size();
            while (low < high) {
                const std::size_t middle = (low + high) / 2;
                if (less(probe, bounds[middle]))
                    high = middle;
                else
                    low = middle + 1;
            }
            bucketOf[i] = static_cast<std::uint8_t>(low);
            ++start[low + 1];
        }
        for (std::size_t b = 1; b <= buckets; ++b)
            start[b] += start[b - 1];

        if (ascending) {
            // Positions 0 to n - 1 are rewritten in bucket order, each bucket still in file order,
            // so its names are read front to back.
            std::vector<std::size_t> next(start.begin(), start.end() - 1);
            for (std::size_t i = 0; i < n; ++i)
                positions[next[bucketOf[i]]++] = static_cast<std::uint32_t>(i);
        } else {
            // In place, swapping each misplaced name into its bucket; then each bucket in file order.
            std::vector<std::size_t> next(start.begin(), start.end() - 1);
            for (std::size_t b = 0; b < buckets; ++b) {
                while (next[b] < start[b + 1]) {
                    const std::size_t i = next[b];
                    const std::uint8_t home = bucketOf[i];
                    if (home == b) {
                        ++next[b];
                        continue;
                    }
                    const std::size_t j = next[home]++;
                    std::swap(positions[i], positions[j]);
                    std::swap(bucketOf[i], bucketOf[j]);
                }
            }
            for (std::size_t b = 0; b < buckets; ++b)
                std::sort(positions + start[b], positions + start[b + 1]);
        }
        // Given back before the buckets are sorted (assigning {} would keep the memory).
        std::vector<std::uint8_t>().swap(bucketOf);
        std::vector<Probe>().swap(bounds);
        for (std::size_t b = 0; b < buckets; ++b)
            sort(positions + start[b], start[b + 1] - start[b], false);
    }

    const Source& names_;
    const UCollator* collator_;
    const AsciiRanks ranks_;
    const std::size_t budget_;
    bool failed_ = false;
};

template <typename Source>
std::vector<std::uint32_t> asciiRankOrderOf(const Source& names, std::size_t budget) {
    const IcuCollator collator = openListCollator();
    const std::size_t count = names.count;
    if (!collator || count >= std::numeric_limits<std::uint32_t>::max())
        return {};
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    Sorter<Source> sorter(names, collator.get(), budget);
    sorter.sort(order.data(), count, true);
    if (sorter.failed())
        return {};
    return order;
}

} // namespace

std::vector<std::uint32_t> asciiRankOrder(const DisplayNames& names, std::size_t budget) {
    return asciiRankOrderOf(names, budget);
}

std::vector<std::uint32_t> asciiRankOrder(const FileNames& names, std::size_t budget) {
    return asciiRankOrderOf(names, budget);
}

} // namespace vq
