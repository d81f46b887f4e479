// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lines of a text begin and end, by the one rule every reader and writer of the suite's
// files shares: a line ends at CR LF, a lone CR or a lone LF (so LF CR is two line ends); a last
// line without a line end is a line, a line end at the very end adds none. The rule holds for code
// units: bytes in 8-bit and UTF-8 text, 16-bit units in UTF-16, where a byte 0D or 0A inside a
// character ends no line.

#include "quotedata/Utf16Text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vq {

// The code units of 8-bit and UTF-8 text.
struct ByteUnits {
    static constexpr std::size_t width = 1;
    static bool isCr(const char* at) { return *at == '\r'; }
    static bool isLf(const char* at) { return *at == '\n'; }

    // Finds line ends with memchr, one search for CR and one for LF, each resumed only once the walk
    // has passed what it found: a file of LF line ends is searched for CR once, not line by line.
    class Search {
      public:
        Search(ByteUnits, const char* begin, const char* end)
            : end_(end), cr_(find(begin, '\r')), lf_(find(begin, '\n')) {}
        // The first CR or LF at `from` or after it; the end when there is none.
        const char* next(const char* from) {
            // Lines of a letter or none come by the million in some files, where a memchr a line
            // would cost more than looking at their bytes.
            for (const char* at = from; at < end_ && at < from + ShortLine; ++at)
                if (*at == '\r' || *at == '\n')
                    return at;
            if (cr_ < from)
                cr_ = find(from, '\r');
            if (lf_ < from)
                lf_ = find(from, '\n');
            return cr_ < lf_ ? cr_ : lf_;
        }

      private:
        static constexpr std::ptrdiff_t ShortLine = 4;
        const char* find(const char* from, char c) const {
            const void* hit = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
            return hit ? static_cast<const char*>(hit) : end_;
        }
        const char* end_;
        const char* cr_;
        const char* lf_;
    };
};

// The 16-bit code units of UTF-16 text in the byte order its mark names. Made from the order alone,
// so that a splitter of UTF-16 lines is made from the order it reads.
struct Utf16Units {
    static constexpr std::size_t width = 2;
    Utf16Units(Utf16Order byteOrder) : order(byteOrder) {} // NOLINT: the order is all it is
    bool isCr(const char* at) const { return utf16UnitAt(at, order) == u'\r'; }
    bool isLf(const char* at) const { return utf16UnitAt(at, order) == u'\n'; }

    class Search {
      public:
        Search(const Utf16Units& units, const char*, const char* end) : order_(units.order), end_(end) {}
        const char* next(const char* from) const {
            for (; from < end_; from += width) {
                const char16_t u = utf16UnitAt(from, order_);
                if (u == u'\r' || u == u'\n')
                    return from;
            }
            return end_;
        }

      private:
        Utf16Order order_;
        const char* end_;
    };

    Utf16Order order;
};

namespace detail {

// Calls `line(begin, end, next)` for every line of `text` in code units `Units`: the line's bytes
// run from begin to end, its line end from end to next; next == end for a last line without one.
// Bytes after the last whole unit (the odd byte of UTF-16 cut short) belong to the last line. A
// `line` that returns a truth value stops the walk by returning false.
template <typename Units, typename LineFn>
void forEachLine(std::string_view text, const Units& units, LineFn&& line) {
    if (text.empty())
        return; // and memchr is never given the null pointer an empty view may hold
    constexpr std::size_t width = Units::width;
    const char* p = text.data();
    const char* const end = p + text.size();
    const char* const unitsEnd = end - text.size() % width;
    typename Units::Search search(units, p, unitsEnd);
    while (p < end) {
        const char* const eol = search.next(p);
        if (eol == unitsEnd) {
            line(p, end, end);
            return;
        }
        const char* next = eol + width;
        if (next < unitsEnd && units.isCr(eol) && units.isLf(next))
            next += width;
        if constexpr (std::is_same_v<decltype(line(p, eol, next)), bool>) {
            if (!line(p, eol, next))
                return;
        } else {
            line(p, eol, next);
        }
        p = next;
    }
}

// The same walk over bytes, for callers that need no line ends: `line(begin, end)`.
template <typename LineFn> void forEachLine(std::string_view text, LineFn&& line) {
    forEachLine(text, ByteUnits{},
                [&line](const char* begin, const char* end, const char*) { return line(begin, end); });
}

// Where the first line that begins at `at` or after it begins: `at` itself when a line ends just
// before it, else just past the next line end; the text's size when no line begins there.
inline std::size_t lineStartAtOrAfter(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return std::min(at, text.size());
    // The line end that may sit just before `at` is found too; the CR of a CR LF there is followed
    // to the LF.
    const char* const from = text.data() + at - 1;
    const char* const end = text.data() + text.size();
    ByteUnits::Search search(ByteUnits{}, from, end);
    const char* const eol = search.next(from);
    if (eol == end)
        return text.size();
    const char* next = eol + 1;
    if (next < end && *eol == '\r' && *next == '\n')
        ++next;
    return static_cast<std::size_t>(next - text.data());
}

// The text before its first NUL byte: nothing after a NUL is text.
inline std::string_view textBeforeNul(std::string_view text) {
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

} // namespace detail

} // namespace vq
