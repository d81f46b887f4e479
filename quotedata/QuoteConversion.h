// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a file of quotes in one of the three input layouts into a quote file: quotes separated
// by two empty lines, every line ended by CR LF.

#include "quotedata/LineList.h"

#include <cstdint>
#include <functional>
#include <memory>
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

// The conversion of convertQuoteText given the file's bytes in pieces of any size, so that a file
// is converted without being held whole: every piece appends to `backup` and `result` what it
// completes, and the caller may write them out and empty them between pieces. `progress` is called
// as by convertQuotes and must outlive the conversion.
class PiecewiseConversion {
  public:
    PiecewiseConversion(InputLayout layout, std::string& backup, std::string& result,
                        const ConversionProgress& progress);
    ~PiecewiseConversion();
    PiecewiseConversion(const PiecewiseConversion&) = delete;
    PiecewiseConversion& operator=(const PiecewiseConversion&) = delete;

    void feed(std::string_view piece);
    // The end of the file, which ends its last line.
    void finish();
    std::int64_t quoteCounter() const;

  private:
    class Conversion;
    std::unique_ptr<Conversion> conversion_;
};

} // namespace vq
