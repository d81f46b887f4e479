// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's draw from a folder of quote files (QuoteFolder.h), streamed like its draw from one
// file, so that no file is ever held whole. In a folder the quote is drawn, not the line: the
// files hold very different numbers of lines a quote (a drawing takes dozens, a proverb one), and
// a draw over lines would favour some files many times over. Each quote of every file has the
// same chance, whatever its file.

#include "popup/pick/PopupDrawRules.h"
#include "popup/pick/PopupQuote.h"
#include "quotedata/QuoteLayout.h"
#include "quotedata/TextEncoding.h"

#include <cstddef>
#include <string>

namespace vq {

struct PopupFolderChoice {
    // The quotes of the whole folder, counted as the viewer counts them; 0 when it holds none,
    // and then nothing else is set. Under rules, those of the files not left out.
    std::size_t quoteCount = 0;
    // The quote drawn, numbered as the viewer numbers the folder's quotes; under rules, among
    // those of the files not left out only, as quoteCount counts them.
    std::size_t number = 0;
    // The file it is in, its layout and its encoding, as choosePopupQuote tells them for one file.
    std::string file;
    QuoteLayout layout = QuoteLayout::Suite;
    TextEncoding encoding = TextEncoding::Utf8;
    // The quote's first line in its file, and the caption the popup's rules of the file's layout
    // build for that line (PopupCaptionBuilder, FortuneCaptionBuilder).
    std::size_t r = 0;
    std::string caption;
};

// Counts the quotes of every quote file of the folder, file by file, draws one number below the
// sum, and builds the caption of that quote's first line in its file. A file that cannot be read
// counts no quotes. Throws FileFailure as listQuoteFolder does when the folder cannot be read;
// the file drawn from, gone or unreadable since it was counted, throws as choosePopupQuote does.
// `bufferSize` is the reading buffer's starting size.
PopupFolderChoice choosePopupFolderQuote(const std::string& folder, const RandomDraw& draw,
                                         std::size_t bufferSize = 1 << 16);

// The same draw under the user's rules, all but the quote of the day, which is the draw's own
// (QuoteOfTheDay.h): the files left out are never opened; a quote longer than the cap is never
// drawn unless none in the other files is as short, and then the shortest of them is shown, the
// first of those as short; every file equally likely draws a file first among those with a quote
// short enough, then a quote of it. Each quote of a suite file counts by the length of what the
// popup shows of it, its first block. quoteCount 0 tells, as above, that no file drawn from holds
// a quote.
PopupFolderChoice choosePopupFolderQuote(const std::string& folder, const PopupDrawRules& rules,
                                         const RandomDraw& draw, std::size_t bufferSize = 1 << 16);

} // namespace vq
