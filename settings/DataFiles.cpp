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

// Finds an installed file by trying an ordered list of folders and taking the first that holds it.
// A search by language runs the plain search with a language subfolder before the name, then falls
// back to the bare name. The folder list is built anew for each search, so nothing is kept between
// calls.
QStringList dataFileFolders(const QString& programFolder) {
    QStringList folders;
    if (!programFolder.isEmpty()) {
        folders << QDir::cleanPath(programFolder);
        folders << QDir::cleanPath(programFolder + u'/' + QStringLiteral(VEKQUOTE_DATA_FROM_PROGRAM));
    }
    for (const QString& dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(dataFolder + QStringLiteral("/vekquote"));
    // The first of equal paths stays, so the order of precedence holds; the cleaning above lets
    // paths spelled differently compare equal.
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
        // A folder of that name does not count, and the search goes on.
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

QString findDataFileInLanguage(const QString& fileName, const QStringList& languages) {
    for (QString language : languages) {
        language.replace(u'-', u'_');
        // English is the document as written.
        if (language == u"C" || language.startsWith(QLatin1String("en")))
            break;
        for (const QString& name : {language, language.section(u'_', 0, 0)})
            if (const QString found = findDataFile(name + u'/' + fileName); !found.isEmpty())
                return found;
    }
    return findDataFile(fileName);
}

} // namespace vq
