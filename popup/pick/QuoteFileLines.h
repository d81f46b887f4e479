// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a quote file read through QuoteFileBlocks, one at a time, as the viewer would hold
// them.

#include "popup/pick/QuoteFileBlocks.h"
#include "popup/pick/ShownQuotes.h"
#include "quotedata/LineEnds.h"
#include "quotedata/TextEncoding.h"

#include <string_view>

namespace vq {

// Walks the lines of the text the viewer would hold of the file: up to its first NUL byte, UTF-16
// as UTF-8. `line(text, continuations)` is given each line and the continuation bytes of its UTF-8
// characters (counted only in a line that holds a byte above ASCII), and returns false to stop.
// Also tells, when `utf8` is given, whether every byte of the file (those after a NUL and after a
// stop too) is UTF-8, as choosePopupQuote tells the encoding; `*utf8` is then to start true. Only
// a block that holds a byte above ASCII is checked.
template <typename LineFn>
void forEachTextLineAndLength(QuoteFileBlocks& file, LineFn&& line, bool* utf8 = nullptr) {
    std::string_view block;
    bool textEnded = false;
    while (file.next(block)) {
        const char* const blockEnd = block.data() + block.size();
        const char* aboveAscii = firstAboveAscii(block.data(), blockEnd);
        if (utf8)
            *utf8 = *utf8 && (aboveAscii == blockEnd || isValidUtf8(block));
        if (textEnded)
            continue;
        const std::string_view text = detail::textBeforeNul(block);
        textEnded = text.size() < block.size();
        bool wanted = true;
        detail::forEachLine(text, [&](const char* begin, const char* end) {
            const std::string_view lineText(begin, static_cast<std::size_t>(end - begin));
            std::size_t continuations = 0;
            if (aboveAscii < end) {
                continuations = continuationBytes(lineText);
                aboveAscii = firstAboveAscii(end, blockEnd);
            }
            wanted = line(lineText, continuations);
            return wanted;
        });
        if (!wanted)
            textEnded = true;
        if (textEnded && !utf8)
            return;
    }
}

// The same walk for a caller that needs the lines only.
template <typename LineFn> void forEachTextLine(QuoteFileBlocks& file, LineFn&& line, bool* utf8 = nullptr) {
    forEachTextLineAndLength(
        file, [&line](std::string_view text, std::size_t) { return line(text); }, utf8);
}

} // namespace vq
