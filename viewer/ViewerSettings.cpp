#include "ViewerSettings.h"

#include "SettingsFolder.h"
#include "SettingsKeys.h"
#include "StartQuoteFile.h"

namespace keys = vq::keys;

ViewerSettings::ViewerSettings() : ViewerSettings(vq::settingsFilePath(keys::SettingsFile)) {}

ViewerSettings::ViewerSettings(const std::string& iniPath)
    : file_(iniPath), quoteFile_(vq::startQuoteFile(file_, keys::ViewerDefaultQuoteFile)),
      installDir_(file_.readString(keys::QuoteFileSection, keys::InstallDir, "")),
      textSize_(file_.readInteger(keys::QuoteFileSection, keys::FontSize, keys::DefaultFontSize)) {
    // A size the pane cannot take is as good as no size at all.
    if (textSize_ < 1)
        textSize_ = keys::DefaultFontSize;
}

void ViewerSettings::save(const std::string& quoteFile, int textSize) {
    // A path holding a line break cannot be kept in a settings line; rather than refuse the close for
    // good, the file named before stays in the settings.
    if (quoteFile.find_first_of(std::string("\r\n\0", 3)) == std::string::npos)
        file_.writeString(keys::QuoteFileSection, keys::FileName, quoteFile);
    file_.writeInteger(keys::QuoteFileSection, keys::FontSize, textSize);
}
