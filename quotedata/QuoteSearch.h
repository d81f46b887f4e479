// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the quotes that contain a text, the way the search dialog lists them.

#include "QuoteFile.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace vq {

// Calls `found` with the number of every quote holding `text` in at least one of its lines (as
// QuoteFile::quote gives them: in a fortune file the "%" line after a quote is no line of it), in
// quote order.
//
// Only the ASCII letters A to Z are matched without regard to case; every other byte must be
// equal. The text is used exactly as given, spaces included; each line is tested on its own, so a
// text that spans a line end never matches, and an empty text matches nothing.
void findQuotes(const QuoteFile& file, std::string_view text, const std::function<void(std::int32_t)>& found);

} // namespace vq
