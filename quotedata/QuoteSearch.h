// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the quotes that contain a text, the way the search dialog lists them.

#include "quotedata/CaseFold.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/TextEncoding.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace vq {

// Calls `found` with the number of every quote holding `text` in at least one of its lines (as
// QuoteFile::quote gives them: in a fortune file the "%" line after a quote is no line of it), in
// quote order.
//
// `text` is UTF-8, the file's text is in `encoding`; both are compared folded (CaseFold.h), so
// letter case is ignored in every script and a character matches its canonical equivalents. On
// ASCII that is the letters A to Z matched without regard to case and every other byte equal. The
// text is used exactly as given, spaces included; each line is tested on its own, so a text that
// spans a line end never matches, and an empty text matches nothing.
void findQuotes(const QuoteFile& file, TextEncoding encoding, std::string_view text,
                const std::function<void(std::int32_t)>& found);
// The same with the text already folded by `folder`, which the search uses for the file's text:
// a search of many files folds the text once.
void findQuotes(const QuoteFile& file, TextEncoding encoding, const std::string& foldedText,
                CaseFolder& folder, const std::function<void(std::int32_t)>& found);

} // namespace vq
