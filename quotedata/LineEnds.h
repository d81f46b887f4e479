// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lines of a text begin and end, by the rules every reader of quote files shares.

#include <cstring>
#include <string_view>
#include <type_traits>

namespace vq::detail {

// Calls `line(begin, end)` for every line of `text`: a line ends at CR LF, a lone CR or a lone LF;
// a last line without a line end is a line, a line end at the very end adds none. A `line` that
// returns a truth value stops the walk by returning false. Line ends are found with memchr, one
// search for CR and one for LF, each resumed only once the other has passed it.
template <typename LineFn> void forEachLine(std::string_view text, LineFn&& line) {
    if (text.empty())
        return; // and memchr is never given the null pointer an empty view may hold
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto next = [end](const char* from, char c) {
        const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    };
    const char* cr = next(p, '\r');
    const char* lf = next(p, '\n');
    while (p < end) {
        if (cr < p)
            cr = next(p, '\r');
        if (lf < p)
            lf = next(p, '\n');
        const char* eol = cr < lf ? cr : lf;
        if constexpr (std::is_same_v<decltype(line(p, eol)), bool>) {
            if (!line(p, eol))
                break;
        } else {
            line(p, eol);
        }
        if (eol == end)
            break;
        p = eol + ((eol == cr && eol + 1 == lf) ? 2 : 1);
    }
}

// The text before its first NUL byte: nothing after a NUL is text.
inline std::string_view textBeforeNul(std::string_view text) {
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

} // namespace vq::detail
