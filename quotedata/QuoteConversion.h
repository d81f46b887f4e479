// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a file of quotes in one of the three input layouts into a quote file: quotes separated
// by two empty lines, every line ended by CR LF.

#include "LineList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vq {

// Numbered as the items of the layout list in the window.
enum class InputLayout {
    OneQuotePerLine = 0,      // every line is a quote
    BlankLineSeparated = 1,   // one or more empty lines between quotes
    PercentLineSeparated = 2, // a line holding exactly "%%" between quotes
};

// Called with the quote counter after a line whenever the counter is a multiple of 10 and differs
// from the value reported last, so a caller redraws only when its text would change.
using ConversionProgress = std::function<void(std::int64_t quoteCounter)>;

struct ConvertedQuotes {
    LineList lines;
    std::int64_t quoteCounter = 0;
};

ConvertedQuotes convertQuotes(const LineList& source, InputLayout layout,
                              const ConversionProgress& progress = {});

// The same conversion straight from a file's bytes, every byte of every line kept (a NUL is a byte
// like any other): `backup` is the file's lines as read (what joinLines(splitLines(text,
// NulByte::InLine)) gives) and `result` the converted lines, both ready to be written. A UTF-16
// file (one that starts with a byte order mark) keeps its encoding in `backup`, its lines split on
// 16-bit units (utf16LinesWithCrLf), while `result` is its text converted as UTF-8, without the mark
// (a lone surrogate or an odd last byte, which UTF-8 cannot hold, become U+FFFD there).
struct ConvertedFile {
    std::string backup;
    std::string result;
    std::int64_t quoteCounter = 0;
};

ConvertedFile convertQuoteText(std::string_view text, InputLayout layout,
                               const ConversionProgress& progress = {});

// Called after each piece of the file has been read and converted, whatever the lines held, so a
// window can take its events during a long conversion even where no progress is reported.
using ConversionPieceDone = std::function<void()>;

// Converts the file at `path` in place, as convertQuoteText does: its lines as read go to
// path + ".bak", the converted lines replace the file. Returns the quote counter. The file is read
// and both files are written in pieces of `chunkSize` bytes, so memory does not grow with the file.
//
// Failures: "Cannot open file " + path when it cannot be read (nothing is written);
// "Cannot create file " + path + ".bak" when the copy cannot be written (nothing is written);
// "Cannot create file " + path when the file cannot be replaced (the copy is written, the file is
// left whole); the two writes are FileFailures, which carry the system's reason. Both files are
// replaced atomically, so a crash or a full disk never leaves half of one.
inline constexpr std::size_t kConversionChunkSize = std::size_t{1} << 20;
std::int64_t convertQuoteFile(const std::string& path, InputLayout layout,
                              const ConversionProgress& progress = {},
                              std::size_t chunkSize = kConversionChunkSize,
                              const ConversionPieceDone& pieceDone = {});

// "Quotes 20"
std::string progressText(std::int64_t quoteCounter);
// "Quotes 20, File Converted:/home/me/quotes.txt"
std::string convertedText(std::int64_t quoteCounter, const std::string& fileName);

} // namespace vq
