// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quote of one showing, in a window or a notification alike: drawn from the quote file or
// folder the settings name, by the popup's options, with the file it came from.

#include "popup/pick/PopupDraw.h"
#include "popup/pick/PopupQuote.h"
#include "settings/IniFile.h"
#include "settings/PopupSettings.h"

#include <QDate>

#include <string>

namespace vq {

// The quote file or folder the settings name, as the popup has always read it.
std::string showingQuotePath(const IniFile& settings);

// The one place where the options shape the draw; `day` is the local calendar day of the
// showing. Throws as drawPopupQuote does.
PopupDrawn drawShowingQuote(const std::string& path, const PopupSettings& options, QDate day,
                            const RandomDraw& draw);

} // namespace vq
