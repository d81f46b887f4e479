// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quotes the popup shows in a file, found line by line with their lengths, so that a cap on
// their length is kept while the file streams past and no quote is ever held. A file's layout and
// encoding are known only at its end: a reader follows both layouts at once and counts each length
// in both encodings, and picks once the file has been read.

#include "quotedata/QuoteLayout.h"

#include <cstddef>
#include <string_view>

namespace vq {

// A length in characters in either encoding a file of bytes may be read in: as Windows-1252, one
// a byte; as UTF-8, one a code point, each byte but those that continue a sequence. A UTF-16 file
// reaches the popup decoded into UTF-8.
struct TextLength {
    std::size_t bytes = 0;
    std::size_t continuations = 0;

    std::size_t in(bool utf8) const { return utf8 ? bytes - continuations : bytes; }
};

// The bytes of a line that continue a UTF-8 sequence (10xxxxxx).
std::size_t continuationBytes(std::string_view line);
// The first byte above ASCII from `from` on, or `to` when there is none: quote files hold few, and
// every other line's length is its size in either encoding.
const char* firstAboveAscii(const char* from, const char* to);

// A quote as the popup shows it: the file's line where it starts, and its length as
// PopupDrawRules::maxLength counts it.
struct ShownQuote {
    std::size_t firstLine = 0;
    TextLength length;
};

// The suite's layout as the popup shows it: a text block, a run of non-empty lines, shown from its
// first line to its last, with the line breaks between them.
class SuiteShownQuotes {
  public:
    enum class Blocks {
        // Every block: drawn from one file, the popup shows blocks, whatever the viewer's quotes.
        All,
        // Only a block that starts one of the viewer's quotes: drawn from a folder, a quote is
        // one of the viewer's, and shows as its first block.
        FirstOfEachQuote,
    };
    explicit SuiteShownQuotes(Blocks blocks) : blocks_(blocks) {}

    // Line `number` of the file and whether it starts one of the viewer's quotes
    // (QuoteStartFinder), the lines given in order from line 0. True when it has ended a quote,
    // which quote() then is.
    bool addLine(std::string_view line, std::size_t number, bool startsQuote) {
        if (line.empty())
            return finish();
        if (inBlock_) {
            block_.length.bytes += 1 + line.size(); // with the line break before it
            return false;
        }
        inBlock_ = true;
        counted_ = blocks_ == Blocks::All || startsQuote;
        block_ = {number, {line.size(), 0}};
        return false;
    }
    // The continuation bytes of the line just given, as few lines have any.
    void addContinuations(std::size_t n) { block_.length.continuations += n; }
    // True when the end of the file ends a quote, which quote() then is.
    bool finish() {
        const bool ended = inBlock_ && counted_;
        inBlock_ = false;
        return ended;
    }
    const ShownQuote& quote() const { return block_; }

  private:
    Blocks blocks_;
    bool inBlock_ = false;
    bool counted_ = false; // the block in hand is one of the quotes
    ShownQuote block_;
};

// A fortune file's quote as the popup shows it: from its first line of text to its last before
// the "%" line or the end of the file that ends it, the empty lines between them kept.
class FortuneShownQuotes {
  public:
    // As SuiteShownQuotes::addLine.
    bool addLine(std::string_view line, std::size_t number) {
        if (line.empty()) {
            emptyLinesHeld_ += hasText_;
            return false;
        }
        if (isFortuneSeparator(line))
            return finish();
        if (!hasText_) {
            hasText_ = true;
            quote_ = {number, {line.size(), 0}};
        } else {
            // A line break before each empty line between and before this line.
            quote_.length.bytes += emptyLinesHeld_ + 1 + line.size();
        }
        emptyLinesHeld_ = 0;
        return false;
    }
    void addContinuations(std::size_t n) { quote_.length.continuations += n; }
    bool finish() {
        const bool ended = hasText_;
        hasText_ = false;
        emptyLinesHeld_ = 0;
        return ended;
    }
    const ShownQuote& quote() const { return quote_; }

  private:
    bool hasText_ = false;
    std::size_t emptyLinesHeld_ = 0; // empty lines after the last line of text so far
    ShownQuote quote_;
};

} // namespace vq
