// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vq {

namespace {
// Set once at start, before any window asks for it.
QString storedTitle;
} // namespace

QString defaultApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    // A name that starts with a dot is cut to nothing here and stays empty.
    if (const auto dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
    if (storedTitle.isEmpty())
        return defaultApplicationTitle(QCoreApplication::applicationFilePath());
    return storedTitle;
}

void setApplicationTitle(const QString& title) {
    storedTitle = title;
}

} // namespace vq
