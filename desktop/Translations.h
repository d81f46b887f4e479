// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs in the session's language: Qt's own texts (standard buttons, file dialogs, the menus
// of text boxes) from Qt's translations, the suite's from its own, for the first of the languages
// the session asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them) that
// has one. English, the language of the sources, needs none and is what remains without one.

#include <QStringList>

class QCoreApplication;

namespace vq {

// Installs both on `app` for the rest of the run; the suite's are looked for in the data folders
// (DataFiles.h), under translations/.
void installTranslations(QCoreApplication& app);

// The folders the suite's translations are looked for in, the first that holds one wins.
QStringList translationFolders(const QString& programFolder);

} // namespace vq
