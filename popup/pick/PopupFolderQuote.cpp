// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupFolderQuote.h"

#include "popup/pick/QuoteFileBlocks.h"
#include "popup/pick/ShownQuoteScan.h"
#include "quotedata/QuoteFolder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vq {

namespace {

using Blocks = SuiteShownQuotes::Blocks;

// Draws a quote from a folder by opening and tallying each file not left out, one at a time, then
// opening only the drawn file again to find the quote and build its caption. The tallies of files
// with quotes stay in one vector, in listing order. drawQuote turns them into a file, an index in
// it and the cap under which that index counts; index and cap must reach findShownQuote together,
// or another quote is found.
struct CountedFile {
    std::string path;
    ShownQuoteTally tally;
    std::size_t quotesBefore; // of the files counted before it
};

bool isLeftOut(const PopupDrawRules& rules, const std::string& name) {
    return std::ranges::find(rules.leaveOut, name) != rules.leaveOut.end();
}

struct DrawnQuote {
    const CountedFile* file;
    std::size_t k;         // among its quotes no longer than `maxLength`
    std::size_t maxLength; // 0: among all its quotes
};

// Needs at least one file, since the shortest is taken from the vector without a check for its
// end. The result points into `files`, which must stay unchanged while it is used.
DrawnQuote drawQuote(const std::vector<CountedFile>& files, const PopupDrawRules& rules,
                     const RandomDraw& draw) {
    std::size_t allowed = 0;
    for (const CountedFile& counted : files)
        allowed += counted.tally.allowed;
    if (allowed == 0) {
        // None is short enough: the shortest of the folder, the first of those as short.
        const auto shortest = std::ranges::min_element(
            files, {}, [](const CountedFile& counted) { return counted.tally.shortestLength; });
        // The cap is 0 here, as an index counted under the user's cap would match no quote.
        return {&*shortest, shortest->tally.shortest, 0};
    }
    if (rules.everyFileEqually) {
        std::vector<const CountedFile*> withAllowed;
        for (const CountedFile& counted : files)
            if (counted.tally.allowed > 0)
                withAllowed.push_back(&counted);
        // Files without an allowed quote are gone by now, so the second draw never gets 0.
        const CountedFile* file = withAllowed[draw(withAllowed.size())];
        return {file, draw(file->tally.allowed), rules.maxLength};
    }
    std::size_t k = draw(allowed);
    auto drawn = files.begin();
    // With allowed counts 3, 0, 5 and k = 4, the first file takes off 3, the second nothing, and k
    // = 1 lands in the third. k starts below the sum, so the walk stops before the end.
    for (; k >= drawn->tally.allowed; ++drawn)
        k -= drawn->tally.allowed;
    return {&*drawn, k, rules.maxLength};
}

} // namespace

PopupFolderChoice choosePopupFolderQuote(const std::string& folder, const RandomDraw& draw,
                                         std::size_t bufferSize) {
    return choosePopupFolderQuote(folder, PopupDrawRules{}, draw, bufferSize);
}

PopupFolderChoice choosePopupFolderQuote(const std::string& folder, const PopupDrawRules& rules,
                                         const RandomDraw& draw, std::size_t bufferSize) {
    const QuoteFolder listing = listQuoteFolder(folder);
    std::vector<CountedFile> files;
    PopupFolderChoice choice;
    for (const std::string& name : listing.names) {
        if (isLeftOut(rules, name))
            continue;
        try {
            QuoteFileBlocks file(listing.pathOf(name), bufferSize);
            const ShownQuoteTally tally =
                tallyShownQuotes(file, Blocks::FirstOfEachQuote, rules.maxLength, false);
            // Dropping files without quotes also keeps their shortestLength out of the search for
            // the shortest.
            if (tally.quotes == 0)
                continue;
            // quotesBefore counts quotes over the cap too, so that the number fits quoteCount. It
            // must be taken before the sum grows.
            files.push_back({listing.pathOf(name), tally, choice.quoteCount});
            choice.quoteCount += tally.quotes;
        } catch (const std::runtime_error&) {
            // Unreadable: it adds no quote, as the viewer passes it over.
        }
    }
    if (choice.quoteCount == 0)
        return choice;

    const DrawnQuote drawn = drawQuote(files, rules, draw);
    const ShownQuoteTally& tally = drawn.file->tally;
    choice.file = drawn.file->path;
    choice.layout = tally.layout;
    QuoteFileBlocks file(choice.file, bufferSize);
    // Counted with lengths, the file's encoding is known; else it is told from every byte now.
    bool utf8 = tally.utf8;
    const FoundShownQuote found =
        findShownQuote(file, tally.layout, Blocks::FirstOfEachQuote, drawn.maxLength, tally.utf8, drawn.k,
                       rules.maxLength == 0 ? &utf8 : nullptr);
    choice.number = drawn.file->quotesBefore + found.number;
    choice.r = found.firstLine;
    choice.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    choice.caption = popupCaption(file, choice.layout, choice.r);
    return choice;
}

} // namespace vq
