// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/ViewerStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vq {

// Looks the viewer up afresh at each call and launches it detached, so it can outlive the popup.
QString viewerProgram() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/vekquote");
    const QFileInfo info(beside);
    // A folder or a non-executable file of that name falls through to the PATH search.
    if (info.isFile() && info.isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("vekquote"));
}

void openInViewer(const std::string& file) {
    const QString program = viewerProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {QFile::decodeName(QByteArray::fromStdString(file))});
}

} // namespace vq
