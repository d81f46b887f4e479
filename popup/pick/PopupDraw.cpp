// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupDraw.h"

#include "files/FileFailure.h"
#include "popup/pick/PopupFileQuote.h"
#include "popup/pick/PopupFolderQuote.h"
#include "popup/pick/QuoteOfTheDay.h"
#include "quotedata/QuoteFolder.h"

#include <stdexcept>

namespace vq {

namespace {

PopupDrawn drawnFrom(PopupQuoteChoice&& choice, const std::string& path) {
    return {std::move(choice.caption), choice.layout, choice.encoding, path};
}

} // namespace

PopupDrawn drawPopupQuote(const std::string& path, const PopupDrawRules& rules, const RandomDraw& clockDraw) {
    const RandomDraw draw = rules.quoteOfTheDay ? quoteOfTheDayDraw(*rules.quoteOfTheDay, path) : clockDraw;
    if (!isFolder(path)) {
        if (rules.maxLength == 0 && !rules.quoteOfTheDay)
            return drawnFrom(choosePopupQuote(path, draw), path);
        return drawnFrom(choosePopupFileQuote(path, rules.maxLength, draw), path);
    }
    // The popup's box names the path and nothing more, for a folder as for a file; the viewer is
    // where the reason and the files passed over are told.
    const auto cannotOpen = [&path] { return FileFailure("Cannot open file " + path, {}); };
    PopupFolderChoice choice;
    try {
        choice = choosePopupFolderQuote(path, rules, draw);
    } catch (const std::runtime_error&) {
        // The folder unreadable, or the file drawn from gone since it was counted.
        throw cannotOpen();
    }
    if (choice.quoteCount == 0)
        throw cannotOpen();
    return {std::move(choice.caption), choice.layout, choice.encoding, std::move(choice.file)};
}

} // namespace vq
