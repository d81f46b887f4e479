// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/NameOrder.h"

#include "quotedata/HugePageAllocator.h"
#include "quotedata/Windows1252Characters.h"
#include "quotedata/WorkInPieces.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vq {

namespace {

std::uint32_t code(QChar c) {
    return c.unicode();
}
std::uint32_t code(char c) {
    return static_cast<unsigned char>(c);
}

QLocale listLocale() {
    // The C locale collates by code point, case first; lists on screen want the language-neutral
    // order there instead.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The order itself: QCollator's, which is ICU's collation of the locale with case ignored,
// punctuation counted and digits compared as text.
QCollator listCollator() {
    QCollator collator{listLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using IcuCollator = std::unique_ptr<UCollator, CollatorCloser>;

// The collator QCollator opens for listCollator(), opened on ICU directly so that sorting can work
// on raw sort keys.
IcuCollator openListCollator() {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = listLocale().bcp47Name().replace('-', '_').toLatin1();
    IcuCollator collator(ucol_open(name.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return U_FAILURE(status) ? nullptr : std::move(collator);
}

// Appends the sort key of `text` to `buffer`; false when ICU gives none.
bool appendSortKey(const UCollator* collator, const QString& text, std::vector<std::uint8_t>& buffer) {
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<std::int32_t>(text.size());
    const std::size_t offset = buffer.size();
    std::size_t room = 32 + 4 * static_cast<std::size_t>(length);
    buffer.resize(offset + room);
    auto size = static_cast<std::size_t>(
        ucol_getSortKey(collator, units, length, buffer.data() + offset, static_cast<std::int32_t>(room)));
    if (size > room) {
        room = size;
        buffer.resize(offset + room);
        size = static_cast<std::size_t>(ucol_getSortKey(collator, units, length, buffer.data() + offset,
                                                        static_cast<std::int32_t>(room)));
    }
    buffer.resize(offset + size);
    return size > 0;
}

// Whether every byte is printable ASCII, from space to tilde: eight bytes at a time.
bool isPrintableAscii(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    std::size_t k = 0;
    for (; k + 8 <= text.size(); k += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, text.data() + k, 8);
        // A byte below space gets its high bit when space is taken away, tilde + 1 (DEL) when one
        // is added; a byte of 128 or more has it already. A borrow or a carry between bytes
        // starts only at a byte that is out anyway.
        if (((x - ones * ' ') | (x + ones * (127 - '~')) | x) & highs)
            return false;
    }
    for (; k < text.size(); ++k)
        if (static_cast<unsigned char>(text[k] - ' ') > '~' - ' ')
            return false;
    return true;
}

// Building a full sort key costs about a microsecond a name. Most names are plain ASCII, and for
// those a cheaper key gives the same order wherever it tells two names apart: when no contraction
// or tailoring of the locale touches an ASCII character, each such character stands for exactly
// one primary weight, so comparing the characters' primary ranks one by one orders two names as
// the collation's first level does. Only names with equal ranks (the same letters in another case)
// and names holding other characters need the full key.
class PrimaryRanks {
  public:
    explicit PrimaryRanks(const UCollator* collator) {
        std::array<bool, 128> excluded{};
        UErrorCode status = U_ZERO_ERROR;
        USet* tailored = ucol_getTailoredSet(collator, &status);
        if (U_FAILURE(status))
            return;
        const std::int32_t items = uset_getItemCount(tailored);
        for (std::int32_t i = 0; i < items; ++i) {
            UChar32 first = 0, last = 0;
            UChar text[64];
            const std::int32_t length = uset_getItem(tailored, i, &first, &last, text, 64, &status);
            if (U_FAILURE(status)) {
                excluded.fill(true); // a string too long to look at: trust no character
                break;
            }
            if (length == 0) {
                for (UChar32 c = first; c <= last && c < 128; ++c)
                    excluded[static_cast<std::size_t>(c)] = true;
            } else {
                for (std::int32_t k = 0; k < length; ++k)
                    if (text[k] < 128)
                        excluded[text[k]] = true;
            }
        }
        uset_close(tailored);

        // The primary part of a key is what comes before the first level separator (byte 1).
        std::array<std::vector<std::uint8_t>, 128> primaries;
        std::vector<int> candidates;
        for (int c = 0; c < 128; ++c) {
            if (excluded[static_cast<std::size_t>(c)])
                continue;
            std::vector<std::uint8_t> key;
            if (!appendSortKey(collator, QString(QChar(c)), key))
                continue;
            const auto end = std::find_if(key.begin(), key.end(), [](std::uint8_t b) { return b <= 1; });
            if (end == key.begin())
                continue; // ignorable: it has no primary weight to rank
            primaries[static_cast<std::size_t>(c)].assign(key.begin(), end);
            candidates.push_back(c);
        }
        std::sort(candidates.begin(), candidates.end(),
                  [&](int a, int b) { return primaries[std::size_t(a)] < primaries[std::size_t(b)]; });
        std::uint8_t rank = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const auto c = static_cast<std::size_t>(candidates[i]);
            if (i == 0 || primaries[c] != primaries[static_cast<std::size_t>(candidates[i - 1])])
                ++rank;
            ranks_[c] = rank;
        }
        constexpr std::ptrdiff_t space = ' ', tilde = '~';
        printableRanked_ =
            std::all_of(ranks_.begin() + space, ranks_.begin() + tilde + 1, [](std::uint8_t r) { return r; });
    }

    // The rank of one character: 0 when it has none. Names come as QStrings or as bytes: a byte
    // above 127 has no rank, so only plain ASCII bytes are ranked, and those read the same in every
    // encoding a quote file may have.
    template <typename Char> std::uint8_t of(Char ch) const {
        const std::uint32_t c = code(ch);
        return c < 128 ? ranks_[c] : 0;
    }

    // The ranks of the first eight characters as one number that orders as they do (a shorter name
    // padded with zeros), or nothing when some character of the name has no rank.
    template <typename Text> std::optional<std::uint64_t> head(const Text& text) const {
        std::uint64_t word = 0;
        const auto length = static_cast<std::size_t>(text.size());
        if constexpr (std::is_same_v<Text, std::string_view>) {
            // Most names are printable ASCII. Where every such character has a rank, a name is
            // known to be ranked without looking its characters up one by one.
            if (printableRanked_ && isPrintableAscii(text)) {
                {
                    for (std::size_t k = 0; k < 8 && k < length; ++k)
                        word |= std::uint64_t{of(text[k])} << (8 * (7 - k));
                    return word;
                }
            }
        }
        for (std::size_t k = 0; k < length; ++k) {
            const std::uint8_t rank = of(text[static_cast<qsizetype>(k)]);
            if (rank == 0)
                return std::nullopt;
            if (k < 8)
                word |= std::uint64_t{rank} << (8 * (7 - k));
        }
        return word;
    }

    // The ranks of characters 8 * depth to 8 * depth + 7 of a ranked name, as head() gives them.
    template <typename Text> std::uint64_t word(const Text& text, std::size_t depth) const {
        std::uint64_t w = 0;
        const std::size_t from = 8 * depth;
        const auto length = static_cast<std::size_t>(text.size());
        for (std::size_t k = 0; k < 8 && from + k < length; ++k)
            w |= std::uint64_t{of(text[static_cast<qsizetype>(from + k)])} << (8 * (7 - k));
        return w;
    }

    // The ranks of every character of the name, one byte each, so that two ranked names compare
    // as their rank strings do (a shorter one first when it is the other's beginning); false, with
    // `out` unfinished, when some character has no rank.
    template <typename Text> bool rankString(const Text& text, std::string& out) const {
        const auto length = static_cast<std::size_t>(text.size());
        out.resize(length);
        for (std::size_t k = 0; k < length; ++k) {
            const std::uint8_t rank = of(text[static_cast<qsizetype>(k)]);
            if (rank == 0)
                return false;
            out[k] = static_cast<char>(rank);
        }
        return true;
    }

  private:
    std::array<std::uint8_t, 128> ranks_{}; // 0: no rank
    bool printableRanked_ = false;          // every character from space to tilde has a rank
};

// Read with the first eight ranks while the names are read in order: the ranks of the sixteen
// characters after them, which runs of names sharing their beginnings are sorted by next. Reading
// them later, name by name in sorted order, would miss the cache at every name.
constexpr std::size_t WordsAhead = 2;

// Below one name without ranks in this many, such names are placed among the sorted ranked ones.
constexpr std::size_t FewUnranked = 16;

struct SortEntry {
    std::uint64_t head; // the ranks of the first eight characters (later: of the eight sorted by)
    std::uint64_t ahead[WordsAhead]; // the ranks of the characters after them, eight to a word
    std::uint32_t position;          // in the source; keeps equal names in their order
    std::uint32_t local : 31;        // in the names being sorted, where the full key is kept
    std::uint32_t ranked : 1;        // 1 when every character of the name has a rank
};
static_assert(sizeof(SortEntry) + sizeof(SortEntry) + 2 * sizeof(std::uint32_t) <= SortBytesPerName);

// A stable sort by `head`, a digit at a time from the lowest; digits that all entries share are
// skipped. Long lists take 16-bit digits, half the passes over them for a table of counts that only
// they repay.
void radixSortByHead(BigVector<SortEntry>& entries) {
    const int bits = entries.size() < (std::size_t{1} << 16) ? 8 : 16;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    BigVector<SortEntry> spare(entries.size());
    std::vector<std::size_t> start((std::size_t{1} << bits) + 1);
    for (int shift = 0; shift < 64; shift += bits) {
        std::fill(start.begin(), start.end(), 0);
        for (const SortEntry& e : entries)
            ++start[((e.head >> shift) & mask) + 1];
        if (std::any_of(start.begin(), start.end(), [&](std::size_t n) { return n == entries.size(); }))
            continue;
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (const SortEntry& e : entries)
            spare[start[(e.head >> shift) & mask]++] = e;
        entries.swap(spare);
    }
}

int compareBytes(const std::uint8_t* a, std::size_t aLength, const std::uint8_t* b, std::size_t bLength) {
    if (const int c = std::memcmp(a, b, std::min(aLength, bLength)); c != 0)
        return c;
    return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

// Puts names of a source in list order. The source gives `count`, `rankable(i)` (name i as it can
// be ranked: a QString, or bytes valid until the next call) and `text(i)` (name i as shown), so
// names of plain ASCII never need to become strings of the toolkit.
//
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
            if (const int c = compareBytes(k + keyOffset[a.local], keyLength[a.local], k + keyOffset[b.local],
                                           keyLength[b.local]);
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
        if (const int c = compareBytes(x.data(), x.size(), y.data(), y.size()); c != 0)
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
    const PrimaryRanks ranks_;
    const std::size_t budget_;
    bool failed_ = false;
};

// The positions of a source's names in list order; empty when ICU fails us.
template <typename Source> std::vector<std::uint32_t> icuOrder(const Source& names, std::size_t budget) {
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

// The same order through QCollator's own sort keys, for when ICU cannot be used directly.
template <typename Source> std::vector<std::uint32_t> qtOrder(const Source& names) {
    const QCollator collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.count);
    for (std::size_t i = 0; i < names.count; ++i)
        keys.push_back(collator.sortKey(names.text(i)));
    std::vector<std::uint32_t> order(names.count);
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

template <typename Source> std::vector<std::uint32_t> orderOf(const Source& names, std::size_t budget) {
    std::vector<std::uint32_t> order = icuOrder(names, budget);
    if (order.size() != names.count)
        order = qtOrder(names);
    return order;
}

struct DisplayNames {
    const QStringList& names;
    std::size_t count = static_cast<std::size_t>(names.size());
    const QString& rankable(std::size_t i) const { return names[static_cast<qsizetype>(i)]; }
    const QString& text(std::size_t i) const { return rankable(i); }
};

// A file's names as the list shows them, made one at a time into one buffer.
struct FileNames {
    FileNames(const NameSource& source, TextEncoding encoding) : source(source), encoding(encoding) {}
    std::string_view rankable(std::size_t i) const {
        buffer.clear();
        source.appendName(i, buffer);
        return buffer;
    }
    QString text(std::size_t i) const { return decodeText(rankable(i), encoding); }

    const NameSource& source;
    TextEncoding encoding;
    std::size_t count = source.count();
    mutable std::string buffer;
};

// The strings of two characters or more that the collator weighs as one (contractions, prefix
// rules, and those its locale tailors), each as its characters; nothing when ICU cannot say.
// Asked once for each locale: ICU builds them anew at every call, which costs milliseconds.
const std::vector<std::u32string>* contractionsOf(const UCollator* collator) {
    static std::mutex lock;
    static std::map<std::string, std::optional<std::vector<std::u32string>>> known;
    UErrorCode status = U_ZERO_ERROR;
    const char* locale = ucol_getLocaleByType(collator, ULOC_VALID_LOCALE, &status);
    const std::lock_guard guard(lock);
    auto [at, added] = known.try_emplace(U_SUCCESS(status) && locale ? locale : "");
    if (added) {
        std::vector<std::u32string> strings;
        USet* contractions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
        USet* tailored = ucol_getTailoredSet(collator, &status);
        for (const USet* set : {static_cast<const USet*>(contractions), static_cast<const USet*>(tailored)}) {
            const std::int32_t items = U_SUCCESS(status) ? uset_getItemCount(set) : 0;
            for (std::int32_t item = 0; item < items && U_SUCCESS(status); ++item) {
                UChar32 first = 0, last = 0;
                std::array<UChar, 64> string{};
                // A string too long for the room fails the status, and no answer is given.
                const std::int32_t length =
                    uset_getItem(set, item, &first, &last, string.data(), string.size(), &status);
                std::u32string characters;
                for (std::int32_t k = 0; k < length;) {
                    UChar32 c = 0;
                    U16_NEXT(string.data(), k, length, c);
                    characters += static_cast<char32_t>(c);
                }
                if (characters.size() > 1)
                    strings.push_back(std::move(characters));
            }
        }
        uset_close(contractions);
        if (tailored)
            uset_close(tailored);
        if (U_SUCCESS(status))
            at->second = std::move(strings);
    }
    return at->second ? &*at->second : nullptr;
}

// Names made and walked on one thread below this many a thread: a thread costs tens of
// microseconds to start, what some thousands of names take.
constexpr std::size_t NamesPerThread = 4096;

// How many threads share the work on n names: on a machine of one or two processors, or for a
// short list, one or two.
std::size_t threadsFor(std::size_t n) {
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min<std::size_t>({processors, 8, n / NamesPerThread}));
}

// A table of ranks taken from huge pages, like the other large tables.
struct LargeBlock {
    std::size_t bytes = 0;
    void operator()(std::uint16_t* block) const noexcept { detail::freeLarge(block, bytes); }
};
using RankText = std::unique_ptr<std::uint16_t[], LargeBlock>;

// Names in other scripts than ASCII, ordered by characters as the ASCII ones are by their ranks
// (PrimaryRanks): a character outside every contraction and tailoring of the locale, whose weights
// at the collation's first level are the same wherever it stands, ranks by those weights, as the
// key of the character alone gives them. Two names of such characters whose rank strings differ
// are then ordered as their full keys order them, provided no character's weights begin another's
// (an expansion such as "\u00E6" into "a" and "e"); that is checked on the characters the names hold,
// and where it fails this way is not taken. Any other two names go by their full keys, names with
// equal keys by their positions: the order of Sorter, with one full key for every distinct
// character instead of one for every name. Nothing when the names are plain ASCII, which the
// ranks order faster, or when the names cannot be taken apart into characters here.
class CharacterRanks {
  public:
    CharacterRanks(const FileNames& names, const UCollator* collator) : collator_(collator) {
        const std::size_t n = names.count;
        encoding_ = names.encoding;
        if (encoding_ != TextEncoding::Utf8 && encoding_ != TextEncoding::Windows1252)
            return;
        // Making the names and noting their characters takes most of the time here: long lists are
        // shared out among threads, each asking a source of its own, when the source has them.
        std::vector<std::unique_ptr<NameSource>> sources;
        for (std::size_t p = 1; p < threadsFor(n); ++p) {
            std::unique_ptr<NameSource> source = names.source.sourceForThread();
            if (!source)
                break;
            sources.push_back(std::move(source));
        }
        std::vector<Piece> pieces(sources.size() + 1);
        workInPieces(n, pieces.size(), [&](std::size_t p, std::size_t begin, std::size_t end) {
            pieces[p].make(p == 0 ? names.source : *sources[p - 1], begin, end, encoding_);
        });
        std::size_t size = 0;
        for (const Piece& piece : pieces) {
            // A byte that is no UTF-8 is a character QString and ICU may read otherwise: not taken
            // apart here.
            if (piece.stray)
                return;
            size += piece.text.size();
        }
        if (size >= std::numeric_limits<std::uint32_t>::max())
            return;
        // Each piece keeps its text: name i's bytes are at nameStart_[i] as if the texts were one.
        nameStart_.reserve(n + 1);
        std::uint32_t base = 0;
        for (Piece& piece : pieces) {
            for (std::size_t w = 0; w < seenBmp_.size(); ++w)
                seenBmp_[w] |= piece.seenBmp[w];
            seenBeyond_.insert(seenBeyond_.end(), piece.seenBeyond.begin(), piece.seenBeyond.end());
            firstName_.push_back(static_cast<std::uint32_t>(nameStart_.size()));
            firstByte_.push_back(base);
            for (const std::uint32_t start : piece.starts)
                nameStart_.push_back(base + start);
            base += static_cast<std::uint32_t>(piece.text.size());
            texts_.push_back(std::move(piece.text));
        }
        nameStart_.push_back(base);
        std::sort(seenBeyond_.begin(), seenBeyond_.end());
        seenBeyond_.erase(std::unique(seenBeyond_.begin(), seenBeyond_.end()), seenBeyond_.end());
        usable_ = rankCharacters();
    }

    bool usable() const { return usable_; }

    // The positions 0 to n - 1 in list order.
    std::vector<std::uint32_t> order() {
        const std::size_t n = nameStart_.size() - 1;
        std::vector<std::uint32_t> order(n);
        std::iota(order.begin(), order.end(), std::uint32_t{0});
        if (!unranked_.empty()) {
            writeRanks([](std::uint32_t) {});
            std::sort(order.begin(), order.end(),
                      [&](std::uint32_t a, std::uint32_t b) { return less(a, b); });
            return order;
        }
        // Every name ranked: sorted four ranks at a time, each run that shares them by the next
        // four, as the ranks of ASCII names are, and names of equal ranks by their keys.
        // The entries of Sorter, their head and words ahead holding four ranks each.
        // Filled as each name's ranks are written, while they are in the cache.
        BigVector<SortEntry> entries(n);
        writeRanks([&](std::uint32_t i) {
            static_assert(WordsAhead == 2);
            entries[i] = {wordOf(i, 0), {wordOf(i, 1), wordOf(i, 2)}, i, i, 1};
        });
        radixSortByHead(entries);
        // The runs that share the first four ranks are sorted on by the next four, and so on: each
        // on its own, so the runs are shared out among threads. Names of equal ranks wait for
        // their keys, which are made on this thread.
        std::vector<Run> runs, ties;
        splitRuns(entries, {0, n, 0}, runs, ties);
        const std::size_t pieces = std::clamp<std::size_t>(runs.size(), 1, threadsFor(n));
        std::vector<std::vector<Run>> tiesOf(pieces);
        // Each thread takes the runs that begin in its share of the entries.
        workInPieces(n, pieces, [&](std::size_t p, std::size_t begin, std::size_t end) {
            const auto startsBefore = [](const Run& run, std::size_t at) { return run.begin < at; };
            std::vector<Run> stack(std::lower_bound(runs.begin(), runs.end(), begin, startsBefore),
                                   std::lower_bound(runs.begin(), runs.end(), end, startsBefore));
            while (!stack.empty()) {
                const Run run = stack.back();
                stack.pop_back();
                for (std::size_t i = run.begin; i < run.end; ++i)
                    entries[i].head = run.depth <= WordsAhead ? entries[i].ahead[run.depth - 1]
                                                              : wordOf(entries[i].position, run.depth);
                std::sort(entries.begin() + static_cast<std::ptrdiff_t>(run.begin),
                          entries.begin() + static_cast<std::ptrdiff_t>(run.end),
                          [](const SortEntry& a, const SortEntry& b) { return a.head < b.head; });
                splitRuns(entries, run, stack, tiesOf[p]);
            }
        });
        for (const std::vector<Run>& more : tiesOf)
            ties.insert(ties.end(), more.begin(), more.end());
        for (const Run& tie : ties)
            std::sort(entries.begin() + static_cast<std::ptrdiff_t>(tie.begin),
                      entries.begin() + static_cast<std::ptrdiff_t>(tie.end),
                      [&](const SortEntry& a, const SortEntry& b) { return less(a.position, b.position); });
        for (std::size_t i = 0; i < n; ++i)
            order[i] = entries[i].position;
        return order;
    }

    bool failed() const { return failed_; }

  private:
    // Entries begin to end - 1, sorted by their heads (ranks 4 * depth to 4 * depth + 3).
    struct Run {
        std::size_t begin, end, depth;
    };

    // Notes the runs of entries within `run` that share their heads: in `next`, to be sorted by
    // their next four ranks, or in `ties` when the names end there, ranking alike.
    static void splitRuns(const BigVector<SortEntry>& entries, const Run& run, std::vector<Run>& next,
                          std::vector<Run>& ties) {
        for (std::size_t i = run.begin; i < run.end;) {
            std::size_t j = i + 1;
            while (j < run.end && entries[j].head == entries[i].head)
                ++j;
            if (j - i > 1) {
                // A word that ends in a zero holds the end of its names.
                if ((entries[i].head & 0xFFFF) == 0)
                    ties.push_back({i, j, run.depth});
                else
                    next.push_back({i, j, run.depth + 1});
            }
            i = j;
        }
    }

    // The names of one run of positions, made on one thread: their text, where each begins in it,
    // and the characters they hold (stray when a byte is no UTF-8). Fresh memory costs a page
    // fault a page: the characters of the BMP, which most names stay in, are noted in a bitmap of
    // two pages.
    struct Piece {
        std::string text;
        std::vector<std::uint32_t> starts;
        std::array<std::uint64_t, 0x10000 / 64> seenBmp{};
        std::vector<UChar32> seenBeyond; // with repeats
        bool stray = false;

        void make(const NameSource& source, std::size_t begin, std::size_t end, TextEncoding encoding) {
            // Names of a line's length, mostly: room that is never written to costs nothing, a
            // move while the text grows copies all of it.
            text.reserve((end - begin) * 160);
            starts.reserve(end - begin);
            std::string name;
            for (std::size_t i = begin; i < end; ++i) {
                const std::size_t at = text.size();
                if (at >= std::numeric_limits<std::uint32_t>::max()) {
                    stray = true; // too long to be held: not taken apart here either
                    return;
                }
                starts.push_back(static_cast<std::uint32_t>(at));
                // The characters are noted while the name is at hand.
                name.clear();
                source.appendName(i, name);
                text += name;
                forEachCharacterOf(name, encoding, [&](UChar32 c) {
                    if (c < 0)
                        stray = true;
                    else if (c < 0x10000)
                        seenBmp[static_cast<std::size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
                    else
                        seenBeyond.push_back(c);
                });
            }
        }
    };

    std::string_view name(std::uint32_t i) const {
        const auto p = static_cast<std::size_t>(std::upper_bound(firstName_.begin(), firstName_.end(), i) -
                                                firstName_.begin() - 1);
        return std::string_view(texts_[p]).substr(nameStart_[i] - firstByte_[p],
                                                  nameStart_[i + 1] - nameStart_[i]);
    }
    QString decoded(std::uint32_t i) const { return decodeText(name(i), encoding_); }

    template <typename Each> void forEachCharacter(std::string_view text, Each each) const {
        forEachCharacterOf(text, encoding_, each);
    }

    template <typename Each>
    static void forEachCharacterOf(std::string_view text, TextEncoding encoding, Each each) {
        if (encoding == TextEncoding::Windows1252) {
            for (const char c : text)
                each(static_cast<UChar32>(windows1252Character(static_cast<unsigned char>(c))));
            return;
        }
        for (std::int32_t at = 0, size = static_cast<std::int32_t>(text.size()); at < size;) {
            UChar32 c = 0;
            U8_NEXT(text.data(), at, size, c);
            each(c);
        }
    }

    bool rankCharacters() {
        // The characters the names hold.
        std::vector<UChar32> distinct;
        for (std::size_t w = 0; w < seenBmp_.size(); ++w)
            for (std::uint64_t bits = seenBmp_[w]; bits != 0; bits &= bits - 1)
                distinct.push_back(
                    static_cast<UChar32>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))));
        distinct.insert(distinct.end(), seenBeyond_.begin(), seenBeyond_.end());

        // Those that complete a contraction or a prefix rule of the locale get no rank. A
        // contraction (or a prefix rule, written as the prefix and the character) takes effect only
        // where its later characters follow the first: names without any of them, or without its
        // first, are weighed character by character. A single character tailored has a key of its
        // own like any other.
        const std::vector<std::u32string>* contractions = contractionsOf(collator_);
        if (!contractions)
            return false;
        std::vector<UChar32> contextual;
        const auto held = [&](char32_t c) {
            return std::binary_search(distinct.begin(), distinct.end(), static_cast<UChar32>(c));
        };
        for (const std::u32string& contraction : *contractions)
            if (held(contraction.front()))
                for (std::size_t k = 1; k < contraction.size(); ++k)
                    if (held(contraction[k]))
                        contextual.push_back(static_cast<UChar32>(contraction[k]));
        std::sort(contextual.begin(), contextual.end());

        // Each other character's weights at the first level, from its key alone.
        struct Weighed {
            UChar32 c;
            std::vector<std::uint8_t> primary;
        };
        std::vector<Weighed> weighed;
        for (const UChar32 c : distinct) {
            if (c < 0 || std::binary_search(contextual.begin(), contextual.end(), c))
                continue;
            QString one;
            one += QChar::fromUcs4(static_cast<char32_t>(c));
            std::vector<std::uint8_t> key;
            if (!appendSortKey(collator_, one, key))
                return false;
            const auto end = std::find_if(key.begin(), key.end(), [](std::uint8_t b) { return b <= 1; });
            if (end != key.begin()) // an ignorable character has nothing to rank by
                weighed.push_back({c, std::vector<std::uint8_t>(key.begin(), end)});
        }
        std::sort(weighed.begin(), weighed.end(),
                  [](const Weighed& a, const Weighed& b) { return a.primary < b.primary; });
        // Weights that begin another character's would make the ranks disagree with the keys; in
        // sorted order such a character comes right before one that begins with its weights.
        for (std::size_t i = 0; i + 1 < weighed.size(); ++i) {
            const auto& a = weighed[i].primary;
            const auto& b = weighed[i + 1].primary;
            if (a.size() < b.size() && std::equal(a.begin(), a.end(), b.begin()))
                return false;
        }
        if (weighed.size() >= 0xFFFF)
            return false;
        std::uint16_t rank = 0;
        for (std::size_t i = 0; i < weighed.size(); ++i) {
            if (i == 0 || weighed[i].primary != weighed[i - 1].primary)
                ++rank;
            if (const auto c = static_cast<std::size_t>(weighed[i].c); c < 0x10000) {
                std::uint16_t& block = bmpBlock_[c / 256];
                if (block == 0) {
                    bmpRanks_.emplace_back();
                    block = static_cast<std::uint16_t>(bmpRanks_.size());
                }
                bmpRanks_[block - 1u][c % 256] = rank;
            } else
                ranked_.emplace_back(weighed[i].c, rank);
        }
        std::sort(ranked_.begin(), ranked_.end());

        // The names with a character of no rank, where there is one.
        if (weighed.size() < distinct.size()) {
            const std::size_t n = nameStart_.size() - 1;
            for (std::uint32_t i = 0; i < n; ++i) {
                bool whole = true;
                forEachCharacter(name(i), [&](UChar32 c) { whole = whole && rankOf(c) != 0; });
                if (!whole)
                    unranked_.push_back(i);
            }
        }
        return true;
    }

    // The ranks of ranked name i, one after the other: `next(rank)` returns false to stop.
    template <typename Next> void forEachRank(std::uint32_t i, Next next) const {
        const std::string_view text = name(i);
        if (encoding_ == TextEncoding::Windows1252) {
            for (const char c : text)
                if (!next(rankOf(static_cast<UChar32>(windows1252Character(static_cast<unsigned char>(c))))))
                    return;
            return;
        }
        for (std::int32_t at = 0, size = static_cast<std::int32_t>(text.size()); at < size;) {
            UChar32 c = 0;
            U8_NEXT(text.data(), at, size, c);
            if (!next(rankOf(c)))
                return;
        }
    }

    // The ranks of every name, one after the other where its bytes are (nameStart_): a name has no
    // more characters than bytes, and the places its characters leave over hold zeros. Walking
    // each name once here spares walking it from its start for every word a sort looks at: names
    // that begin alike are compared far into them.
    // `written(i)` is called on the thread that wrote name i's ranks, as soon as they are.
    template <typename Written> void writeRanks(const Written& written) {
        rankText_ =
            RankText(static_cast<std::uint16_t*>(detail::allocateLarge(2 * std::size_t{nameStart_.back()})),
                     LargeBlock{2 * std::size_t{nameStart_.back()}});
        const std::size_t n = nameStart_.size() - 1;
        workInPieces(n, threadsFor(n), [&](std::size_t, std::size_t begin, std::size_t end) {
            for (auto i = static_cast<std::uint32_t>(begin); i < end; ++i) {
                std::uint16_t* out = rankText_.get() + nameStart_[i];
                forEachRank(i, [&](std::uint16_t rank) {
                    *out++ = rank;
                    return true;
                });
                std::fill(out, rankText_.get() + nameStart_[i + 1], std::uint16_t{0});
                written(i);
            }
        });
    }

    // Ranks 4 * depth to 4 * depth + 3 of ranked name i, sixteen bits each, as one number that
    // orders as they do; a name that ends before them is padded with zeros.
    std::uint64_t wordOf(std::uint32_t i, std::size_t depth) const {
        std::uint64_t word = 0;
        const std::size_t from = nameStart_[i] + 4 * depth, end = nameStart_[i + 1];
        for (std::size_t k = 0; k < 4 && from + k < end; ++k)
            word |= std::uint64_t{rankText_[from + k]} << (16 * (3 - k));
        return word;
    }

    std::uint16_t rankOf(UChar32 c) const {
        if (c < 0x10000) {
            const std::uint16_t block = bmpBlock_[static_cast<std::size_t>(c) / 256];
            return block != 0 ? bmpRanks_[block - 1u][static_cast<std::size_t>(c) % 256] : std::uint16_t{0};
        }
        const auto at = std::lower_bound(ranked_.begin(), ranked_.end(), std::pair{c, std::uint16_t{0}});
        return at != ranked_.end() && at->first == c ? at->second : 0;
    }

    bool isRanked(std::uint32_t i) const {
        return !std::binary_search(unranked_.begin(), unranked_.end(), i);
    }

    const std::vector<std::uint8_t>& keyOf(std::uint32_t i) {
        auto [at, added] = keys_.try_emplace(i);
        if (added && !appendSortKey(collator_, decoded(i), at->second))
            failed_ = true;
        return at->second;
    }

    bool less(std::uint32_t a, std::uint32_t b) {
        if (isRanked(a) && isRanked(b)) {
            // The names' rank strings, compared word by word until one differs or both end.
            for (std::size_t depth = 0;; ++depth) {
                const std::uint64_t x = wordOf(a, depth), y = wordOf(b, depth);
                if (x != y)
                    return x < y;
                if ((x & 0xFFFF) == 0)
                    break;
            }
        }
        const auto& x = keyOf(a);
        const auto& y = keyOf(b);
        if (const int c = compareBytes(x.data(), x.size(), y.data(), y.size()); c != 0)
            return c < 0;
        return a < b;
    }

    const UCollator* collator_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::vector<std::string> texts_;       // the names, made in pieces (Piece)
    std::vector<std::uint32_t> firstName_; // the first name of each piece
    std::vector<std::uint32_t> firstByte_; // where its text begins in nameStart_'s count
    std::vector<std::uint32_t> nameStart_;
    RankText rankText_;                                 // the ranks of the names (writeRanks)
    std::array<std::uint64_t, 0x10000 / 64> seenBmp_{}; // a bit for every character of the BMP the names hold
    std::vector<UChar32> seenBeyond_;                   // and those beyond it
    // The ranks of the BMP, 0 for none, in blocks of 256 characters that the names hold: the
    // block of character c is bmpRanks_[bmpBlock_[c / 256] - 1], none where that is 0.
    std::array<std::uint16_t, 256> bmpBlock_{};
    std::vector<std::array<std::uint16_t, 256>> bmpRanks_;
    std::vector<std::pair<UChar32, std::uint16_t>> ranked_; // beyond the BMP, by character
    std::vector<std::uint32_t> unranked_;                   // names with a character of no rank, in order
    std::unordered_map<std::uint32_t, std::vector<std::uint8_t>> keys_;
    bool usable_ = false;
    bool failed_ = false;
};

// The order by CharacterRanks, or nothing when it does not serve these names.
std::optional<std::vector<std::uint32_t>> characterRankOrder(const FileNames& names, std::size_t budget) {
    // It holds every name at once, as a table of sort entries would.
    if (names.count > budget / SortBytesPerName || names.count < 2)
        return std::nullopt;
    // Names of ASCII are ordered faster by the ranks of ASCII (Sorter), which also place a few
    // with a tab or a control character among them, and a file whose first names are ASCII
    // mostly holds such names: either way gives the same order.
    bool asciiFirst = true;
    for (std::size_t i = 0; i < std::min<std::size_t>(names.count, 64) && asciiFirst; ++i) {
        const std::string_view name = names.rankable(i);
        asciiFirst = std::none_of(name.begin(), name.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
    if (asciiFirst)
        return std::nullopt;
    const IcuCollator collator = openListCollator();
    if (!collator)
        return std::nullopt;
    // ICU takes milliseconds to list its contractions the first time: listed beside the making of
    // the names, which takes as long. The ranks wait for the list where they need it.
    std::pair<std::future<const std::vector<std::u32string>*>, SideThread> listed;
    try {
        listed = runAside([&collator] { return contractionsOf(collator.get()); });
    } catch (const std::system_error&) {
        // No thread to be had: listed when needed.
    }
    CharacterRanks ranks(names, collator.get());
    if (!ranks.usable())
        return std::nullopt;
    std::vector<std::uint32_t> order = ranks.order();
    if (ranks.failed())
        return std::nullopt;
    return order;
}

} // namespace

std::vector<std::uint32_t> listOrder(const QStringList& names) {
    return orderOf(DisplayNames{names}, std::numeric_limits<std::size_t>::max());
}

std::vector<std::uint32_t> listOrder(const NameSource& names, TextEncoding encoding,
                                     std::size_t tableBudget) {
    const FileNames fileNames(names, encoding);
    if (auto byCharacters = characterRankOrder(fileNames, tableBudget))
        return std::move(*byCharacters);
    return orderOf(fileNames, tableBudget);
}

void prepareListOrder() {
    if (const IcuCollator collator = openListCollator())
        contractionsOf(collator.get());
}

void sortDisplayNames(QStringList& names) {
    const std::vector<std::uint32_t> order = listOrder(names);
    QStringList sorted;
    sorted.reserve(names.size());
    for (const std::uint32_t i : order)
        sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

} // namespace vq
