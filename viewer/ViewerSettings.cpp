// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerSettings.h"

#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "settings/StartQuoteFile.h"

#include <algorithm>

namespace vq {

ViewerSettings::ViewerSettings() : ViewerSettings(settingsFilePath(keys::SettingsFile)) {}

ViewerSettings::ViewerSettings(const std::string& iniPath)
    : file_(iniPath), quoteFileNamed_(settingsNameQuoteFile(file_)),
      quoteFile_(startQuoteFile(file_, keys::ViewerDefaultQuoteFile)),
      installDir_(file_.readString(keys::QuoteFileSection, keys::InstallDir, "")),
      textSize_(file_.readInteger(keys::QuoteFileSection, keys::FontSize, keys::DefaultFontSize)) {
    // A size the pane cannot take is as good as no size at all.
    if (textSize_ < 1)
        textSize_ = keys::DefaultFontSize;
    textSize_ = std::min(textSize_, MaxTextSize);
}

void ViewerSettings::save(const std::string& quoteFile) {
    // A path holding a line break cannot be kept in a settings line; rather than refuse the close for
    // good, the file named before stays in the settings.
    std::vector<std::pair<std::string, std::string>> entries;
    if (quoteFile.find_first_of(std::string("\r\n\0", 3)) == std::string::npos)
        entries.emplace_back(keys::FileName, quoteFile);
    entries.emplace_back(keys::FontSize, std::to_string(textSize_));
    // One replacement of the file, so that a crash leaves both values written or neither.
    file_.writeStrings(keys::QuoteFileSection, entries);
}

} // namespace vq
