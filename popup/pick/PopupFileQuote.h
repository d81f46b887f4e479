// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's draw among the quotes of one file rather than its lines: each quote the popup shows
// (a text block of the suite's layout, a fortune quote) equally likely, long or short. A cap on
// their length or a draw that must be the same all day is only fair over quotes; the plain draw
// over lines (PopupQuote.h) stays the popup's own.

#include "popup/pick/PopupQuote.h"

#include <cstddef>
#include <string>

namespace vq {

// Draws among the file's quotes no longer than `maxLength` characters (PopupDrawRules; 0: any),
// or, when none is as short, takes the shortest, the first of those as short. Reads the file in
// two passes as choosePopupQuote does, and a third up to the caption. r is the quote's first line.
// A file without a quote draws nothing and shows nothing, as an empty file. Throws as
// choosePopupQuote does.
PopupQuoteChoice choosePopupFileQuote(const std::string& path, std::size_t maxLength, const RandomDraw& draw,
                                      std::size_t bufferSize = 1 << 16);

} // namespace vq
