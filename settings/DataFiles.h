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

} // namespace vq
