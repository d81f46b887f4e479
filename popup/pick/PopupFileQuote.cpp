// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupFileQuote.h"

#include "popup/pick/ShownQuoteScan.h"

namespace vq {

// Tallies the file's quotes, draws an index among those allowed, then looks that quote up and
// builds its caption, all through one reader.
PopupQuoteChoice choosePopupFileQuote(const std::string& path, std::size_t maxLength, const RandomDraw& draw,
                                      std::size_t bufferSize) {
    using Blocks = SuiteShownQuotes::Blocks;
    QuoteFileBlocks file(path, bufferSize);
    const ShownQuoteTally tally = tallyShownQuotes(file, Blocks::All, maxLength, true);
    PopupQuoteChoice choice{
        tally.lines, tally.layout, 0, {}, tally.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252};
    if (tally.quotes == 0)
        return choice;
    const bool anyAllowed = tally.allowed > 0;
    // With a cap of 50 and no quote that short, the cap goes in as 0, because tally.shortest is an
    // index among all quotes.
    const FoundShownQuote found =
        findShownQuote(file, tally.layout, Blocks::All, anyAllowed ? maxLength : 0, tally.utf8,
                       anyAllowed ? draw(tally.allowed) : tally.shortest);
    choice.r = found.firstLine;
    choice.caption = popupCaption(file, tally.layout, choice.r);
    return choice;
}

} // namespace vq
