// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteSearch.h"

#include "quotedata/AsciiCase.h"
#include "quotedata/CaseFold.h"
#include "quotedata/WorkInPieces.h"

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// Where the next CR or LF byte lies in `text` at or after `from`; the text's size when none does.
std::size_t nextLineEnd(std::string_view text, std::size_t from) {
    const char* p = text.data() + from;
    const char* const end = text.data() + text.size();
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return static_cast<std::size_t>(p - text.data());
}

// A piece of the text read about this many bytes at a time, cut after a line end: folded, it is
// held beside the file while it is searched.
constexpr std::size_t PieceSize = 1 << 20;

// Lines of a piece of the file and the same lines folded, walked in step: folding keeps every CR
// and LF byte, in order, so the n-th line end of one is the n-th of the other.
class LinesInStep {
  public:
    LinesInStep(std::string_view original, std::string_view folded) : original_(original), folded_(folded) {}

    // The offset in the original of the line that holds folded offset `at`; calls come with `at`
    // never decreasing.
    std::size_t originalLineOf(std::size_t at) {
        for (std::size_t end = nextLineEnd(folded_, folded_at_); end < at;
             end = nextLineEnd(folded_, folded_at_))
            step(end);
        return original_at_;
    }
    // The folded offset of original offset `at`, a line start at or after the last one asked.
    std::size_t foldedLineAt(std::size_t at) {
        while (original_at_ < at)
            step(nextLineEnd(folded_, folded_at_));
        return folded_at_;
    }

  private:
    // Past the folded line end at `foldedEnd` and the original one it stands for.
    void step(std::size_t foldedEnd) {
        folded_at_ = foldedEnd + 1;
        original_at_ = nextLineEnd(original_, original_at_) + 1;
    }

    std::string_view original_, folded_;
    std::size_t original_at_ = 0, folded_at_ = 0;
};

} // namespace

void findQuotes(const QuoteFile& file, TextEncoding encoding, std::string_view text,
                const std::function<void(std::int32_t)>& found) {
    CaseFolder folder;
    findQuotes(file, encoding, std::string(folder.fold(text, TextEncoding::Utf8)), folder, found);
}

namespace {

// The quote holding text offset `at`: the last one to start at or before it, from `q` on.
std::int32_t quoteHolding(const QuoteFile& file, std::size_t at, std::int32_t q) {
    if (file.startOf(q + 1) > at)
        return q;
    std::int32_t low = q + 1, high = file.count() - 1;
    while (low < high) {
        const std::int32_t middle = low + (high - low + 1) / 2;
        if (file.startOf(middle) <= at)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The quotes holding the folded text in bytes `begin` to `end` of the file's text, a piece cut
// after a line end, in quote order; a quote that runs on into the next piece may be found in both.
std::vector<std::int32_t> searchPiece(const QuoteFile& file, TextEncoding encoding,
                                      const std::string& foldedText, CaseFolder& folder, std::size_t begin,
                                      std::size_t end) {
    std::vector<std::int32_t> found;
    const std::string_view whole = file.text();
    const std::string_view piece = whole.substr(begin, end - begin);
    // A piece of ASCII is searched as it is, since folding only lowers its letters, which the
    // searcher does on the fly; and folded ASCII is ASCII, so a text with any other character is
    // not in it. Any other piece is folded first, once for the whole piece, and a hit is taken back
    // to the original through the line it is in.
    const bool asIs = isAscii(piece);
    if (asIs && !isAscii(foldedText))
        return found;
    const std::string_view hay = asIs ? piece : folder.fold(piece, encoding);
    LinesInStep lines(piece, hay);
    LoweredSearcher searcher(foldedText);
    std::int32_t q = quoteHolding(file, begin, 0);
    for (std::size_t from = 0;;) {
        const std::size_t at = searcher.find(hay, from);
        if (at == std::string_view::npos)
            return found;
        // Where the hit lies in the file: as is, itself; else the start of its line.
        const std::size_t hit = begin + (asIs ? at : lines.originalLineOf(at));
        q = quoteHolding(file, hit, q);
        // In a fortune file the lines after a quote's last text are none of its own.
        const std::string_view quote = file.quote(q);
        const std::size_t quoteEnd = static_cast<std::size_t>(quote.data() - whole.data()) + quote.size();
        if (asIs ? hit + foldedText.size() <= quoteEnd : hit < quoteEnd)
            found.push_back(q);
        // The next quote is searched from its start.
        if (++q == file.count() || file.startOf(q) >= end)
            return found;
        from = asIs ? file.startOf(q) - begin : lines.foldedLineAt(file.startOf(q) - begin);
    }
}

} // namespace

void findQuotes(const QuoteFile& file, TextEncoding encoding, const std::string& foldedText,
                CaseFolder& folder, const std::function<void(std::int32_t)>& found) {
    // A line holds no line end, so a text with one is in no line.
    if (foldedText.empty() || file.count() == 0 || foldedText.find_first_of("\r\n") != std::string::npos)
        return;
    // A hit holds no line end, so it lies inside one line, and every line from the first quote on
    // belongs to a quote, or in a fortune file lies between two: the text is searched a piece at a
    // time, each cut after a line end.
    const std::string_view whole = file.text();
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t begin = file.startOf(0); begin < whole.size();) {
        const std::size_t end =
            std::min(whole.size(), nextLineEnd(whole, std::min(whole.size(), begin + PieceSize)) + 1);
        pieces.emplace_back(begin, end);
        begin = end;
    }
    std::vector<std::vector<std::int32_t>> foundIn(pieces.size());
    // Folding costs far more than searching, and each piece is folded on its own: pieces that need
    // it are shared out among the processors. ASCII costs no folding and is searched in one go.
    const std::size_t threads =
        isAscii(whole) ? 1 : std::min<std::size_t>({pieces.size(), std::thread::hardware_concurrency(), 8});
    workInPieces(pieces.size(), threads, [&](std::size_t run, std::size_t begin, std::size_t end) {
        // A folder holds the buffers it folds into: one for each thread.
        std::optional<CaseFolder> own;
        CaseFolder& folding = run == 0 ? folder : own.emplace();
        for (std::size_t i = begin; i < end; ++i)
            foundIn[i] = searchPiece(file, encoding, foldedText, folding, pieces[i].first, pieces[i].second);
    });
    std::int32_t last = -1;
    for (const std::vector<std::int32_t>& quotes : foundIn)
        for (const std::int32_t q : quotes)
            if (q != last)
                found(last = q);
}

} // namespace vq
