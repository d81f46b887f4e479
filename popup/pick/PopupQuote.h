// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the popup shows: the choice of a quote from the file's lines and the caption built from it.
// How it is fitted to the window is the popup's own (popup/PopupTextFit.h).

#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/QuoteLayout.h"
#include "quotedata/TextEncoding.h"

#include <cstddef>
#include <functional>
#include <string>

namespace vq {

// A draw below n: each integer from 0 to n - 1 with equal chance, 0 when n is 0.
using RandomDraw = std::function<std::size_t(std::size_t n)>;

// Draws from the suite's random generator (QuoteRandom), seeded once from the clock, as the program
// uses it.
RandomDraw clockSeededDraw();

// Builds the caption for line r from the file's lines, given one by one from line 0, so that the
// file never has to be held whole. The caption shows the text block holding line r (or, for an
// empty line r, the nearest block above it): a scan back from r stops at the first empty line
// below some text, never looking at line 0; the copy then takes every line from the line after
// that empty line (or from line 0) up to and including the first empty line that follows text, or
// to the end of the file, each line preceded by LF CR.
//
// Read forwards, the scan's stop is the last line up to r that holds text right after an empty
// line other than line 0; the copy restarts there, and is complete once it has ended at or after r.
class PopupCaptionBuilder {
  public:
    explicit PopupCaptionBuilder(std::size_t r) : r_(r) {}

    // False once the caption is complete and needs no further lines.
    bool addLine(std::string_view line);
    const std::string& caption() const { return caption_; }

  private:
    std::size_t r_;
    std::size_t next_ = 0;
    bool previousEmpty_ = false;
    bool textSeen_ = false;
    bool endFound_ = false;
    std::string caption_;
};

// Builds the caption for line r of a fortune file ("%" lines between quotes), given its lines one
// by one from line 0. The caption shows the quote that holds line r, or that a "%" line r ends:
// its lines from the first non-empty one to the last, the empty lines between them kept, each
// preceded by LF CR. A quote without text gives way to the nearest quote with text above it, or
// when there is none, below it.
class FortuneCaptionBuilder {
  public:
    explicit FortuneCaptionBuilder(std::size_t r) : r_(r) {}

    // False once the caption is complete and needs no further lines.
    bool addLine(std::string_view line);
    // The caption, once every line was given or addLine said it is complete.
    const std::string& caption();

  private:
    void endQuote();

    std::size_t r_;
    std::size_t next_ = 0;
    bool done_ = false;
    std::string quote_; // the caption of the quote being read
    bool quoteHasText_ = false;
    std::size_t emptyLinesHeld_ = 0; // kept back until text follows them
    std::string above_;              // the last quote with text before the one that holds r
};

// The caption for line r of a whole list, in the list's layout: empty for an empty list; an r
// beyond the last line is taken as the last line.
std::string popupCaption(const LineViews& lines, std::size_t r);

// The caption for line r of the file that `file` reads, by the rules of `layout`, from its first
// line on and no further than the caption needs.
std::string popupCaption(QuoteFileBlocks& file, QuoteLayout layout, std::size_t r);

struct PopupQuoteChoice {
    std::size_t lineCount;
    QuoteLayout layout;
    std::size_t r;
    std::string caption;
    TextEncoding encoding; // of the whole file
};

// Reads the quote file in two passes: the first counts its lines and tells its encoding and its
// layout, then r is drawn below the count, and the second builds r's caption by that layout,
// stopping as soon as it is complete.
// Throws "Cannot open file " + path when the file cannot be read. `bufferSize` is the reading
// buffer's starting size.
PopupQuoteChoice choosePopupQuote(const std::string& path, const RandomDraw& draw,
                                  std::size_t bufferSize = 1 << 16);

} // namespace vq
