// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartQuoteFile.h"

#include "DataFiles.h"
#include "SettingsKeys.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vq {

bool settingsNameQuoteFile(const IniFile& settings) {
    const auto names = settings.sectionKeys(keys::QuoteFileSection);
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return QString::fromStdString(name).compare(QLatin1String(keys::FileName), Qt::CaseInsensitive) == 0;
    });
}

std::string startQuoteFile(const IniFile& settings, const std::string& designedDefault) {
    // A named file stays the file even when it cannot be read: the viewer shows its placeholder.
    if (settingsNameQuoteFile(settings))
        return settings.readString(keys::QuoteFileSection, keys::FileName, designedDefault);
    if (QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(designedDefault))))
        return designedDefault;
    const QString sample = findDataFile(QString::fromLatin1(SampleQuoteFile));
    return sample.isEmpty() ? designedDefault : QFile::encodeName(sample).toStdString();
}

} // namespace vq
