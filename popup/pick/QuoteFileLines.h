// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a quote file read through QuoteFileBlocks, one at a time, as the viewer would hold
// them.

#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/LineEnds.h"
#include "quotedata/TextEncoding.h"

#include <string_view>

namespace vq {

// Walks the lines of the text the viewer would hold of the file: up to its first NUL byte, UTF-16
// as UTF-8. `line(text)` returns false to stop. Also tells, when `utf8` is given, whether every
// byte of the file (those after a NUL and after a stop too) is UTF-8, as choosePopupQuote tells the
// encoding; `*utf8` is then to start true.
template <typename LineFn> void forEachTextLine(QuoteFileBlocks& file, LineFn&& line, bool* utf8 = nullptr) {
    std::string_view block;
    bool textEnded = false;
    while (file.next(block)) {
        if (utf8)
            *utf8 = *utf8 && isValidUtf8(block);
        if (textEnded)
            continue;
        const std::string_view text = detail::textBeforeNul(block);
        textEnded = text.size() < block.size();
        bool wanted = true;
        detail::forEachLine(text, [&](const char* begin, const char* end) {
            wanted = line(std::string_view(begin, static_cast<std::size_t>(end - begin)));
            return wanted;
        });
        if (!wanted)
            textEnded = true;
        if (textEnded && !utf8)
            return;
    }
}

} // namespace vq
