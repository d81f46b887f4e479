// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StartQuoteFile.h"

#include "quotedata/AsciiCase.h"
#include "settings/DataFiles.h"
#include "settings/SettingsKeys.h"
#include "text/FileNameText.h"

#include <QFileInfo>

#include <algorithm>

namespace vq {

bool settingsNameQuoteFile(const IniFile& settings) {
    const auto names = settings.sectionKeys(keys::QuoteFileSection);
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return equalIgnoringAsciiCase(name, keys::FileName); });
}

std::string startQuoteFile(const IniFile& settings, const std::string& designedDefault) {
    // A named file stays the file even when it cannot be read: the viewer shows its placeholder.
    if (settingsNameQuoteFile(settings))
        return settings.readString(keys::QuoteFileSection, keys::FileName, designedDefault);
    if (QFileInfo::exists(fileNameText(designedDefault)))
        return designedDefault;
    const QString sample = findDataFile(QString::fromLatin1(SampleQuoteFile));
    return sample.isEmpty() ? designedDefault : fileNameBytes(sample);
}

} // namespace vq
