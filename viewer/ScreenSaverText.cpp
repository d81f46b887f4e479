// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ScreenSaverText.h"

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "files/FileLock.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "text/FileNameText.h"

#include <QDir>
#include <QFileInfo>

namespace vq {

ScreenSaverFiles screenSaverFiles() {
    return {settingsFilePath(keys::ControlFile), settingsFilePath("marquee.txt")};
}

std::string screenSaverLine(const std::vector<std::string>& paneLines) {
    std::string text;
    for (const std::string& line : paneLines) {
        text += ' ';
        text += line;
    }
    return text;
}

void recordLastQuote(const std::vector<std::string>& paneLines, IniFile& settings) {
    // One change of the file: another viewer recording its quote at the same moment comes wholly
    // before or after this one, never between the deletes and the writes.
    settings.change([&](IniFile::Change& file) {
        // The old quote may have had more lines; its keys go whatever the section's keys are called.
        const std::size_t oldCount = file.sectionKeys(keys::LastQuoteSection).size();
        for (std::size_t i = 0; i < oldCount; ++i)
            file.deleteKey(keys::LastQuoteSection, std::to_string(i));

        for (std::size_t i = 0; i < paneLines.size(); ++i) {
            const std::string& line = paneLines[i];
            const auto start = line.find_first_not_of(' ');
            // A line of nothing but spaces records nothing, like an empty one.
            if (start == std::string::npos)
                continue;
            file.writeString(keys::LastQuoteSection, std::to_string(i), line.substr(start));
        }
    });
}

void setScreenSaverText(const std::vector<std::string>& paneLines, TextEncoding encoding, IniFile& settings,
                        const ScreenSaverFiles& files) {
    const std::string text = screenSaverLine(paneLines);
    IniFile(files.controlFile).writeString(keys::MarqueeSection, keys::MarqueeText, text);

    const std::string utf8 =
        encoding == TextEncoding::Utf8 ? text : encodeText(decodeText(text, encoding), TextEncoding::Utf8);
    QDir().mkpath(QFileInfo(fileNameText(files.textFile)).absolutePath());
    {
        // Under the same lock as every other file the suite replaces, so two viewers take turns.
        const FileLocation location(files.textFile, "Cannot create file " + files.textFile);
        const FileLock lock(location);
        if (!lock.acquired())
            location.fail(FileLock::HeldElsewhere);
        replaceFile(location, utf8 + "\n");
    }

    recordLastQuote(paneLines, settings);
}

} // namespace vq
