// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/ShowingQuote.h"

#include "popup/pick/PopupDrawRules.h"
#include "settings/SettingsKeys.h"
#include "settings/StartQuoteFile.h"

namespace vq {

// Maps the popup's settings onto the rules of a draw: one function finds the path, the other
// copies the options into a fresh PopupDrawRules and leaves the picking to drawPopupQuote.
std::string showingQuotePath(const IniFile& settings) {
    return startQuoteFile(settings, keys::PopupDefaultQuoteFile);
}

PopupDrawn drawShowingQuote(const std::string& path, const PopupSettings& options, QDate day,
                            const RandomDraw& draw) {
    PopupDrawRules rules;
    rules.maxLength = static_cast<std::size_t>(options.maxLength);
    rules.everyFileEqually = options.folderDraw == PopupFolderDraw::File;
    rules.leaveOut = options.leaveOut;
    // `day` reaches the rules only with this option on; otherwise the date goes unused.
    if (options.quoteOfTheDay)
        rules.quoteOfTheDay = CalendarDay{day.year(), day.month(), day.day()};
    return drawPopupQuote(path, rules, draw);
}

} // namespace vq
