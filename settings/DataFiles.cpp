// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VEKQUOTE_DATA_FROM_PROGRAM
#error                                                                                                       \
    "VEKQUOTE_DATA_FROM_PROGRAM must come from the build (the installed data folder seen from the programs)"
#endif

namespace vq {

// Builds an ordered list of folders and returns the first regular file of the wanted name found
// along it, so a copy near the program hides one in the shared data folders.
QStringList dataFileFolders(const QString& programFolder) {
    QStringList folders;
    // With an empty folder the second path would start at the root.
    if (!programFolder.isEmpty()) {
        folders << QDir::cleanPath(programFolder);
        folders << QDir::cleanPath(programFolder + u'/' + QStringLiteral(VEKQUOTE_DATA_FROM_PROGRAM));
    }
    for (const QString& dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(dataFolder + QStringLiteral("/vekquote"));
    // Keeps the first of equal paths, so precedence holds; cleanPath made differently spelled ones
    // comparable.
    folders.removeDuplicates();
    return folders;
}

QString findDataFile(const QString& fileName) {
    for (const QString& folder : dataFileFolders(QCoreApplication::applicationDirPath())) {
        const QFileInfo candidate(QDir(folder), fileName);
        // A folder of that name is passed over.
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace vq
