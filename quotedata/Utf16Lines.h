// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a UTF-16 file, split on its 16-bit units and written back in its own encoding: the
// converter's copy and the favourites file keep every line of such a file as it was.

#include "quotedata/LineSplitter.h"
#include "quotedata/Utf16Text.h"

#include <string>
#include <string_view>

namespace vq {

// CR LF in the given byte order.
std::string_view utf16LineEnd(Utf16Order order);

// Splits UTF-16 bytes (the text after the byte order mark) that arrive in pieces into lines, on
// 16-bit units: `Utf16LineSplitter splitter(order)`.
using Utf16LineSplitter = LineSplitter<Utf16Units>;

// Appends `line` and CR LF in UTF-16. A line of an odd length (the last of a file cut short inside
// a unit) first gets a zero byte that makes its last unit whole: the byte is kept, and the units
// written after it stay in step.
void appendUtf16Line(std::string& out, std::string_view line, Utf16Order order);

// A UTF-16 file's bytes, byte order mark included, as written back by the line rules: the mark
// where it was, then every line followed by CR LF (appendUtf16Line).
std::string utf16LinesWithCrLf(std::string_view bytes, Utf16Order order);

} // namespace vq
