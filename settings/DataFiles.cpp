// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VEKQUOTE_DATA_FROM_PROGRAM
#error                                                                                                       \
    "VEKQUOTE_DATA_FROM_PROGRAM must come from the build (the installed data folder seen from the programs)"
#endif

namespace vq {

QStringList dataFileFolders(const QString& programFolder) {
    QStringList folders;
    if (!programFolder.isEmpty()) {
        folders << QDir::cleanPath(programFolder);
        folders << QDir::cleanPath(programFolder + u'/' + QStringLiteral(VEKQUOTE_DATA_FROM_PROGRAM));
    }
    for (const QString& dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(dataFolder + QStringLiteral("/vekquote"));
    folders.removeDuplicates();
    return folders;
}

QString findDataFile(const QString& fileName) {
    // The viewer looks for its sample file before the application object exists, which is where
    // Qt would look too.
    const QString programFolder = QCoreApplication::instance()
                                      ? QCoreApplication::applicationDirPath()
                                      : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString& folder : dataFileFolders(programFolder)) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace vq
