// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/ShowingQuote.h"

#include "files/FileFailure.h"
#include "popup/pick/PopupFolderQuote.h"
#include "quotedata/QuoteFolder.h"
#include "settings/SettingsKeys.h"
#include "settings/StartQuoteFile.h"

#include <stdexcept>

namespace vq {

std::string showingQuotePath(const IniFile& settings) {
    return startQuoteFile(settings, keys::PopupDefaultQuoteFile);
}

ShowingQuote drawShowingQuote(const std::string& path, [[maybe_unused]] const PopupSettings& options,
                              [[maybe_unused]] QDate day, const RandomDraw& draw) {
    if (!isFolder(path))
        return {drawPopupQuote(path, draw), path};
    // The folder's draw alone knows which of its files the quote is in, and a notification names it.
    PopupFolderChoice choice;
    try {
        choice = choosePopupFolderQuote(path, draw);
    } catch (const std::runtime_error&) {
        choice.quoteCount = 0;
    }
    if (choice.quoteCount == 0)
        throw FileFailure("Cannot open file " + path, {});
    return {{std::move(choice.caption), choice.layout, choice.encoding}, std::move(choice.file)};
}

} // namespace vq
