// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where quotes start, told line by line by the rules of both layouts at once: the layout is known
// only once the whole file has been read, so a reader that streams the file, as the popup does,
// keeps both counts and the viewer's index keeps both tables until the end. Written once, so the
// viewer and the popup count a file's quotes alike.

#include "quotedata/QuoteLayout.h"

#include <string_view>

namespace vq {

class QuoteStartFinder {
  public:
    // Which layouts' rules make `line`, the next line of the file, the first line of a quote.
    struct Starts {
        bool suite = false;
        bool fortune = false;
    };

    // Suite layout: the first non-empty line begins quote 0, and after it every run of two or more
    // empty lines ends a quote; the next non-empty line begins the next one.
    //
    // Fortune layout: every "%" line ends a quote; the next non-empty line that is no "%" line
    // begins the next one.
    Starts addLine(std::string_view line) {
        layout_.addLine(line);
        Starts starts;
        if (line.empty()) {
            // Every second empty line of a run opens the way for a new quote.
            newSuiteQuote_ = newSuiteQuote_ || lastLineEmpty_;
            lastLineEmpty_ = !lastLineEmpty_;
            return starts;
        }
        lastLineEmpty_ = false;
        starts.suite = newSuiteQuote_;
        newSuiteQuote_ = false;
        if (isFortuneSeparator(line)) {
            inFortuneQuote_ = false;
        } else if (!inFortuneQuote_) {
            starts.fortune = true;
            inFortuneQuote_ = true;
        }
        return starts;
    }

    // The layout of the lines given so far (see LayoutDetector).
    QuoteLayout layout() const { return layout_.layout(); }
    const LayoutDetector& layoutCounts() const { return layout_; }

  private:
    LayoutDetector layout_;
    bool lastLineEmpty_ = false;
    bool newSuiteQuote_ = true;
    bool inFortuneQuote_ = false;
};

} // namespace vq
