#include "NameSort.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>

namespace vq {

namespace {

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
    }

    // Appends the ranks of `text` to `buffer`, padded with zero bytes to whole words of eight, and
    // gives their number; nothing (and no change) when some character has no rank.
    std::optional<std::size_t> append(const QString& text, std::vector<std::uint8_t>& buffer) const {
        const std::size_t offset = buffer.size();
        const auto length = static_cast<std::size_t>(text.size());
        buffer.resize(offset + std::max<std::size_t>(8, (length + 7) / 8 * 8), 0);
        std::uint8_t* out = buffer.data() + offset;
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            const std::uint8_t rank = c < 128 ? ranks_[c] : 0;
            if (rank == 0) {
                buffer.resize(offset);
                return std::nullopt;
            }
            *out++ = rank;
        }
        return length;
    }

  private:
    std::array<std::uint8_t, 128> ranks_{}; // 0: no rank
};

struct SortEntry {
    std::uint64_t head;     // the first word of ranks
    std::uint32_t offset;   // of the ranks in the rank buffer
    std::uint32_t length;   // of the ranks, without their padding
    std::uint32_t position; // in the input; keeps equal names in their order
    std::uint32_t ranked;   // 1 when the name has ranks
};

// Eight rank bytes as one number that orders as the bytes do.
std::uint64_t wordAt(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    return word;
}

// Ranks compare word by word; the zero padding puts a name before every longer name it begins.
int compareRanks(const std::uint8_t* ranks, const SortEntry& a, const SortEntry& b) {
    const std::size_t words = (std::min(a.length, b.length) + 7) / 8;
    for (std::size_t i = 1; i < words; ++i) {
        const std::uint64_t x = wordAt(ranks + a.offset + 8 * i), y = wordAt(ranks + b.offset + 8 * i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
}

// A stable sort by `head`, a byte at a time from the lowest; bytes that all entries share are skipped.
void radixSortByHead(std::vector<SortEntry>& entries) {
    std::vector<SortEntry> spare(entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (const SortEntry& e : entries)
            ++start[((e.head >> shift) & 0xFF) + 1];
        if (std::any_of(start.begin(), start.end(), [&](std::size_t n) { return n == entries.size(); }))
            continue;
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (const SortEntry& e : entries)
            spare[start[(e.head >> shift) & 0xFF]++] = e;
        entries.swap(spare);
    }
}

int compareBytes(const std::uint8_t* a, std::size_t aLength, const std::uint8_t* b, std::size_t bLength) {
    if (const int c = std::memcmp(a, b, std::min(aLength, bLength)); c != 0)
        return c;
    return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

// The positions of `names` in list order; empty when ICU fails us.
std::vector<std::uint32_t> icuOrder(const QStringList& names) {
    const IcuCollator collator = openListCollator();
    if (!collator || static_cast<std::size_t>(names.size()) >= std::numeric_limits<std::uint32_t>::max())
        return {};
    const PrimaryRanks primaryRanks(collator.get());
    const std::size_t count = static_cast<std::size_t>(names.size());

    std::vector<std::uint8_t> ranks;
    ranks.reserve(count * 48);
    std::vector<SortEntry> entries;
    entries.reserve(count);
    // Full sort keys, made when first needed: at once for names without ranks, else only for the
    // rare comparison that the ranks cannot settle.
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> keyOffset(count, none), keyLength(count, 0);
    std::vector<std::uint8_t> keys;
    bool failed = false;
    const auto ensureKey = [&](std::uint32_t position) {
        if (keyOffset[position] != none)
            return;
        const std::size_t offset = keys.size();
        if (!appendSortKey(collator.get(), names[position], keys) || keys.size() >= none) {
            failed = true;
            keys.resize(offset);
        }
        keyOffset[position] = static_cast<std::uint32_t>(offset);
        keyLength[position] = static_cast<std::uint32_t>(keys.size() - offset);
    };

    for (std::size_t i = 0; i < count; ++i) {
        const auto position = static_cast<std::uint32_t>(i);
        const std::size_t offset = ranks.size();
        const auto length = primaryRanks.append(names[static_cast<qsizetype>(i)], ranks);
        if (!length)
            ensureKey(position);
        if (ranks.size() >= none)
            return {};
        entries.push_back({length ? wordAt(ranks.data() + offset) : 0, static_cast<std::uint32_t>(offset),
                           static_cast<std::uint32_t>(length.value_or(0)), position, length ? 1u : 0u});
    }

    const auto less = [&](const SortEntry& a, const SortEntry& b) {
        if (a.ranked && b.ranked) {
            if (a.head != b.head)
                return a.head < b.head;
            if (const int c = compareRanks(ranks.data(), a, b); c != 0)
                return c < 0;
        }
        ensureKey(a.position);
        ensureKey(b.position);
        const std::uint8_t* k = keys.data();
        if (const int c = compareBytes(k + keyOffset[a.position], keyLength[a.position],
                                       k + keyOffset[b.position], keyLength[b.position]);
            c != 0)
            return c < 0;
        return a.position < b.position;
    };
    if (std::all_of(entries.begin(), entries.end(), [](const SortEntry& e) { return e.ranked; })) {
        // Only ranked names, the usual case: a radix sort on the first word, then comparisons only
        // among names that share it.
        radixSortByHead(entries);
        for (auto run = entries.begin(); run != entries.end();) {
            const auto runEnd =
                std::find_if(run, entries.end(), [&](const SortEntry& e) { return e.head != run->head; });
            if (runEnd - run > 1)
                std::sort(run, runEnd, less);
            run = runEnd;
        }
    } else {
        std::sort(entries.begin(), entries.end(), less);
    }
    if (failed)
        return {};

    std::vector<std::uint32_t> order;
    order.reserve(count);
    for (const SortEntry& e : entries)
        order.push_back(e.position);
    return order;
}

// The same order through QCollator's own sort keys, for when ICU cannot be used directly.
std::vector<std::uint32_t> qtOrder(const QStringList& names) {
    const QCollator collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name));
    std::vector<std::uint32_t> order(static_cast<std::size_t>(names.size()));
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

} // namespace

void sortDisplayNames(QStringList& names) {
    std::vector<std::uint32_t> order = icuOrder(names);
    if (order.size() != static_cast<std::size_t>(names.size()))
        order = qtOrder(names);
    QStringList sorted;
    sorted.reserve(names.size());
    for (const std::uint32_t i : order)
        sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

QStringList sortedDisplayNames(const std::vector<std::string>& names, TextEncoding encoding) {
    QStringList display;
    display.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        display.push_back(decodeText(name, encoding));
    sortDisplayNames(display);
    return display;
}

} // namespace vq
