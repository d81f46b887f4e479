// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the quotes that contain a text, the way the search dialog lists them.

#include "LineBuffer.h"
#include "QuoteIndex.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vq {

// The numbers, in quote order, of the quotes holding `text` in at least one of their lines.
//
// Quote q owns the lines from quoteStart[q] up to quoteStart[q + 1] - 1, its trailing empty lines
// included; an entry missing from the table reads as 0, and lines past the end of `lines` do not
// exist. Only the ASCII letters A to Z are matched without regard to case; every other byte must be
// equal. The text is used exactly as given, spaces included; each line is tested on its own, so a
// text that spans a line end never matches, and an empty text matches nothing.
std::vector<std::int32_t> findQuotes(const LineBuffer& lines, std::span<const std::int32_t> quoteStart,
                                     std::int32_t quoteCount, std::string_view text);

// The same over an index of either layout: a quote's lines are those the index gives it, so in a
// fortune file the "%" line after a quote is no line of it.
std::vector<std::int32_t> findQuotes(const LineBuffer& lines, const QuoteIndex& index, std::string_view text);

} // namespace vq
