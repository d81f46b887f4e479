// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's quote from the path its settings name: a quote of the folder when the path is one
// (PopupFolderQuote.h), else a line of the file (PopupQuote.h). Both fail in the popup's one way,
// "Cannot open file " and the name, so a folder the popup cannot use looks to the user like a file
// it cannot use.

#include "popup/pick/PopupDrawRules.h"
#include "popup/pick/PopupQuote.h"
#include "quotedata/QuoteLayout.h"
#include "quotedata/TextEncoding.h"

#include <string>

namespace vq {

struct PopupDrawn {
    // The caption by the rules of the quote's file's layout (PopupCaptionBuilder,
    // FortuneCaptionBuilder); empty for an empty file.
    std::string caption;
    QuoteLayout layout = QuoteLayout::Suite;
    TextEncoding encoding = TextEncoding::Utf8; // of the file the quote is in
    // The quote file the quote is in: the path itself, or one of the folder's files. A notification
    // names it and the viewer opens it.
    std::string file;
};

// The quote the popup shows from `path`, under the user's rules. The default rules are the popup's
// plain draw: a line of a file (choosePopupQuote), a quote of a folder. With a cap on the length or
// the quote of the day, a file is drawn from by its quotes, not its lines (PopupFileQuote.h); a
// folder by the rules of choosePopupFolderQuote. The quote of the day draws
// from the day and the path (QuoteOfTheDay.h) and never from `draw`. A folder whose files are all
// left out, or hold no quote, fails as one that holds none.
//
// A file that cannot be read throws as choosePopupQuote does; a folder that cannot be read or
// holds no quote throws FileFailure("Cannot open file " + path) with no reason, the same words. An
// empty file is no failure, and shows nothing.
PopupDrawn drawPopupQuote(const std::string& path, const PopupDrawRules& rules, const RandomDraw& draw);

} // namespace vq
