// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Translations.h"

#include "settings/DataFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vq {

namespace {

constexpr const char* Catalogue = "vekquote";

// Tries each folder for the session's languages in turn; a translator that loads nothing is dropped.
bool installFirst(QCoreApplication& app, const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

QStringList translationFolders(const QString& programFolder) {
    QStringList folders;
    for (const QString& folder : dataFileFolders(programFolder))
        folders << folder + QStringLiteral("/translations");
    return folders;
}

void installTranslations(QCoreApplication& app) {
    // English is the sources' own language, and the C locale (a session that names no language) is
    // English too: nothing to load, and no file looked for at start.
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty() || languages.front() == u"C" || languages.front().startsWith(QLatin1String("en")))
        return;
    installFirst(app, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    installFirst(app, QString::fromLatin1(Catalogue),
                 translationFolders(QCoreApplication::applicationDirPath()));
}

} // namespace vq
