// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line list every program of the suite reads and writes: 8-bit lines, numbered from 0.

#include <string>
#include <string_view>
#include <vector>

namespace vq {

using LineList = std::vector<std::string>;

// What a NUL byte is to a reader. For what is shown it ends the text, and nothing after it is read;
// a reader that writes the lines back into a file must keep it, and all that follows it, as an
// ordinary byte of its line.
enum class NulByte { EndsText, InLine };

// Splits text into lines. A line ends at CR LF, a lone CR or a lone LF (so LF CR is two line ends);
// a NUL byte ends the text unless `nul` keeps it in its line; a last line without a line end is
// still a line, and a line end at the very end adds no empty line.
LineList splitLines(std::string_view text, NulByte nul = NulByte::EndsText);

// The bytes of a line list as written to disk: every entry followed by CR LF, the last included.
std::string joinLines(const LineList& lines);

// joinLines(splitLines(text, NulByte::InLine)) without a string a line: the text with every line
// end made CR LF and a last line without one given one, every other byte kept.
std::string linesWithCrLf(std::string_view text);

// Reads a whole file's bytes, as many as it held when it was opened. Throws FileFailure("Cannot open
// file " + path, reason) when it is no readable regular file (RegularFile.h) or cannot be read.
std::string readFileBytes(const std::string& path);

// readFileBytes followed by splitLines.
LineList readLineList(const std::string& path);

} // namespace vq
