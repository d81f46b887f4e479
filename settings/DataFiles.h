// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the suite installs for its programs to read: the help document and the sample quotes.

#include <QString>
#include <QStringList>

namespace vq {

// Where those files are looked for, first to last: the program's own folder (a build folder keeps
// them there), the data folder of the installation the program belongs to, wherever it was
// installed, and the "vekquote" folder of each XDG data folder.
QStringList dataFileFolders(const QString& programFolder);

// The full path of `fileName` in the first of the running program's data file folders that holds
// it; empty when none does.
QString findDataFile(const QString& fileName);

// The same for a document that is written in several languages: `<language>/<fileName>` for the
// first of the session's languages (`languages`, as QLocale::uiLanguages() gives them: "de-CH"
// tries "de_CH", then "de") that has one, else `fileName` itself, in English.
QString findDataFileInLanguage(const QString& fileName, const QStringList& languages);

} // namespace vq
