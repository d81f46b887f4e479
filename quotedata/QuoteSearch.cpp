// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteSearch.h"

#include "AsciiCase.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <string>

namespace vq {

namespace {

constexpr std::array<unsigned char, 256> makeLowerTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(lowerAscii(static_cast<char>(b)));
    return table;
}
constexpr auto kLower = makeLowerTable();

// A search over lowered bytes: sixteen places at a time where the processor has SSE2 (every x86-64
// does), else by Horspool's skips. The needle is lowered and the skip table built once per search,
// so searching neither copies nor allocates.
class LoweredSearcher {
  public:
    explicit LoweredSearcher(std::string_view text) : needle_(text.size(), '\0') {
        for (std::size_t i = 0; i < text.size(); ++i)
            needle_[i] = static_cast<char>(kLower[static_cast<unsigned char>(text[i])]);
        const std::size_t n = needle_.size();
        std::array<std::size_t, 256> loweredSkip{};
        loweredSkip.fill(n);
        for (std::size_t i = 0; i + 1 < n; ++i)
            loweredSkip[static_cast<unsigned char>(needle_[i])] = n - 1 - i;
        // Index the table by the raw byte, so the hot loop looks a byte up once.
        for (std::size_t b = 0; b < 256; ++b)
            skip_[b] = loweredSkip[kLower[b]];
        if (n > 0) {
            last_ = static_cast<unsigned char>(needle_[n - 1]);
            first_ = static_cast<unsigned char>(needle_[0]);
            firstUpper_ = (first_ >= 'a' && first_ <= 'z') ? static_cast<unsigned char>(first_ - 32) : first_;
        }
    }

    // Where the needle first occurs in `hay` at or after `from`; npos when nowhere. Calls must come
    // with `from` never decreasing.
    std::size_t find(std::string_view hay, std::size_t from) {
        const std::size_t n = needle_.size();
        if (n == 0 || hay.size() < n || from > hay.size() - n)
            return std::string_view::npos;
        const auto* bytes = reinterpret_cast<const unsigned char*>(hay.data());
        if (n == 1) {
            // One letter in either case: each of the two searches goes on only once the other one's
            // hit has been passed, so a letter that is common in one case and rare in the other
            // costs one pass over the text.
            const auto next = [&](std::size_t& at, unsigned char c) {
                if (at < from || at == Unsearched) {
                    const void* hit = std::memchr(bytes + from, c, hay.size() - from);
                    at = hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - bytes)
                             : std::string_view::npos;
                }
                return at;
            };
            const std::size_t lower = next(lowerAt_, first_);
            return firstUpper_ == first_ ? lower : std::min(lower, next(upperAt_, firstUpper_));
        }
#if defined(__SSE2__)
        return findSixteenAtATime(bytes, hay.size(), from);
#else
        const auto* needle = reinterpret_cast<const unsigned char*>(needle_.data());
        const std::size_t lastPos = hay.size() - n;
        for (std::size_t pos = from; pos <= lastPos;) {
            const unsigned char tail = bytes[pos + n - 1];
            if (kLower[tail] == last_ && kLower[bytes[pos]] == needle[0] &&
                matchesAt(bytes + pos, needle, n - 1))
                return pos;
            pos += skip_[tail];
        }
        return std::string_view::npos;
#endif
    }

  private:
    static constexpr std::size_t Unsearched = std::string_view::npos - 1;

    static bool matchesAt(const unsigned char* hay, const unsigned char* needle, std::size_t count) {
        for (std::size_t i = 1; i < count; ++i)
            if (kLower[hay[i]] != needle[i])
                return false;
        return true;
    }

#if defined(__SSE2__)
    // Sixteen places at a time: a place is a candidate when the bytes under the needle's first and
    // last bytes match them, and only candidates are compared in full. A letter matches in either
    // case by setting the 0x20 bit, which turns "A" to "Z" into "a" to "z" and no other byte into a
    // letter; any other byte must be equal. The skipping search above reads a byte, looks it up and
    // branches at every step; this reads the text at the speed of memory, which is what a search
    // of a whole file is bound by.
    std::size_t findSixteenAtATime(const unsigned char* bytes, std::size_t size, std::size_t from) const {
        const std::size_t n = needle_.size();
        const auto* needle = reinterpret_cast<const unsigned char*>(needle_.data());
        const auto foldOf = [](unsigned char c) {
            return static_cast<char>(c >= 'a' && c <= 'z' ? 0x20 : 0);
        };
        const __m128i first = _mm_set1_epi8(static_cast<char>(first_));
        const __m128i last = _mm_set1_epi8(static_cast<char>(last_));
        const __m128i foldFirst = _mm_set1_epi8(foldOf(first_));
        const __m128i foldLast = _mm_set1_epi8(foldOf(last_));
        std::size_t pos = from;
        for (; pos + n - 1 + 16 <= size; pos += 16) {
            const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos));
            const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos + n - 1));
            const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, foldFirst), first),
                                               _mm_cmpeq_epi8(_mm_or_si128(tails, foldLast), last));
            for (auto candidates = static_cast<unsigned>(_mm_movemask_epi8(both)); candidates != 0;
                 candidates &= candidates - 1) {
                const std::size_t at = pos + static_cast<std::size_t>(__builtin_ctz(candidates));
                if (matchesAt(bytes + at, needle, n - 1))
                    return at;
            }
        }
        for (; pos + n <= size; ++pos)
            if (kLower[bytes[pos]] == needle[0] && matchesAt(bytes + pos, needle, n))
                return pos;
        return std::string_view::npos;
    }
#endif

    std::string needle_;
    std::array<std::size_t, 256> skip_{};
    unsigned char first_ = 0, firstUpper_ = 0, last_ = 0;
    std::size_t lowerAt_ = Unsearched, upperAt_ = Unsearched;
};

} // namespace

void findQuotes(const QuoteFile& file, std::string_view text,
                const std::function<void(std::int32_t)>& found) {
    const std::int32_t count = file.count();
    // A line holds no line end, so a text with one is in no line.
    if (text.empty() || count == 0 || text.find_first_of("\r\n") != std::string_view::npos)
        return;
    // The whole text is searched at once: a hit holds no line end, so it lies inside one line, and
    // every line from the first quote on belongs to a quote, or in a fortune file lies between two.
    const std::string_view hay = file.text();
    LoweredSearcher searcher(text);
    std::int32_t q = 0;
    for (std::size_t from = file.startOf(0);;) {
        const std::size_t at = searcher.find(hay, from);
        if (at == std::string_view::npos)
            return;
        // The quote holding the hit is the last one to start at or before it.
        if (file.startOf(q + 1) <= at) {
            std::int32_t low = q + 1, high = count - 1;
            while (low < high) {
                const std::int32_t middle = low + (high - low + 1) / 2;
                if (file.startOf(middle) <= at)
                    low = middle;
                else
                    high = middle - 1;
            }
            q = low;
        }
        const std::string_view quote = file.quote(q);
        if (at + text.size() <= static_cast<std::size_t>(quote.data() - hay.data()) + quote.size())
            found(q);
        if (++q == count)
            return;
        from = file.startOf(q);
    }
}

} // namespace vq
