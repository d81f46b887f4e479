// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the quotes of a text start and which layout it is in, by the rules of QuoteStartFinder: for
// a text of megabytes in pieces on several processors, for a smaller one in one walk over its lines.
// Both give the same index: a file of millions of one-letter quotes spends its opening time here,
// line by line.
//
// The walk's state after a line that is neither empty nor "%" is the same wherever that line
// stands, so a text cut just after one can be walked from the cut on: each piece finds its own
// starts and layout counts, and they are joined in order. A piece in which no such line ends is
// walked by the one before.

#include "quotedata/QuoteLayout.h"
#include "quotedata/QuoteStarts.h"

#include <cstddef>
#include <string_view>

namespace vq {

struct QuoteIndex {
    QuoteStarts starts; // offsets into the text, in the layout found
    QuoteLayout layout = QuoteLayout::Suite;
};

// No piece is smaller than this, so a text of less than twice it is walked on one thread: for
// less, threads would cost more than they save.
inline constexpr std::size_t SmallestIndexPiece = std::size_t{4} << 20;

// The index of `text`, which is at most 4 GiB long (offsets are 32-bit).
QuoteIndex indexQuotes(std::string_view text);

// The same with the text cut about every `pieceSize` bytes, whatever its size: any piece size gives
// the index of indexQuotes.
QuoteIndex indexQuotesInPieces(std::string_view text, std::size_t pieceSize);

} // namespace vq
