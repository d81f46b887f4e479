// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteSearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace vq {

namespace {

// Built at compile time and independent of the locale: 'A' (65) becomes 'a' (97), while bytes from
// 128 up map to themselves, so accented letters must match exactly.
constexpr std::array<unsigned char, 256> makeLowerTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
    return table;
}
constexpr auto kLower = makeLowerTable();

// A Horspool search over the lowered bytes of a line. The needle is lowered and the skip table
// built once per search, so testing a line neither copies nor allocates.
class LoweredSearcher {
  public:
    explicit LoweredSearcher(std::string_view text) : needle_(text.size(), '\0') {
        for (std::size_t i = 0; i < text.size(); ++i)
            needle_[i] = static_cast<char>(kLower[static_cast<unsigned char>(text[i])]);
        const std::size_t n = needle_.size();
        std::array<std::size_t, 256> loweredSkip{};
        // A byte that is nowhere in the needle lets the search jump past it by the whole needle
        // length.
        loweredSkip.fill(n);
        // The last byte is left out because its skip would be 0 and the search would stand still.
        // Later repeats overwrite earlier ones, which keeps the shortest, safe jump: for "abcab",
        // 'a' ends at 1, 'b' at 3 and 'c' at 2.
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

    bool foundIn(std::string_view line) const {
        const std::size_t n = needle_.size();
        // The length test also keeps the unsigned subtraction for lastPos from wrapping round.
        if (n == 0 || line.size() < n)
            return false;
        const auto* hay = reinterpret_cast<const unsigned char*>(line.data());
        // One byte needs no skipping: memchr looks for the lower-case form, then for the capital
        // if the byte is a letter.
        if (n == 1)
            return std::memchr(hay, first_, line.size()) != nullptr ||
                   (firstUpper_ != first_ && std::memchr(hay, firstUpper_, line.size()) != nullptr);
        const auto* needle = reinterpret_cast<const unsigned char*>(needle_.data());
        const std::size_t lastPos = line.size() - n;
        std::size_t pos = 0;
        // Searching "cat" in "The Cat", lastPos is 4. At 0 the tail 'e' skips 3; at 3 the tail 'a'
        // skips 1; at 4 the tail 't' and the first byte 'C' both agree, so the middle is compared.
        while (pos <= lastPos) {
            const unsigned char tail = hay[pos + n - 1];
            if (kLower[tail] == last_ && kLower[hay[pos]] == needle[0] && matchesAt(hay + pos, needle, n - 1))
                return true;
            // The jump depends only on the tail byte, matched or not, and is at least 1, so the
            // loop ends.
            pos += skip_[tail];
        }
        return false;
    }

  private:
    // The caller has already compared the first and last bytes, so this checks only those between;
    // a two-byte needle has none and passes.
    static bool matchesAt(const unsigned char* hay, const unsigned char* needle, std::size_t count) {
        for (std::size_t i = 1; i < count; ++i)
            if (kLower[hay[i]] != needle[i])
                return false;
        return true;
    }

    std::string needle_;
    std::array<std::size_t, 256> skip_{};
    unsigned char first_ = 0, firstUpper_ = 0, last_ = 0;
};

// The quotes whose lines, as `rangeOf` gives them, hold the text.
template <typename RangeOf>
std::vector<std::int32_t> findIn(const LineBuffer& lines, std::int32_t quoteCount, std::string_view text,
                                 const RangeOf& rangeOf) {
    std::vector<std::int32_t> matches;
    if (text.empty())
        return matches;
    const LoweredSearcher searcher(text);
    const auto lineCount = static_cast<std::int64_t>(lines.size());
    for (std::int32_t q = 0; q < quoteCount; ++q) {
        const LineRange range = rangeOf(q);
        // Both ends are held inside the buffer, so indexing stays valid; a reversed range simply
        // runs no lines.
        const std::int64_t first = std::clamp<std::int64_t>(range.first, 0, lineCount);
        const std::int64_t end = std::clamp<std::int64_t>(range.end, 0, lineCount);
        for (std::int64_t i = first; i < end; ++i) {
            if (searcher.foundIn(lines[static_cast<std::size_t>(i)])) {
                matches.push_back(q);
                // One matching line is enough: stopping here lists a quote once, and the numbers
                // stay ascending.
                break;
            }
        }
    }
    return matches;
}

} // namespace

std::vector<std::int32_t> findQuotes(const LineBuffer& lines, std::span<const std::int32_t> quoteStart,
                                     std::int32_t quoteCount, std::string_view text) {
    // Reading a missing entry as 0 can leave a quote without lines: with starts {0, 3} and a count
    // of 2, quote 1 runs from 3 to 0 and matches nothing.
    const auto startOf = [&](std::int64_t k) -> std::int64_t {
        return (k >= 0 && k < static_cast<std::int64_t>(quoteStart.size()))
                   ? quoteStart[static_cast<std::size_t>(k)]
                   : 0;
    };
    return findIn(lines, quoteCount, text, [&](std::int32_t q) {
        return LineRange{startOf(q), startOf(q + 1)};
    });
}

std::vector<std::int32_t> findQuotes(const LineBuffer& lines, const QuoteIndex& index,
                                     std::string_view text) {
    return findIn(lines, index.QuoteCount, text, [&](std::int32_t q) { return index.linesOf(q); });
}

} // namespace vq
