// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a file the converter is about to rewrite is in the viewer's layout already, as after an
// earlier conversion: converting it again would not give the quotes back but cut them up anew
// (every line its own quote, or the whole file one quote).

#include <string_view>

namespace vq {

// True when the text (the start of a file, UTF-16 with a byte order mark or 8-bit) looks as a
// conversion leaves it: CR LF after every line, two or more empty lines in a row between two lines
// of text, as the viewer separates its quotes, never a single empty line between two lines of
// text, and no "%%" line. The
// files of the other layouts may hold runs of empty lines too, among the single empty lines or the
// "%%" lines that separate their quotes.
bool isInSuiteLayout(std::string_view start);

} // namespace vq
