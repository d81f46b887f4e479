// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupDraw.h"

#include "files/FileFailure.h"
#include "popup/pick/PopupFolderQuote.h"
#include "quotedata/QuoteFolder.h"

#include <stdexcept>

namespace vq {

PopupDrawn drawPopupQuote(const std::string& path, const RandomDraw& draw) {
    if (!isFolder(path)) {
        PopupQuoteChoice choice = choosePopupQuote(path, draw);
        return {std::move(choice.caption), choice.layout, choice.encoding};
    }
    // The popup's box names the path and nothing more, for a folder as for a file; the viewer is
    // where the reason and the files passed over are told.
    const auto cannotOpen = [&path] { return FileFailure("Cannot open file " + path, {}); };
    PopupFolderChoice choice;
    try {
        choice = choosePopupFolderQuote(path, draw);
    } catch (const std::runtime_error&) {
        // The folder unreadable, or the file drawn from gone since it was counted.
        throw cannotOpen();
    }
    if (choice.quoteCount == 0)
        throw cannotOpen();
    return {std::move(choice.caption), choice.layout, choice.encoding};
}

} // namespace vq
