// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two passes of a draw among the quotes the popup shows in one file (ShownQuotes.h): the
// first counts them, those short enough and the shortest, the second finds where the one drawn
// starts. Neither holds more than the line in hand.

#include "popup/pick/QuoteFileBlocks.h"
#include "popup/pick/ShownQuotes.h"
#include "quotedata/QuoteLayout.h"

#include <cstddef>

namespace vq {

struct ShownQuoteTally {
    QuoteLayout layout = QuoteLayout::Suite;
    // Whether every byte of the file is UTF-8; told only when asked for or lengths are counted,
    // else true.
    bool utf8 = true;
    std::size_t lines = 0;
    // The quotes the popup shows, by the file's layout.
    std::size_t quotes = 0;
    // Of those, the ones no longer than the cap in the file's encoding; all of them with no cap.
    std::size_t allowed = 0;
    // With a cap: the number of the shortest quote, the first of those as short, and its length.
    std::size_t shortest = 0;
    std::size_t shortestLength = 0;
};

// Reads the whole file from its first byte. `maxLength` 0: no cap, and no length is counted.
ShownQuoteTally tallyShownQuotes(QuoteFileBlocks& file, SuiteShownQuotes::Blocks blocks,
                                 std::size_t maxLength, bool tellEncoding);

struct FoundShownQuote {
    // False when the file holds fewer such quotes than it did when it was counted: it has changed,
    // and firstLine is then its last line, whose quote is shown instead.
    bool found = false;
    std::size_t firstLine = 0;
    // Its number among all the quotes the popup shows in the file.
    std::size_t number = 0;
};

// The `k`-th (from 0) of the file's quotes in `layout` that are no longer than `maxLength` (0: any)
// read as UTF-8 or not, from the file's first byte on. When `wholeFileUtf8` is given, it is told,
// as forEachTextLine tells it, and the whole file is read.
FoundShownQuote findShownQuote(QuoteFileBlocks& file, QuoteLayout layout, SuiteShownQuotes::Blocks blocks,
                               std::size_t maxLength, bool utf8, std::size_t k,
                               bool* wholeFileUtf8 = nullptr);

} // namespace vq
