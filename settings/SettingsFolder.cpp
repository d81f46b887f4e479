// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFolder.h"

#include "text/FileNameText.h"

#include <QDir>

#include <cstdlib>

namespace vq {

namespace {
// Builds the paths under which the suite keeps its per-user files. A base folder comes from an XDG
// variable only when that holds an absolute path; unset, empty or relative, it gives way to a
// folder under HOME, and an unset HOME leaves a path from the root.
std::string xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    std::string base;
    if (value && value[0] == '/') {
        base = value;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + fallbackUnderHome;
    }
    return base + "/vekquote";
}

} // namespace

std::string settingsFolder() {
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string settingsFilePath(const std::string& fileName) {
    const QDir folder(fileNameText(settingsFolder()));
    const QString wanted = fileNameText(fileName);
    if (folder.exists()) {
        // Without Hidden and System the listing would miss dot files and dangling links.
        const auto entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        // The exact spelling wins over a name that differs in case.
        if (entries.contains(wanted))
            return fileNameBytes(folder.filePath(wanted));
        for (const QString& entry : entries)
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                return fileNameBytes(folder.filePath(entry));
    }
    return fileNameBytes(folder.filePath(wanted));
}

std::string userDataFolder() {
    const std::string folder = xdgFolder("XDG_DATA_HOME", "/.local/share");
    QDir().mkpath(fileNameText(folder));
    return folder;
}

} // namespace vq
